// The native methods of the map: cn.orvelle.app.UIFragment, MapViewNormal and MapViewFlying. The Java map calls
// them on its own threads. The plain figures of the map manager are read and written at once; everything that
// builds nodes, runs scripts or sends requests goes to the main thread, and the caller does not wait for it.

#include <limits>

#include "core/config/Config.h"
#include "core/loading/LoadingManager.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"
#include "engine/java/Entry.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapData.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/markets/MarketManager.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"

using namespace Quillmoor;

namespace {

MapManager& map() {
    return *MapManager::getInstance();
}

/// On the main thread, the one task of a small loading run of its own: two calls make two runs.
void queue(std::function<void()> work) {
    // The lambda is mutable so that the captured work can be moved on; in a const lambda std::move
    // would end in a copy.
    MainThread::run([work = std::move(work)]() mutable { LoadingManager::startSmallRun(std::move(work)); });
}

// The signature names a constructor with two doubles, latitude first. Swapped arguments would
// still fit it and put the point elsewhere.
Java::Ref latLng(double latitude, double longitude) {
    return Java::Class{"com/google/android/gms/maps/model/LatLng"}.construct("(DD)V", latitude, longitude);
}

/// A point with empty names.
MapFigures figures() {
    // Each call takes the latest published figures by value. Code that needs two values from the
    // same moment should keep one result and not call this twice, since the main thread may
    // publish in between.
    return MapFigures::latest();
}

/// More than this many favourite places fill the list.
constexpr std::size_t kFavoritePlaces = 4;
/// Metres within which a point counts as a favourite place already kept.
constexpr double kSamePlace = 40;

// Latitude and longitude are both doubles, so their order here is not checked by the compiler. The
// other fields keep their defaults.
MapManager::Location pointAt(double latitude, double longitude) {
    MapManager::Location point;
    point.latitude = latitude;
    point.longitude = longitude;
    return point;
}

// Builds the names and flags only. The coordinates stay at their defaults, because Java reports
// them through separate calls such as nativeUpdateLocalCityLocation.
MapManager::Location cityOf(JNIEnv* env, jstring address, jstring city, jstring province, jboolean directGoverned,
                            jboolean secondaryFlag) {
    MapManager::Location location;
    location.address = Java::textOf(env, address);
    location.cityName = Java::textOf(env, city);
    location.provinceName = Java::textOf(env, province);
    location.directGovernedCity = directGoverned;
    location.secondaryFlag = secondaryFlag;
    return location;
}

}  // namespace

extern "C" {

// The map's fragment

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeInitMap(JNIEnv*, jobject) {
    // The figures are published before the map is entered, so that Java threads which ask during
    // the entry already find a current copy.
    Java::guarded([] {
        MainThread::run([] {
            MapFigures::publish();
            map().onEnter();
        });
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeScanTip(JNIEnv*, jobject) {
    Java::guarded([] { queue([] { map().scanTip(); }); });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeScanTipWithParams(JNIEnv*, jobject, jdouble latitude,
                                                                      jdouble longitude) {
    // The coordinates go into the task as a finished point, which picks the overload of scanTip
    // for a given place over the one without arguments.
    Java::guarded([=] { queue([place = pointAt(latitude, longitude)] { map().scanTip(place); }); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(JNIEnv*, jobject, jint cost) {
    // Answers at once from the published copy, so a purchase made since then may not be counted
    // yet.
    return Java::guarded([=] { return figures().canPay(cost); });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeToBrowse(JNIEnv*, jobject, jdouble latitude, jdouble longitude,
                                                             jint cost) {
    Java::guarded([=] {
        MainThread::run([target = pointAt(latitude, longitude), cost] {
            // The response handler is empty: the Java side learns nothing of the outcome through
            // this call.
            map().confirmTransfer(target, cost, [](NetworkResponse*) {});
        });
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCity(JNIEnv* env, jobject, jstring address, jstring city,
                                                                    jstring province, jboolean directGoverned,
                                                                    jboolean secondaryFlag, jboolean physical) {
    // Runs on the calling thread, without a task. The names are stored in either case, but the
    // mode changes only when the physical flag is set, so news of the device's city need not end a
    // browse of another one.
    Java::guarded([&] {
        map().updatePhysicalCity(cityOf(env, address, city, province, directGoverned, secondaryFlag));
        if (physical) map().set_mode(MapManager::Mode::Physical);
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCityLocation(JNIEnv*, jobject, jdouble latitude,
                                                                            jdouble longitude) {
    // Sets the coordinates alone; the names of the city come through nativeUpdateLocalCity.
    Java::guarded([=] { map().setPhysicalCoordinate(latitude, longitude); });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCity(JNIEnv* env, jobject, jstring address,
                                                                     jstring city, jstring province,
                                                                     jboolean directGoverned, jboolean secondaryFlag) {
    // Unlike nativeUpdateLocalCity, this switches the mode every time. The city is stored first,
    // so that whoever sees the Virtual mode already finds the new city behind it.
    Java::guarded([&] {
        map().updateVirtualCity(cityOf(env, address, city, province, directGoverned, secondaryFlag));
        map().set_mode(MapManager::Mode::Virtual);
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCityLocation(JNIEnv*, jobject, jdouble latitude,
                                                                             jdouble longitude) {
    Java::guarded([=] { map().setVirtualCoordinate(latitude, longitude); });
}

JNIEXPORT jobject Java_cn_orvelle_app_UIFragment_nativeGetLocalPosition(JNIEnv* env, jobject) {
    return Java::guarded([env] {
        // The position is copied once and both coordinates come from that copy. Asking twice could
        // pair the latitude of one update with the longitude of the next, since other threads
        // write it.
        const MapManager::Location device = map().physicalPos();
        return Java::toJava(env, latLng(device.latitude, device.longitude));
    });
}

/// Fills the city with the home airport, or offers the airport choice on the main thread.
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetAirport(JNIEnv* env, jobject, jobject city) {
    Java::guarded([&] {
        const std::optional<MapManager::Location> airPort = figures().airPort;
        // Without a home airport the Java city is left untouched and the call returns before the
        // choice is shown. The caller gets no word of the choice here.
        if (!airPort) {
            MainThread::run([] { map().showAirPort(); });
            return;
        }
        MapJava::setDirectlyGovernedCity(Java::refOf(env, city), {.address = airPort->address,
                                                                  .cityName = airPort->cityName,
                                                                  .provinceName = airPort->provinceName,
                                                                  .latitude = airPort->latitude,
                                                                  .longitude = airPort->longitude});
        logLine("cppInterface nativeSetAirport coord:%f,%f", airPort->latitude, airPort->longitude);
        logLine("cppInterface nativeSetAirport province:%s", airPort->provinceName);
    });
}

/// The device stands where the settings say, and the city is put there.
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetLocalCityPosition(JNIEnv* env, jobject, jobject city) {
    Java::guarded([&] {
        // A position in the settings overwrites the stored one; without it the stored one stays as
        // it is.
        if (const std::optional<MapManager::Location> device = figures().positionWithoutFix) {
            map().setPhysicalCoordinate(device->latitude, device->longitude);
        }
        // Read back after the possible change, so the Java city gets the very position that the
        // map manager now holds, whichever source it came from.
        const MapManager::Location device = map().physicalPos();
        MapJava::setCityLocation(Java::refOf(env, city), device.latitude, device.longitude);
    });
}

// The normal panel

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_saoMiao(JNIEnv*, jobject) {
    Java::guarded([] {
        logLine("this is cppInterface soamiao !!!");
        MainThread::run([] { map().scanPOI(); });
    });
}

JNIEXPORT jdoubleArray Java_cn_orvelle_app_MapViewNormal_getPOITime(JNIEnv* env, jobject) {
    return Java::guarded([env] {
        const std::vector<double> times = MapData::getInstance()->takePOITimes();
        logLine("cpp delete[] poiTimeArray");
        return Java::toJava(env, times);
    });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetPhysicalPosition(JNIEnv*, jobject, jdouble latitude,
                                                                           jdouble longitude) {
    // Writes the same coordinates as nativeUpdateLocalCityLocation, so whichever panel reports
    // last wins.
    Java::guarded([=] { map().setPhysicalCoordinate(latitude, longitude); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetVirtualPosition(JNIEnv*, jobject, jdouble latitude,
                                                                          jdouble longitude) {
    Java::guarded([=] { map().setVirtualCoordinate(latitude, longitude); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetScreenVisible(JNIEnv*, jobject, jdouble latitude,
                                                                        jdouble longitude, jdouble latitudeSpan,
                                                                        jdouble longitudeSpan) {
    // Four doubles in a fixed order: the point first, then the two spans. The region is stored at
    // once on the calling thread.
    Java::guarded(
        [=] { MapData::getInstance()->setVisibleRegion({latitude, longitude, latitudeSpan, longitudeSpan}); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeCheckUserLevel(JNIEnv* env, jobject, jstring featureId) {
    // The feature id is looked up in the published copy, so an unlock counts here once the main
    // thread has published it.
    return Java::guarded([&] { return figures().isUnlocked(Java::textOf(env, featureId)); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetUserLevel(JNIEnv* env, jobject, jstring featureId) {
    return Java::guarded([&] { return figures().featureLevel(Java::textOf(env, featureId)); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(JNIEnv*, jobject) {
    return Java::guarded([] { return figures().level; });
}

/// Seconds to the nest that disappears first, by the device clock; 0 when none is still to come.
JNIEXPORT jdouble Java_cn_orvelle_app_MapViewNormal_nativeGetNestTime(JNIEnv*, jobject) {
    // With now at 1000 and nests that disappear at 990, 1300 and 1060, the first is past with -10
    // and is skipped, the second sets soonest to 300, and the third lowers it to 60, which is
    // returned.
    return Java::guarded([] {
        const double now = static_cast<double>(Clock::now());
        double soonest = 0;
        for (const double disappears : figures().nestDisappearTimes) {
            const double left = disappears - now;
            // Zero in soonest means that none has been found yet. That cannot be mistaken for a
            // real value, because only a positive remainder is taken; a nest that disappears
            // exactly now counts as gone.
            if (left > 0 && (soonest == 0 || left < soonest)) soonest = left;
        }
        return soonest;
    });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetNestsSize(JNIEnv*, jobject) {
    // Counts every nest in the copy, including those whose time has passed, so this can be above 0
    // while nativeGetNestTime answers 0.
    return Java::guarded([] { return static_cast<jint>(figures().nestDisappearTimes.size()); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetWorkNum(JNIEnv*, jobject) {
    return Java::guarded([] { return map().workPlaceNumber(); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergy(JNIEnv*, jobject) {
    // The upper bound is raised to 0 first, because std::clamp is undefined when its upper bound
    // lies below the lower one. A count of 130 with a maximum of 100 gives 100, and a maximum of
    // -1 gives 0 for any count.
    return Java::guarded([] { return std::clamp(map().energyCount(), 0, std::max(map().energyMax(), 0)); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyMax(JNIEnv*, jobject) {
    // Passed on as stored, without the floor of 0 that nativeGetEnergy puts under it.
    return Java::guarded([] { return map().energyMax(); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCDLeft(JNIEnv*, jobject, jint seconds) {
    // Any value is stored as it comes; nativeGetEnergyCD brings it into range when it is read.
    Java::guarded([=] { map().set_energyCDLeft(seconds); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCount(JNIEnv*, jobject, jint count) {
    // A new count also restarts the countdown. The largest 32-bit value stands for a full period,
    // so this call need not know the period: nativeGetEnergyCD cuts it down, for example to 300
    // when the period is 300.
    Java::guarded([=] {
        map().set_energyCount(count);
        map().set_energyCDLeft(std::numeric_limits<std::int32_t>::max());
    });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(JNIEnv*, jobject) {
    // The countdown is held between 0 and the period. With a period of 300, a stored -5 gives 0,
    // 120 stays 120 and 720 gives 300. The period is from the published copy, while the countdown
    // is read live.
    return Java::guarded([] { return std::min(figures().energyPeriod, std::max(map().energyCDLeft(), 0)); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCDMax(JNIEnv*, jobject) {
    // The same period that caps nativeGetEnergyCD, so the two can be set against each other as a
    // share of the whole.
    return Java::guarded([] { return figures().energyPeriod; });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeBuyEnergy(JNIEnv*, jobject) {
    // Returns before the purchase is made, so a read of the energy right after this call may still
    // give the old count.
    Java::guarded([] { MainThread::run([] { MapData::getInstance()->buyEnergy(); }); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetGold(JNIEnv*, jobject) {
    // Gold, like the diamonds below, is from the published copy and may trail a change that the
    // main thread has just made.
    return Java::guarded([] { return figures().gold; });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetDiamond(JNIEnv*, jobject) {
    return Java::guarded([] { return figures().diamond; });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetPower(JNIEnv*, jobject) {
    // This and nativeGetPowerMax each take a copy of their own, so a pair of calls may straddle a
    // new publication and give a power and a maximum from different moments.
    return Java::guarded([] { return figures().power; });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetPowerMax(JNIEnv*, jobject) {
    return Java::guarded([] { return figures().powerMax; });
}

JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsMarketVisible(JNIEnv*, jobject) {
    // Asks the market manager directly on the calling thread, not the published copy, as
    // nativeGetMarketTime does too.
    return Java::guarded([] { return MarketManager::getInstance()->isMarketVisible(); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetMarketTime(JNIEnv*, jobject) {
    return Java::guarded([] { return MarketManager::getInstance()->closeTime(); });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetFavoriteSize(JNIEnv*, jobject) {
    return Java::guarded([] { return static_cast<jint>(figures().favoriteTargets.size()); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsFullFavorite(JNIEnv*, jobject) {
    // The comparison is strict: with 4 places the answer is still false, and the fifth makes it
    // true.
    return Java::guarded([] { return figures().favoriteTargets.size() > kFavoritePlaces; });
}

/// The Java map measures; the list is the one that the main thread last published.
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsCollectedSamePlace(JNIEnv*, jobject, jdouble latitude,
                                                                                jdouble longitude) {
    return Java::guarded([=] {
        // Distances are measured on the calling thread against one copy of the list, which lives
        // until the search is over. The search stops at the first match, and an empty list gives
        // false.
        const MapManager::Location point = pointAt(latitude, longitude);
        return std::ranges::any_of(figures().favoriteTargets, [&point](const MapManager::Location& place) {
            // A place 39.9 metres away counts as the same one, while one at exactly 40 does not.
            return MapManager::distance(place, point) < kSamePlace;
        });
    });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeUploadFavorite(JNIEnv* env, jobject, jstring icon,
                                                                      jstring favoriteId) {
    Java::guarded([&] {
        // Both texts are converted before the task is posted, since the jstrings end with this
        // call.
        MainThread::run(
            [icon = Java::textOf(env, icon), id = Java::textOf(env, favoriteId)] { map().uploadFavorite(icon, id); });
    });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeCancelBrowse(JNIEnv*, jobject) {
    // The way back from a browse runs as a main-thread task, so Java may still read the browsed
    // state for a moment after this returns.
    Java::guarded([] { MainThread::run([] { map().backPhysical(); }); });
}

/// Leaving the engine's view reads tables and finishes events: main-thread work.
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeHideTavin(JNIEnv*, jobject) {
    Java::guarded([] { MainThread::run([] { map().hideTavin(); }); });
}

/// The main thread reads the flag as it shows the near players.
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeClearUsers(JNIEnv*, jobject) {
    Java::guarded([] { MainThread::run([] { map().clearUsers(); }); });
}

// The travel panel

JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetTicketNum(JNIEnv*, jobject) {
    // A count from the published copy, so a ticket used or bought shows up after the next
    // publication.
    return Java::guarded([] { return figures().planeTickets; });
}

/// The trip last priced, even by the travel panel's text a moment ago on this thread; the copy may not know it yet.
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewFlying_nativeCheckBuyTimeCost(JNIEnv*, jobject) {
    // The price is read live from the map manager, while the means to pay it come from the
    // published copy.
    return Java::guarded([] { return figures().canPay(map().lastCost()); });
}

JNIEXPORT jlong Java_cn_orvelle_app_MapViewFlying_nativeGetVirtualTimeLeft(JNIEnv*, jobject) {
    // The braces make the compiler refuse a source type that might not fit into jlong, where a
    // cast would cut the value silently.
    return Java::guarded([] { return jlong{map().virtualTimeLeft()}; });
}

JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetBrowseTime(JNIEnv*, jobject) {
    // A fixed figure from the configuration, the same for every trip, so it needs neither the map
    // manager nor the published copy.
    return Java::guarded([] { return jint{Config::LBS::TransferTime}; });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewFlying_nativeSetVirtualTime(JNIEnv*, jobject, jint due) {
    // The value is stored on the calling thread before the call returns, so no task has to run
    // first.
    Java::guarded([=] { map().setVirtualTimeDue(due); });
}

}  // extern "C"
