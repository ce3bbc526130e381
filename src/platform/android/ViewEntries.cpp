// The native methods of cn.orvelle.app.GuideView and MyTextView. Any thread may call them.

#include "engine/base/MainThread.h"
#include "engine/java/Entry.h"
#include "platform/android/GuideHelperForJava.h"
#include "platform/android/TextColors.h"

using namespace Quillmoor;

namespace {

GuideHelperForJava& guide() {
    return *GuideHelperForJava::getInstance();
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_cn_orvelle_app_GuideView_nativeInitGuideModel(JNIEnv* env, jobject, jstring guideId) {
    return Java::guarded(
        [&] { return MainThread::call([id = Java::textOf(env, guideId)] { return guide().initGuideModel(id); }); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_GuideView_nativeIsForced(JNIEnv*, jobject) {
    return Java::guarded([] { return guide().isForced(); });
}

JNIEXPORT jint Java_cn_orvelle_app_GuideView_nativeDirection(JNIEnv*, jobject) {
    return Java::guarded([] { return guide().getGuideDirection(); });
}

JNIEXPORT jdouble Java_cn_orvelle_app_GuideView_nativePercentX(JNIEnv*, jobject) {
    return Java::guarded([] { return guide().getGuidePercentX(); });
}

JNIEXPORT jdouble Java_cn_orvelle_app_GuideView_nativePercentY(JNIEnv*, jobject) {
    return Java::guarded([] { return guide().getGuidePercentY(); });
}

JNIEXPORT jobjectArray Java_cn_orvelle_app_GuideView_nativeMessage(JNIEnv* env, jobject) {
    return Java::guarded([&] { return Java::toJava(env, guide().messages()); });
}

JNIEXPORT void Java_cn_orvelle_app_GuideView_nativeFinishGuide(JNIEnv* env, jobject, jstring guideId) {
    Java::guarded([&] {
        const std::string id = Java::textOf(env, guideId);
        logLine("android中新手引导 %s 完成", id);
        guide().finishGuide(id);
    });
}

JNIEXPORT jboolean Java_cn_orvelle_app_GuideView_nativeIsGuideFinished(JNIEnv* env, jobject, jstring guideId) {
    return Java::guarded([&] { return guide().isGuideFinished(Java::textOf(env, guideId)); });
}

JNIEXPORT void Java_cn_orvelle_app_GuideView_nativeShowGuide(JNIEnv* env, jobject, jstring storyId) {
    Java::guarded([&] { MainThread::run([id = Java::textOf(env, storyId)] { guide().showGuide(id); }); });
}

JNIEXPORT jintArray Java_cn_orvelle_app_MyTextView_nativeGetTextColors(JNIEnv* env, jobject, jstring colorId) {
    return Java::guarded(
        [&] { return Java::toJava(env, TextColors::getInstance()->channelsOf(Java::textOf(env, colorId))); });
}

}  // extern "C"
