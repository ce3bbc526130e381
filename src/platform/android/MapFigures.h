#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/map/MapManager.h"

namespace Quillmoor {

/// What the Java map reads of the player, the tables, the nests and the favourites. The main thread owns all of
/// those and changes them at will, so it publishes a copy of these figures every frame; the Java threads read the
/// copy under a short lock and never wait for the main thread.
struct MapFigures {
    /// Without a signed-in player every figure of the player is 0.
    bool player = false;
    int level = 0;
    int gold = 0;
    int diamond = 0;
    int power = 0;
    int powerMax = 0;
    int planeTickets = 0;
    /// The first value of setting "10026", the seconds that a point of energy takes; 0 without it.
    int energyPeriod = 0;
    /// Device seconds at which each of the player's nests disappears.
    std::vector<double> nestDisappearTimes;
    /// The player's home airport: its coordinate in latitude and longitude, province and city; no city for none.
    std::optional<MapManager::Location> airPort;
    /// Where the device stands without a fix, if the settings say.
    std::optional<MapManager::Location> positionWithoutFix;
    /// Where trips to the favourite places go.
    std::vector<MapManager::Location> favoriteTargets;
    /// The unlock level of each feature row, by its id.
    std::map<std::string, int> featureLevels;
    /// What pricing a trip reads: the tiers of gold, the provinces passed and the tickets.
    MapManager::TravelPrices travelPrices;

    /// The last copy, and a standing order for the next ones.
    static MapFigures latest();
    /// On the main thread: a copy now, and one every frame from here on.
    static void publish();
    /// Whether a figure of this trip's cost can be paid, as the map manager would answer it.
    bool canPay(int cost) const;
    /// 0 for a feature that the table lacks.
    int featureLevel(const std::string& featureId) const;
    /// False for a feature that the table lacks, or without a player.
    bool isUnlocked(const std::string& featureId) const;
};

}  // namespace Quillmoor
