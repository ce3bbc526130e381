// The native methods of cn.orvelle.app.TavinEngine, by which a host runs the engine. See docs/embedding.md.

#include "core/Engine.h"
#include "core/config/Deployment.h"
#include "core/script/LuaManager.h"
#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"
#include "engine/base/Object.h"
#include "engine/io/Files.h"
#include "engine/java/Entry.h"
#include "engine/render/Image.h"
#include "engine/widgets/Keyboard.h"

using namespace Quillmoor;

namespace {

// A clock source that starts at zero and moves when the host steps it. As a singleton it gives
// nativeUseSteppedClock, which installs it, and nativeStepClock, which advances it, the same
// instance.
struct HostTime : SteppedTime, Singleton<HostTime> {
    HostTime() : SteppedTime{std::chrono::seconds{0}} {}
};

}  // namespace

extern "C" {

// Before launch

JNIEXPORT jboolean Java_cn_orvelle_app_TavinEngine_nativeSetDeployment(JNIEnv* env, jclass, jstring name,
                                                                       jstring value) {
    // The answer of set goes back to the host, which can tell by it whether the pair was taken.
    return Java::guarded(
        [&] { return Deployment::getInstance()->set(Java::textOf(env, name), Java::textOf(env, value)); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeUseSteppedClock(JNIEnv*, jclass, jlong startTime) {
    // The start time is in whole seconds, while nativeStepClock counts microseconds. The wall time
    // is set before the source is installed, so that no reader of the clock meets the source with
    // its initial zero.
    Java::guarded([&] {
        HostTime::getInstance()->setWallTime(std::chrono::seconds{startTime});
        Clock::setSource(HostTime::getInstance());
    });
}

// On the main thread

JNIEXPORT jboolean Java_cn_orvelle_app_TavinEngine_nativeLaunch(JNIEnv* env, jclass, jstring packageFolder,
                                                                jstring privateFolder, jint width, jint height) {
    // Both folders are set before the launch, so that files opened during it are already looked up
    // and written in the right place. The order has to stay.
    return Java::guarded([&] {
        Files::setPackageRoot(Java::textOf(env, packageFolder));
        Files::setWritablePath(Java::textOf(env, privateFolder));
        Application* application = Application::getInstance();
        // The window is asked about only after a successful launch. The host gets true when both
        // hold, so a launch that ends without a window counts as failed.
        return application->launch({static_cast<float>(width), static_cast<float>(height)}) && application->hasWindow();
    });
}

JNIEXPORT jboolean Java_cn_orvelle_app_TavinEngine_nativeFrame(JNIEnv*, jclass, jfloat seconds, jboolean draws) {
    // Fetched outside the guarded block because the return value below needs it as well.
    Application* application = Application::getInstance();
    // The step comes before the drawing, so the picture shows the state after these seconds. With
    // draws false the engine still moves on, which lets a host run time forward without rendering.
    Java::guarded([&] {
        application->advance(seconds);
        if (draws) application->draw();
    });
    // Read after the step, so that a stop during this frame is reported by the same call and the
    // host can end its loop without one more frame.
    return application->isRunning();
}

JNIEXPORT jdouble Java_cn_orvelle_app_TavinEngine_nativeFrameInterval(JNIEnv*, jclass) {
    return Java::guarded([] { return Stage::getInstance()->frameInterval(); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_TavinEngine_nativeIsBusy(JNIEnv*, jclass) {
    return Java::guarded(&Application::isBusy);
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeAwaitWork(JNIEnv*, jclass, jint milliseconds) {
    Java::guarded([&] {
        // Blocks for at most the given time. Tasks are drained when the wait reports work; when it
        // runs out without any, the call returns with nothing run.
        if (MainThread::waitForWork(std::chrono::milliseconds{milliseconds})) MainThread::drain();
    });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeStop(JNIEnv*, jclass) {
    Java::guarded([] { Application::getInstance()->stop(); });
}

// On any thread

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeStepClock(JNIEnv*, jclass, jlong microseconds) {
    // A step of 16667 moves the host's time by about one frame at 60 frames a second. It touches
    // HostTime alone, so Clock follows it only once nativeUseSteppedClock has made that its
    // source.
    Java::guarded([&] { HostTime::getInstance()->advance(std::chrono::microseconds{microseconds}); });
}

JNIEXPORT jlong Java_cn_orvelle_app_TavinEngine_nativeTime(JNIEnv*, jclass) {
    return Java::guarded(&Clock::now);
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The phase is cast without a table or a range check, so the numbers the host sends must be
    // the values of TouchPhase. Everything is captured by value, since the task may outlive the
    // call.
    Java::guarded([&] { MainThread::run([=] { Application::touch(static_cast<TouchPhase>(phase), {x, y}); }); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeType(JNIEnv* env, jclass, jstring typed) {
    // The typed text is converted here and carried by the task, as the jstring does not outlive
    // the call.
    Java::guarded([&] { MainThread::run([text = Java::textOf(env, typed)] { Keyboard::getInstance()->type(text); }); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativePressKey(JNIEnv*, jclass, jint key) {
    // As with the touch phase, the number must already be a value of Window::Key.
    Java::guarded([&] { MainThread::run([key] { Application::pressKey(static_cast<Window::Key>(key)); }); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeEnterBackground(JNIEnv*, jclass) {
    Java::guarded([] { MainThread::run([] { Application::getInstance()->setInBackground(true); }); });
}

JNIEXPORT void Java_cn_orvelle_app_TavinEngine_nativeEnterForeground(JNIEnv*, jclass) {
    Java::guarded([] { MainThread::run([] { Application::getInstance()->setInBackground(false); }); });
}

JNIEXPORT jboolean Java_cn_orvelle_app_TavinEngine_nativeCapture(JNIEnv* env, jclass, jstring path) {
    return Java::guarded([&] {
        // MainThread::call hands back a result, so this thread waits until the main thread has
        // taken the picture. Writing the PNG then happens here and does not hold up the frames.
        const Image screen = MainThread::call([] { return Stage::getInstance()->capture(); });
        // An empty picture gives false before any file is written; otherwise the answer is that of
        // the save.
        return !screen.empty() && screen.savePng(Java::textOf(env, path));
    });
}

JNIEXPORT jlong Java_cn_orvelle_app_TavinEngine_nativeLiveObjects(JNIEnv*, jclass) {
    return Java::guarded([] { return static_cast<jlong>(Object::liveCount()); });
}

JNIEXPORT jstring Java_cn_orvelle_app_TavinEngine_nativeRunScript(JNIEnv* env, jclass, jstring script) {
    return Java::guarded([&] {
        // The caller waits for the script to finish. Its result is converted to an optional string
        // while still on the main thread, so no script value leaves that thread.
        const auto result = MainThread::call([source = Java::textOf(env, script)] {
            return LuaManager::getInstance()->engine()->run(source).to<std::optional<std::string>>();
        });
        // Java gets null when the script's result does not convert to a string, which keeps that
        // case apart from an empty string.
        return result ? Java::toJava(env, *result) : nullptr;
    });
}

}  // extern "C"
