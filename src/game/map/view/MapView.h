#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/notifications/ObserverManager.h"
#include "engine/base/Retained.h"
#include "engine/java/Java.h"
#include "game/map/MapManager.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class BasicPOIModel;
class PetPOIModel;

/// A place that got a marker in the last push, and the index by which Java reports a tap on it. Once the place has
/// been taken the annotation keeps its index and lets go of the place.
class POIMapAnnotation {
public:
    void initWithModel(BasicPOIModel* model) { model_ = model; }
    /// Null once the place was taken.
    BasicPOIModel* model() const { return model_; }
    void releaseModel() { model_ = nullptr; }
    void setIndex(int index) { markerIndex_ = index; }
    int getIndex() const { return markerIndex_; }

private:
    Retained<BasicPOIModel> model_;
    int markerIndex_ = -1;
};

/// The game's controller of the Java map's screen: what a tap on each kind of marker opens, the script panels over the
/// map, the indicators of the Java panel, the near players, the dojo, the long press and the travel texts.
/// Main thread only, but for what the Java entries are said to read; a tap arrives by index and is looked up here.
class MapView : public ObserverListener, public Singleton<MapView> {
public:
    using Location = MapManager::Location;

    /// Notifications that this view answers or posts.
    static constexpr const char* kRemovePOI = "RemovePOI";
    static constexpr const char* kShowUsers = "MapView_ShowUsers";
    static constexpr const char* kSaveFavoriteDone = "SaveFavoriteDone";

    // Annotations and taps

    /// After each marker of a push; a nest keeps no annotation.
    void updatePOI(BasicPOIModel* place, int index);
    void clearPoiVector();
    const std::vector<std::unique_ptr<POIMapAnnotation>>& annotations() const { return annotations_; }
    int selectedPoiIndex() const { return selectedPoiIndex_; }
    /// A tap on the marker of that index, handed to the main thread: the panel of its place opens in a small loading
    /// run of its own, which keeps the place alive until it has run.
    void didSelectAnnotationView(int index);
    /// Takes the last tapped marker off the map; a second tap on it does nothing.
    void removeClickedPOI();
    /// What a tap on a place of each kind opens or asks.
    void showAnnotationDetailView(BasicPOIModel* place);

    // Panels over the map

    void showWork();
    void showNest();
    void plane();
    void showMarket();
    void showMissionList();
    void showNearByUser();
    void showScanTip();
    void showUserInfo(const std::string& userId);
    void showDaoguan(const std::string& dojoId);
    /// The boss of the player's area, or the panel that summons one.
    void showBoss();
    /// Asks for a new market, then opens it.
    void showNewMarket();
    /// Over everything, growing from nothing at the window's centre. Without a node, as when its script failed, the
    /// map comes back.
    void showNode(Node* node);
    /// The Java map's toast.
    void showMessage(const std::string& text);
    /// The native map is ready: the full reload.
    void onEnter();

    // Travel

    /// Pays for a stay at the place; the travel panel hears how it went.
    void buyTime(const Location& location, int cost);
    /// Gold, or -1 when the trip is refused or needs a plane ticket.
    int getTransferCost(const Location& from, const Location& to);
    /// "漫游消耗: " and what the trip from the device to the virtual position costs.
    std::string getBrowseCostString();
    // The same from a copy of the prices, for the Java threads: they touch neither the view nor the tables.
    static int getTransferCost(const Location& from, const Location& to, const MapManager::TravelPrices& prices);
    static std::string getBrowseCostString(const MapManager::TravelPrices& prices);

    // Favourites

    /// The save panel of a pressed point, coordinates in the order Java sent them.
    void showSaveFavoritePanel(double first, double second, const std::string& name);
    /// Hands Java the text that the save panel posted, for the upload of the map's snapshot.
    void asyncUploadFavorite(const std::string& text);
    /// Metres.
    float getFavoriteDistance(const Location& from, const Location& to);

    // Indicators of the Java panel

    void refreshEnergy();
    void refreshNest();
    void setIsGetResponse(bool response);
    void exitMapForMarker();
    void showAskMarketDialog();
    /// Nothing for a place that is not a nest.
    void runNestAnimation(BasicPOIModel* nest);
    void refreshFriendButton();
    void updateWishState();
    void refreshMissionButton();
    /// Only while on the map.
    void showBroadcast(const std::string& text);

    // Missions

    enum class MissionTip : int { Accepted = 0, Finished = 1 };
    void showMissionTip(const std::string& missionId, MissionTip kind);
    /// The tips of the missions finished while the player was away, oldest first.
    void showMissionFinishView();
    /// Fills the bubble view that Java hands in with a line for each mission.
    void setMissionQiPao(const Java::Ref& bubble);

    // Near players, the dojo and the long press

    /// The "near" array of a "friend/near" reply.
    void showUsers(JsonView users);
    void refreshDaoGuan(const MapManager::DaoGuans& dojos);
    void createDaoGuanIcon(const std::string& icon, bool isMale, const std::string& provinceId);
    void createDaoguanIconForJava(const std::string& path, bool isMale, const std::string& dojoId, double latitude,
                                  double longitude);
    void removeDaoguan();
    /// Latitude, longitude, then the bounds: minimum and maximum latitude, minimum and maximum longitude.
    using AroundValues = std::array<double, 6>;
    /// A long press: asks what lies around the point, and tells the long-press view.
    void setMarkerAroundInfo(const AroundValues& values, const std::string& city, const std::string& province);
    void setMarkerAroundInfo(const std::string& text);
    /// Main thread: copies the bubble's missions and the re-scan warning for the Java threads, which read only the
    /// copy. After each push, removal and long press, and every frame from the first copy on.
    void publishForJava();

    // Queries for Java

    /// The warning before a new scan while a rare pet is still on the map; empty for none.
    std::string getCheckPOIString() const;
    /// Empty on this platform: a push replaces the markers itself.
    void clearMarkers() {}

private:
    friend Singleton;
    /// Registers the handlers of the view's notifications.
    MapView();

    // What a tap on a pet place with many stars, a boss's soul or a treasure asks the server
    void sweep(const PetPOIModel& pet);
    void addSoul(const std::string& bossSoulId);
    void findTreasure(BasicPOIModel& treasure);

    std::vector<std::unique_ptr<POIMapAnnotation>> annotations_;
    int selectedPoiIndex_ = -1;

    // What the Java threads read of the missions and the annotations, as the main thread last copied it
    struct BubbleLine {
        std::string title;
        /// Empty for a mission that can be scanned here.
        std::string distance;
    };
    std::string rescanWarning() const;
    /// None without missions to show; a mission whose row is missing has no line.
    std::optional<std::vector<BubbleLine>> bubbleLines() const;
    mutable std::mutex javaCopyLock_;
    std::optional<std::vector<BubbleLine>> bubbleCopy_;
    std::string warningCopy_;
};

}  // namespace Quillmoor
