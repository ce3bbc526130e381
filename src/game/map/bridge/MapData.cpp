/*
 * Holds the slots of the latest push of map points and passes markers and moves on to the Java
 * map. A push begins with initMapData, which sizes the slots, and setPOI then fills them; the
 * times can be taken once, while the names can be read repeatedly. The slots and the visible
 * region share one lock. The marker methods store nothing here: they look up the Java fragment for
 * each call and hand their arguments straight on.
 */
#include "game/map/bridge/MapData.h"

#include "core/script/LuaManager.h"
#include "engine/java/Activity.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/view/PanelsOverTheMap.h"

namespace Quillmoor {
namespace {

using Tavin::Java::Ref;

/// The fragment that a marker goes to; a missing one is noted under the marker's method.
Ref markerFragment(const char* method) {
    // The null reference is returned all the same, because a call on it is skipped; the log line
    // is the only trace of the lost marker.
    Ref fragment = MapJava::fragment();
    if (!fragment) logLine("getUIFragment for %s", method);
    return fragment;
}

/// Buying energy on the map offers the quick purchase of that kind.
constexpr int kEnergyPurchase = 3;

}  // namespace

MapData::Region MapData::visibleRegion() const {
    // The region is copied out under the lock, so a reader cannot get the latitude of one report
    // with the span of another.
    const std::lock_guard lock{lock_};
    return visibleRegion_;
}

void MapData::setVisibleRegion(const Region& region) {
    const std::lock_guard lock{lock_};
    visibleRegion_ = region;
}

int MapData::poiCount() const {
    const std::lock_guard lock{lock_};
    return poiCount_;
}

// Must come before the setPOI calls of a push, as it drops the old slots and lets times be stored
// again. A negative count is taken as 0.
void MapData::initMapData(int count) {
    const std::lock_guard lock{lock_};
    poiCount_ = std::max(count, 0);
    poiNameArray_.assign(poiCount_, {});
    poiTimeArray_.assign(poiCount_, 0);
    timesTaken_ = false;
}

// With the count at 0, setPOI turns every slot away until the next initMapData.
void MapData::clearMapData() {
    const std::lock_guard lock{lock_};
    poiCount_ = 0;
    poiNameArray_.clear();
    poiTimeArray_.clear();
}

void MapData::setPOI(int slot, const std::string& name, double disappearTime) {
    const std::lock_guard lock{lock_};
    // With a count of 3, slots 0 to 2 are accepted, while -1 and 3 are ignored.
    if (slot < 0 || slot >= poiCount_) return;
    poiNameArray_[slot] = name;
    // Once the times are taken their array is empty, so writing to a slot would run past its end.
    // The name is still updated.
    if (!timesTaken_) poiTimeArray_[slot] = disappearTime;
}

std::vector<std::string> MapData::poiNames() const {
    const std::lock_guard lock{lock_};
    return poiNameArray_;
}

std::vector<double> MapData::takePOITimes() {
    const std::lock_guard lock{lock_};
    // Set under the same lock as the exchange, so a setPOI on another thread sees either the full
    // array or the flag.
    timesTaken_ = true;
    return std::exchange(poiTimeArray_, {});
}

void MapData::native_enterLBS(int flag) {
    // The Java side attaches a thread it does not know by itself, and detaches it only when the thread ends.
    Tavin::Java::activity().call("enterMap", "(I)V", flag);
}

void MapData::nativeRefreshUI() {
    const Ref fragment = MapJava::fragment();
    if (!fragment) logLine("getUIFragment fo refreshUI");
    // Each link may be null, and the rest of the chain is then skipped, so the log line above
    // needs no early return.
    fragment.call<Ref>("getMapNormal", "()Lcn/orvelle/app/MapViewNormal;").call("refreshUI", "()V");
}

void MapData::exitMapForHome() {
    MapJava::fragment().call("exitMapForHome", "()V");
}

void MapData::gotoPhysicalPosition(double latitude, double longitude) {
    MapJava::fragment().call("gotoPhysicalPosition", "(DD)V", latitude, longitude);
}

void MapData::gotoVirtualPosition(double latitude, double longitude) {
    MapJava::fragment().call("gotoVirtualPosition", "(DD)V", latitude, longitude);
}

void MapData::buyEnergy() {
    // The panel is loaded in the callback handed to showTavin, not directly here.
    MapManager::getInstance()->showTavin(false, [] {
        logLine("MapData buyEnergy");
        PanelsOverTheMap::add(LuaManager::getInstance()->loadNodeFromFile("gui.ui.buy.QuickBuy", {kEnergyPurchase}));
    });
}

void MapData::setPetPOI(double latitude, double longitude, int quality, const std::string& icon, int speciality,
                        const std::string& specialityName, bool mission, int index) {
    // The signature lists the arguments in order: two doubles, int, string, int, string, boolean,
    // int. It must change together with the argument list and the Java method, as the C++ compiler
    // does not compare them.
    markerFragment("setPetPOI")
        .call("setPetPOI", "(DDILjava/lang/String;ILjava/lang/String;ZI)V", latitude, longitude, quality, icon,
              speciality, specialityName, mission, index);
}

void MapData::setEventPOI(double latitude, double longitude, int index) {
    markerFragment("setEventPOI").call("setEventPOI", "(DDI)V", latitude, longitude, index);
}

void MapData::setMallPOI(double latitude, double longitude, int index) {
    markerFragment("setMallPOI").call("setMallPOI", "(DDI)V", latitude, longitude, index);
}

void MapData::setPetTrainPOI(const std::string& bubble, double latitude, double longitude, int index) {
    markerFragment("setPetTrainPOI")
        .call("setPetTrainPOI", "(Ljava/lang/String;DDI)V", bubble, latitude, longitude, index);
}

void MapData::setMissionPOI(const std::string& title, const std::string& icon, const std::string& bubble,
                            double latitude, double longitude, int index) {
    // Title, icon and bubble are all strings, so swapping two of them would still fit the
    // signature and show the wrong text.
    markerFragment("setMissionPOI")
        .call("setMissionPOI", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DDI)V", title, icon, bubble,
              latitude, longitude, index);
}

void MapData::setMarketPOI(const std::string& icon, const std::string& bubble, double latitude, double longitude,
                           int index) {
    // Goes to the fragment directly, so a missing one leaves no log line, unlike the markers
    // above.
    MapJava::fragment().call("setMarketPOI", "(Ljava/lang/String;Ljava/lang/String;DDI)V", icon, bubble, latitude,
                             longitude, index);
}

void MapData::setWorkPOI(const std::string& icon, double latitude, double longitude, int index) {
    MapJava::fragment().call("setWorkPOI", "(Ljava/lang/String;DDI)V", icon, latitude, longitude, index);
}

void MapData::setBossPOI(const std::string& soulIcon, const std::string& bubble, double latitude, double longitude,
                         int index, const std::string& bossIcon) {
    // Uses the fragment's own static instance and not the one the activity returns. The boss icon
    // comes last, after the index, apart from the other two strings.
    MapJava::staticFragment().call("setBossPOI", "(Ljava/lang/String;Ljava/lang/String;DDILjava/lang/String;)V",
                                   soulIcon, bubble, latitude, longitude, index, bossIcon);
}

void MapData::setTreasurePOI(double latitude, double longitude, int index) {
    MapJava::staticFragment().call("setTreasurePOI", "(DDI)V", latitude, longitude, index);
}

}  // namespace Quillmoor
