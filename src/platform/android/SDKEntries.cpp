// The native methods of cn.orvelle.sdk.SDKBase, SDKManager and GameSDK. Any thread may call them.

#include "app/AppController_Android.h"
#include "core/sdk/SDKManager.h"
#include "engine/base/MainThread.h"
#include "engine/java/Entry.h"
#include "net/servers/ServerManager.h"
#include "platform/android/sdk/AnySDK.h"

using namespace Quillmoor;

namespace {

/// Hands one of the SDK's results to the shell, on the main thread.
template <class Result, class... Texts>
void report(Result result, Texts... texts) {
    MainThread::run([=] { (AppController_Android::getInstance()->*result)(texts...); });
}

void noteNobodySignedIn() {
    MainThread::run([] { SDKManager::noteSignedIn(false); });
}

}  // namespace

extern "C" {

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeLoginSuccess(JNIEnv* env, jobject, jstring sdkUserId) {
    Java::guarded([&] { report(&AppController_Android::loginSuccess, Java::textOf(env, sdkUserId)); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeLoginFail(JNIEnv*, jobject) {
    Java::guarded([] { report(&AppController_Android::loginFail); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeLoginCancel(JNIEnv*, jobject) {
    Java::guarded([] { report(&AppController_Android::loginCancel); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeLogoutSuccess(JNIEnv*, jobject) {
    Java::guarded([] { report(&AppController_Android::logoutSuccess); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeSwitchUserSuccess(JNIEnv* env, jobject, jstring sdkUserId) {
    Java::guarded([&] { report(&AppController_Android::switchSuccess, Java::textOf(env, sdkUserId)); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKBase_nativeSwitchUserFail(JNIEnv* env, jobject, jstring message) {
    Java::guarded([&] { report(&AppController_Android::switchUserFail, Java::textOf(env, message)); });
}

JNIEXPORT jstring Java_cn_orvelle_sdk_SDKBase_nativeGetServerId(JNIEnv* env, jobject) {
    return Java::guarded([&] { return Java::toJava(env, ServerManager::getInstance()->copyOfCurrentServerId()); });
}

JNIEXPORT jstring Java_cn_orvelle_sdk_SDKBase_nativeGetServerUrl(JNIEnv* env, jobject) {
    return Java::guarded([&] { return Java::toJava(env, AnySDK::loginCheckUrl()); });
}

JNIEXPORT void Java_cn_orvelle_sdk_SDKManager_nativeInitSDK(JNIEnv*, jobject) {
    Java::guarded(&noteNobodySignedIn);
}

JNIEXPORT void Java_cn_orvelle_sdk_GameSDK_nativeInitLogin(JNIEnv*, jobject) {
    Java::guarded(&noteNobodySignedIn);
}

}  // extern "C"
