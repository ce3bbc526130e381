#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/notifications/ObserverManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"

namespace Quillmoor {

class AirPortModel;
class BasicCondition;
class CityModel;
class ConditionList;
class FavoritePlaceModel;
class NetworkResponse;
class ObjectVector;

/// The game's side of the world map: the player's two positions and which of them is in force, the places, nests,
/// dojos and favourites the map shows, and the travel and energy figures. Used on the engine's thread and, for the
/// positions and the plain figures, on the Java map's threads: those are guarded or atomic.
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

    /// The dojo of a province, as the last full reload told of it.
    struct DaoGuan {
        std::string id;
        std::string ownerIcon;
        bool ownerSex = false;
        /// The player has fought it today.
        bool battled = false;
    };
    /// By the decimal id of the province.
    using DaoGuans = std::map<std::string, DaoGuan>;
    /// Pet id to the id of the dojo that the pet guards, "" for none.
    using DojoGuards = std::map<std::string, std::string>;

    ~MapManager();

    bool init();

    // Entering the map

    /// The native map is ready.
    void onEnter();
    /// Asks for everything that the map shows, and takes the favourite tags on the first entry of a run.
    void loadMapData();
    /// Forgets the player who is logging out. Positions, energy figures, dojos and tags are kept.
    void clearData();
    /// Nothing to hide on this platform; the shell calls it as it logs out.
    void hideSwitchLoading() {}

    bool canEnterLBS() const { return canEnterLBS_; }
    void setCanEnterLBS(bool canEnter) { canEnterLBS_ = canEnter; }
    /// While the native map is showing.
    bool isOnMap() const { return isOnMap_; }
    /// The map service's key.
    std::string sdkKey() const { return sdkKey_; }
    void set_sdkKey(std::string key) { sdkKey_ = std::move(key); }

    // Positions

    Mode mode() const { return mode_; }
    void set_mode(Mode mode) { mode_ = mode; }
    bool isVirtual() const { return mode_ == Mode::Virtual; }

    /// Copies: the Java map writes the positions on its own thread.
    Location physicalPos() const;
    Location virtualPos() const;
    void set_physicalPos(const Location& location);
    void set_virtualPos(const Location& location);
    void setPhysicalCoordinate(double latitude, double longitude);
    void setVirtualCoordinate(double latitude, double longitude);
    /// The virtual position in mode 2, else the physical one.
    Location location() const;
    /// Where a trip starts from: the virtual position only while its stay lasts.
    Location locationForCost() const;
    /// The address of `location()`.
    std::string getCurrentPlaceName() const;
    /// Latitude in x, longitude in y, of the position in force.
    Vec2 getVirtualLocation() const;
    /// Latitude in x, longitude in y, of the device.
    Vec2 getUserLocation_Lua() const;
    /// Without a fix the device stands where the settings say.
    void setPositionByNoLocation();

    /// Absolute server time in seconds; 0 for no stay.
    void setVirtualTimeDue(int due) { virtualTimeDue_ = due; }
    /// Seconds left of the virtual stay, never below 0; -1 without a stay.
    int virtualTimeLeft() const;
    /// The stay is over and it was in another province.
    bool isProvinceBrowseTimeUp() const;
    /// Gold, or -1 for one plane ticket.
    int lastCost() const { return lastCost_; }
    void set_lastCost(int cost) { lastCost_ = cost; }
    bool isAboard() const { return isAboard_; }
    void set_isAboard(bool aboard) { isAboard_ = aboard; }
    /// The player's home airport; null for none.
    AirPortModel* airPort() const { return airPort_; }
    void set_airPort(AirPortModel* airPort);

    // Scanning

    /// Notes that a scan is wanted, outside a virtual stay.
    void pendScan();
    bool checkScan() const;
    /// The player level from which a pet place can be swept; 0 without the setting.
    static int sweepLevel();

    // Energy, shown by the Java map

    int energyMax() const { return energyMax_; }
    void set_energyMax(int count) { energyMax_ = count; }
    int energyCount() const { return energyCount_; }
    void set_energyCount(int count) { energyCount_ = count; }
    /// Seconds until the next point.
    int energyCDLeft() const { return energyCDLeft_; }
    void set_energyCDLeft(int seconds) { energyCDLeft_ = seconds; }
    /// Seconds a point takes.
    int energyCDTimeMax() const { return energyCDTimeMax_; }
    void set_energyCDTimeMax(int seconds) { energyCDTimeMax_ = seconds; }
    bool isEnergyReady() const { return isEnergyReady_; }

    // Places, nests and dojos

    /// The work places of the last full reload.
    int workPlaceNumber() const { return workPlaceNumber_; }
    void set_workPlaceNumber(int count) { workPlaceNumber_ = count; }
    /// Work-place fights done today.
    int workFightNumber() const { return workFightNumber_; }
    void set_workFightNumber(int count) { workFightNumber_ = count; }
    /// For the scripts.
    ObjectVector* pois() const { return pois_; }
    /// Every favourite tag row.
    ObjectVector* allTags() const { return allTags_; }
    bool isGuiding() const { return isGuiding_; }
    void set_isGuiding(bool guiding) { isGuiding_ = guiding; }
    /// The player's own nests.
    ObjectVector* myNests() const { return myNests_; }
    int nestFightLeftCount() const { return nestFightLeftCount_; }
    void set_nestFightLeftCount(int count) { nestFightLeftCount_ = count; }
    /// The cost of the n-th nest action; null past the list.
    BasicCondition* getNestCost(int index) const;

    DaoGuans& daoguans() { return daoguans_; }
    const DaoGuans& daoguans() const { return daoguans_; }
    /// For direct editing: the user record refills it.
    DojoGuards& petsForDaoGuan() { return petsForDaoGuan_; }
    const DojoGuards& petsForDaoGuan() const { return petsForDaoGuan_; }
    void set_petsForDaoGuan(DojoGuards guards) { petsForDaoGuan_ = std::move(guards); }
    /// "" when the pet guards none.
    std::string daoguanForPet(const std::string& petId) const;
    void setDaoguanForPet(const std::string& petId, const std::string& dojoId);
    int daoguanBattleLeftNumber() const { return daoguanBattleLeftNumber_; }
    void set_daoguanBattleLeftNumber(int count) { daoguanBattleLeftNumber_ = count; }

    /// The wish panel of the near-players button: the player's own wish, or the wall of the others'.
    void scanUser();

    // Refreshing the player's nests and the dojos from the server

    /// Posted when the nest list has been rebuilt or has grown.
    static constexpr const char* kMyNestUpdate = "MyNestUpdate";
    /// Posted when a reply has brought a market.
    static constexpr const char* kShowMarket = "ShowMarket";
    /// Asks for the player's nests; a refusal keeps them.
    void refreshNestData();
    /// Asks for the dojos; a refusal keeps them. The battles left today are not recounted.
    void reloadDaoguanData();
    /// Replaces the nests with those of the array and posts `kMyNestUpdate`.
    void replaceNests(JsonView nests);
    /// Replaces the dojos with those of the array, a later one of a province in place of an earlier. Answers how
    /// many of the elements say the player has fought them.
    int replaceDaoguans(JsonView dojos);

    // Favourite places

    ObjectVector* favoritePlaces() const { return favoritePlaces_; }
    void set_favoritePlaces(ObjectVector* places);
    /// Replaces the list from an array; anything else keeps it.
    void loadFavoritePlaces(JsonView places);
    /// False, with the list kept, when the text is not JSON.
    bool initWithFavoritePlacesString(const std::string& text);
    /// Where the map's picture of a place to be saved is put.
    static std::string favoriteSnapshotFile();

    // Travel and airports

    /// What a trip costs, if it may be made.
    struct TransferCost {
        bool allowed = false;
        /// Gold, or `kPlaneTicket`.
        int cost = 0;
    };
    /// The cost of a long trip; towards Java it also stands for a trip refused.
    static constexpr int kPlaneTicket = -1;
    static constexpr const char* kPlaneTicketItem = "304004";

    /// What pricing a trip reads of the tables and the player, as a copy that a Java thread may keep.
    struct TravelPrices {
        /// Kilometres up to which, and gold a kilometre, tier by tier (setting "10049"); none without the setting.
        std::optional<std::vector<std::pair<std::int64_t, std::int64_t>>> tiers;
        /// The map service's names of the provinces the player has passed.
        std::vector<std::string> passedProvinces;
        int planeTickets = 0;
        /// On the main thread.
        static TravelPrices current();
    };
    /// The price of a trip over the distance that the map measured between the two, in metres.
    static TransferCost getTransferCost(const Location& from, const Location& to, double metres);
    /// The same from a copy of the prices: any thread.
    static TransferCost getTransferCost(const Location& from, const Location& to, double metres,
                                        const TravelPrices& prices);
    /// Whether the player can pay: one ticket for `kPlaneTicket`, else that much gold.
    static bool checkTravelCost(int cost);
    static int planeTicketNumber();
    /// Pays locally what the server has charged.
    void payCost(int cost);
    /// Asks the server for a stay at the target. The cost is not checked here: `checkTravelCost` is asked first.
    void confirmTransfer(const Location& target, int gold, std::function<void(NetworkResponse* reply)> callback = {});
    /// Longitude first. The target keeps the province and city of the position in force.
    void confirmTransfer_lua(float longitude, float latitude, int gold);
    /// The free trip to a mission's target; once the server agrees, the jump costs what setting "10057" asks first.
    void goToMissionTarget(const std::string& missionId);
    /// Flies to a campaign city for a plane ticket.
    void planeToCity(CityModel* city);
    /// Makes the airport the player's home and puts the device there. An id without a row changes nothing.
    void moveToAirPort(const std::string& airportId);
    /// Offers the airport choice, once a run and never during a stay.
    void showAirPort();
    /// Ends the stay and tells the server.
    void backPhysical();
    /// The target that pricing a trip to a favourite place compares.
    static Location favoriteTarget(const FavoritePlaceModel& place);
    /// Records where the map's picture of a favourite place was uploaded, whatever the server answers.
    void uploadFavorite(const std::string& icon, const std::string& favoriteId);

    // Scanning the places around the player and reading the map's full reload

    /// The map's distance in metres between two points, longitude first in each.
    using Distance = std::function<double(float longitude1, float latitude1, float longitude2, float latitude2)>;

    /// Asks for the places inside the visible region, whose x runs along latitude and y along longitude.
    void scanPOI(const Rect& region);
    /// "sparam": the scan parameters of `location()` enciphered under a key drawn for this request, URL-encoded.
    std::string encodeScanParams(const Rect& region) const;
    /// The code by which the server knows a province: its place in a list of its own, else the provinces table's id;
    /// "" for a name that neither knows.
    static std::string provinceCode(const std::string& provinceName);
    /// Appends the places of a reply object to the list, in the place order; a nest joins `myNests` as well.
    void extractPoi(JsonView data, ObjectVector* list);
    /// Moves apart the places of the list that lie closer than 100 m, by the given measure.
    static void dispersePOIs(ObjectVector* list, const Distance& distance);
    /// Opens the hunt panel for a place, with the visible region, over the map.
    void scanTip(const Location& place, const Rect& region);
    // The same over the region that the Java map shows
    void scanPOI();
    std::string encodeScanParams() const;
    /// At the position in force.
    void scanTip();
    void scanTip(const Location& place);

    // Between the game's view and the Java map, and what the Java map is told

    /// The engine's view steps aside and the Java map is entered.
    void enterLBS();
    /// Leaves the Java map, to the home screen when asked. Nothing while not on the map.
    void exitLBS(bool toHome);
    /// Brings the engine's view over the map, then runs the callback. The flag is not read.
    void showTavin(bool flag, const std::function<void()>& callback = {});
    /// Takes the engine's view from over the map again.
    void hideTavin();
    /// Mode 1, and the Java map looks at the device.
    void gotoPhysicalPosition();
    /// Mode 2, and the Java map looks at the virtual position.
    void gotoVirtualPosition();
    void beginBrowse() { gotoVirtualPosition(); }
    /// Back to the virtual position while its stay lasts, else to the device.
    void cancelBrowse();
    /// The Java map looks at a point, first component first.
    void showLocation(const Vec2& point);
    /// Tells the Java map both positions. The callback is not run on this platform.
    void retrieveCityInfo(const std::function<void()>& callback = {});
    /// The region that the Java map shows: latitudes along x, longitudes along y.
    Rect scanRange() const;
    /// The Java map's distance in metres; 0 when Java cannot answer.
    static double distance(const Location& from, const Location& to);
    /// The same, longitude first in each pair.
    static double distance(float longitude1, float latitude1, float longitude2, float latitude2);
    void refreshEnergy();
    void refreshMapUI();
    /// After a trip was paid for.
    void updateMoney() { refreshMapUI(); }
    void clearUsers() { nearUsersShown_ = false; }
    // Near players
    /// Asks the server who plays near the position in force, unless they are on the map already.
    void showNearUser();
    /// The "near" array of the reply.
    void showUsersOnMap(JsonView users);
    /// Draws the dojo of the province in force, once the player may fight dojos.
    void refreshDaoGuanAnnotations();
    /// Travels to a favourite place for that cost.
    void transferToFavoritePlace(const FavoritePlaceModel* place, int cost);
    /// Places the places of the list on the Java map, one marker at a time, and tells Java when the push is over.
    void updatePOI(ObjectVector* places);
    // Measured by the Java map

    /// Whether a favourite place lies closer than 40 m to the point.
    bool isPlaceInFavorite(double latitude, double longitude) const;
    /// Gold to a point of the current province, longitude first; -1 when the trip is refused.
    int toPlaceCost(float longitude, float latitude) const;
    /// The cost of a trip to the place as "%d", or "false" when it is refused.
    std::string getFavoriteTransferCost(const FavoritePlaceModel* place) const;
    // Nothing to do on this platform; scripts may call them.
    void releaseMapImp() {}
    void showReTransfer() {}
    void setMarketVisible(bool /*visible*/) {}
    void saveFavoriteSnapshot() {}
    void enableLocating(bool /*enabled*/) {}
    void updateLocationInfo() {}
    void startScan() {}
    void showMessage(const std::string& /*text*/) {}

    // What the Java map reports of the city it stands in

    /// Writes the names and flags of the device's position under the position lock; the coordinates stay.
    void updatePhysicalCity(const Location& city);
    /// The same for the virtual position.
    void updateVirtualCity(const Location& city);

private:
    std::atomic<bool> canEnterLBS_ = true;
    std::string sdkKey_;
    mutable std::mutex positionLock_;
    Location physicalPos_;
    Location virtualPos_;
    /// The travel panel's text sets it on a Java thread.
    std::atomic<int> lastCost_ = 0;
    std::atomic<Mode> mode_ = Mode::Physical;
    bool isAboard_ = false;
    Retained<AirPortModel> airPort_;
    std::mutex airPortLock_;
    bool airPortShown_ = false;
    std::atomic<int> virtualTimeDue_ = 0;
    mutable std::mutex scanLock_;
    bool scanPending_ = false;
    std::atomic<int> energyMax_ = 0;
    std::atomic<int> energyCount_ = 0;
    std::atomic<int> energyCDLeft_ = 0;
    std::atomic<int> energyCDTimeMax_ = 0;
    bool isEnergyReady_ = false;
    std::atomic<int> workPlaceNumber_ = 0;
    int workFightNumber_ = 0;
    Retained<ObjectVector> pois_;
    Retained<ObjectVector> allTags_;
    bool isGuiding_ = false;
    Retained<ObjectVector> myNests_;
    int nestFightLeftCount_ = 0;
    Retained<ConditionList> nestCostList_;
    Retained<ObjectVector> favoritePlaces_;
    std::atomic<bool> isOnMap_ = false;
    bool nearUsersShown_ = false;
    DaoGuans daoguans_;
    DojoGuards petsForDaoGuan_;
    int daoguanBattleLeftNumber_ = 0;

    // Travel and airports
    /// The server has agreed to the trip.
    void beginStay(const Location& target, int gold, JsonView data);

    // Scanning
    void readScanReply(NetworkResponse* reply);
    void readMapData(NetworkResponse* reply);
    void readTrainCounts(JsonView trainList);
    void readNewMarket(JsonView markets);
    /// Spreads the places of a reply apart and pushes them to the Java map.
    void showPlaces(ObjectVector* places);
};

}  // namespace Quillmoor
