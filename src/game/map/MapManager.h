#pragma once

#include <mutex>
#include <string>

#include "core/Engine.h"

namespace Quillmoor {

/// The game's side of the world map: the player's two positions and which of them is in force, the places, nests,
/// dojos and favourites the map shows, and the travel and energy figures. Used on the engine's thread and, for the
/// plain figures, on the Java map's threads.
class MapManager : public Singleton<MapManager> {
public:
    /// A place on the map. Latitude and longitude in degrees.
    struct Location {
        /// As the map service spells it.
        std::string provinceName;
        std::string cityName;
        /// The place name or address line.
        std::string address;
        double latitude = 0;
        double longitude = 0;
        bool directGovernedCity = false;
        /// Passed on from the Java side's report of the local city; the core does not read it.
        bool secondaryFlag = false;
    };

    /// Which position is in force.
    enum class Mode : int { Physical = 1, Virtual = 2 };

    bool init();

    Mode mode() const { return mode_; }
    void set_mode(Mode mode) { mode_ = mode; }
    bool isVirtual() const { return mode_ == Mode::Virtual; }

    /// Copies: the Java map writes the positions on its own thread.
    Location physicalPos() const;
    Location virtualPos() const;
    /// The virtual position in mode 2, else the physical one.
    Location location() const;

    /// The player level from which a pet place can be swept; 0 without the setting.
    static int sweepLevel();

private:
    mutable std::mutex positionLock_;
    Location physicalPos_;
    Location virtualPos_;
    Mode mode_ = Mode::Physical;
};

}  // namespace Quillmoor
