#include "app/AppDelegate.h"
#include "bindings/Bindings.h"
#include "core/script/LuaManager.h"
#include "core/sdk/AnalyticsKit.h"
#include "core/sdk/SDKManager.h"
#include "engine/app/Application.h"
#include "engine/java/Entry.h"
#include "engine/java/Machine.h"
#include "platform/android/sdk/AnySDK.h"

using namespace Quillmoor;

/// The virtual machine calls this when it loads the library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return Java::guarded([vm] {
        logLine("[Debug] The native core is loaded");
        Java::Machine::getInstance()->connect(vm);
        LuaManager::setBindings(&register_all_quillmoor);
        Application::getInstance()->setDelegate(std::make_unique<AppDelegate>());
        SDKManager::getInstance()->setSdk(std::make_unique<AnySDK>());
        TDCCTalkingDataGA::getInstance()->setJavaVM(vm);
        return JNI_VERSION_1_6;
    });
}
