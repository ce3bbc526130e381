// The map's native methods for the near players, the long press, the mission bubble and the re-scan warning. The
// long press and the players are main-thread work; the bubble and the warning answer at once from the copy that the
// main thread keeps for the Java threads.

#include <algorithm>

#include "engine/base/MainThread.h"
#include "engine/java/Entry.h"
#include "game/map/MapManager.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/view/MapView.h"
#include "platform/android/MapEntries.h"

using namespace Quillmoor;

extern "C" {

/// Six doubles: latitude, longitude, then the bounds. The array is Java's; the values are copied before returning.
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetMarkerAroundInfo(JNIEnv* env, jobject, jdoubleArray values,
                                                                        jstring city, jstring province) {
    Java::guarded([&] {
        const std::vector<double> given = Java::numbersOf(env, values);
        MapView::AroundValues around{};
        if (given.size() < around.size()) {
            logLine("nativeSetMarkerAroundInfo: %d values, not %d", static_cast<int>(given.size()),
                    static_cast<int>(around.size()));
            return;
        }
        std::copy_n(given.begin(), around.size(), around.begin());
        MainThread::run([around, city = Java::textOf(env, city), province = Java::textOf(env, province)] {
            MapView::getInstance()->setMarkerAroundInfo(around, city, province);
        });
    });
}

JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetMissionQiPao(JNIEnv* env, jobject, jobject bubble) {
    Java::guarded([&] {
        if (bubble == nullptr) return;
        MapView::getInstance()->setMissionQiPao(Java::refOf(env, bubble));
    });
}

JNIEXPORT jstring Java_cn_orvelle_app_MapViewNormal_nativeGetCheckPOIString(JNIEnv* env, jobject) {
    return Java::guarded([env] { return Java::toJava(env, MapView::getInstance()->getCheckPOIString()); });
}

JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowUsers(JNIEnv*, jobject) {
    Java::guarded([] { MainThread::run([] { MapManager::getInstance()->showNearUser(); }); });
}

}  // extern "C"
