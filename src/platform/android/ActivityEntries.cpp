// The native methods of cn.orvelle.app.TavinActivity.

#include "app/AppController.h"
#include "app/AppController_Android.h"
#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/java/Activity.h"
#include "engine/java/Entry.h"
#include "net/servers/ServerManager.h"

using namespace Quillmoor;

extern "C" {

// Before launch

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_initJVM(JNIEnv* env, jobject activity) {
    // The activity arrives as a JNI local reference, which ends when this native call returns, so
    // it is turned into a Java::Ref here, on the calling thread, before it is kept.
    Java::guarded([&] { Java::keepActivity(Java::refOf(env, activity)); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeSetVersion(JNIEnv* env, jobject, jstring version) {
    // The text is read while the call is still running, since neither the jstring nor env may be
    // used after it returns.
    Java::guarded([&] { Config::Product::setVersion(Java::textOf(env, version)); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeSetGameChannel(JNIEnv* env, jobject, jstring channel) {
    Java::guarded([&] { Config::Product::setChannel(Java::textOf(env, channel)); });
}

// On any thread

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeSetOBBPath(JNIEnv* env, jobject, jstring path) {
    // The path is added at once on the calling thread, without the hop to the main thread that
    // nativeExitMap makes.
    Java::guarded([&] { Files::addSearchPath(Java::textOf(env, path)); });
}

/// The adapter knows its own name.
JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeSetSdkName(JNIEnv*, jobject, jstring /*name*/) {}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeExitMap(JNIEnv*, jobject) {
    // The inner task captures nothing from this call, so it may run after the call has returned to
    // Java.
    Java::guarded([] { MainThread::run([] { AppController::getInstance()->returnToHome(); }); });
}

JNIEXPORT jstring Java_cn_orvelle_app_TavinActivity_nativeGetURL(JNIEnv* env, jobject) {
    // The URL is taken as a copy and made into a Java string on the calling thread, because env is
    // valid on that thread alone.
    return Java::guarded([&] { return Java::toJava(env, ServerManager::getInstance()->copyOfCurrentHttpUrl()); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativePostMessage(JNIEnv* env, jobject, jstring name, jstring text) {
    Java::guarded([&] {
        // Both texts are converted before the task is posted and travel inside it by value.
        // Capturing env or the jstrings instead would leave the main thread with references that
        // belong to another thread and to a finished call.
        MainThread::run([name = Java::textOf(env, name), text = Java::textOf(env, text)] {
            ObserverManager::postMessage(name, text);
        });
    });
}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeLog(JNIEnv* env, jobject, jstring text) {
    // The Java text is an argument and not the format, so a percent sign in it, as in "50% done",
    // is printed as it stands.
    Java::guarded([&] { logLine("debug %s", Java::textOf(env, text)); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_nativeUploadHead(JNIEnv* env, jobject, jstring url) {
    Java::guarded([&] {
        MainThread::run([url = Java::textOf(env, url)] { AppController_Android::getInstance()->uploadHead(url); });
    });
}

}  // extern "C"
