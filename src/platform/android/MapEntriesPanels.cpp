// The native methods of the map that open panels, answer taps and price the travel panel's stay. Panels, taps and
// purchases go to the main thread, which opens each in a small loading run of its own; the travel figures are
// answered at once from the copy of the prices that the main thread last published.

#include "engine/base/MainThread.h"
#include "engine/java/Entry.h"
#include "game/map/MapManager.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/view/MapView.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"

using namespace Quillmoor;

namespace {

MapView& view() {
    return *MapView::getInstance();
}

/// Main-thread work of the view; the caller does not wait for it.
void onMainThread(void (MapView::*work)()) {
    MainThread::run([work] { (view().*work)(); });
}

MapManager::Location locationOf(const Java::Ref& city) {
    const MapJava::CityText text = MapJava::readCity(city);
    MapManager::Location location;
    location.provinceName = text.provinceName;
    location.cityName = text.cityName;
    location.address = text.address;
    location.latitude = text.latitude;
    location.longitude = text.longitude;
    return location;
}

}  // namespace

extern "C" {

// The map's fragment

/// Java's thread hands the index over; the main thread looks the marker up, since a push may be replacing them.
JNIEXPORT void Java_cn_orvelle_app_UIFragment_onMarkClick(JNIEnv*, jobject, jint index) {
    Java::guarded([=] { MainThread::run([index] { view().didSelectAnnotationView(index); }); });
}

/// 0 without a player.
JNIEXPORT jint Java_cn_orvelle_app_UIFragment_nativeGetTransferCost(JNIEnv* env, jobject, jobject from, jobject to) {
    return Java::guarded([&] {
        const MapFigures figures = MapFigures::latest();
        if (!figures.player) return 0;
        return MapView::getTransferCost(locationOf(Java::refOf(env, from)), locationOf(Java::refOf(env, to)),
                                        figures.travelPrices);
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeReloadMapData(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::onEnter); });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeShowUserInfo(JNIEnv* env, jobject, jstring userId) {
    Java::guarded([&] { MainThread::run([id = Java::textOf(env, userId)] { view().showUserInfo(id); }); });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeShowDaoguan(JNIEnv* env, jobject, jstring dojoId) {
    Java::guarded([&] { MainThread::run([id = Java::textOf(env, dojoId)] { view().showDaoguan(id); }); });
}

// The normal panel

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowWork(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showWork); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNest(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showNest); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativePlane(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::plane); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowMarket(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showMarket); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowMission(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showMissionList); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNearByUser(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showNearByUser); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowScanTip(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showScanTip); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowBoss(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showBoss); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNewMarket(JNIEnv*, jobject) {
    Java::guarded([] { onMainThread(&MapView::showNewMarket); });
}

/// The coordinates in the order Java sends them: latitude first.
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowCollectPanel(JNIEnv* env, jobject, jdouble first,
                                                                        jdouble second, jstring name) {
    Java::guarded([&] {
        MainThread::run(
            [name = Java::textOf(env, name), first, second] { view().showSaveFavoritePanel(first, second, name); });
    });
}

// The travel panel

JNIEXPORT void Java_cn_orvelle_app_MapViewFlying_nativeBuyTime(JNIEnv* env, jobject, jobject point, jint cost) {
    Java::guarded([&] {
        const Java::Ref latLng = Java::refOf(env, point);
        MapManager::Location target;
        target.latitude = latLng.field<double>("latitude");
        target.longitude = latLng.field<double>("longitude");
        MainThread::run([target, cost] { view().buyTime(target, cost); });
    });
}

/// Empty without a player.
JNIEXPORT jstring Java_cn_orvelle_app_MapViewFlying_nativeGetCostString(JNIEnv* env, jobject) {
    return Java::guarded([env] {
        const MapFigures figures = MapFigures::latest();
        return Java::toJava(env, figures.player ? MapView::getBrowseCostString(figures.travelPrices) : std::string{});
    });
}

/// The price of the stay's trip, allowed or not; 0 without a player.
JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(JNIEnv*, jobject) {
    return Java::guarded([] {
        const MapFigures figures = MapFigures::latest();
        if (!figures.player) return 0;
        const MapManager::Location from = MapManager::getInstance()->physicalPos();
        const MapManager::Location to = MapManager::getInstance()->virtualPos();
        return MapManager::getTransferCost(from, to, MapManager::distance(from, to), figures.travelPrices).cost;
    });
}

}  // extern "C"
