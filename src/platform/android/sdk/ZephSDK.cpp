#include "platform/android/sdk/ZephSDK.h"

#include "core/Engine.h"
#include "core/sdk/JavaSDK.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {

void ZephSDK::setEntryVisible(bool visible) {
    showSDKButton(visible);
}

void ZephSDK::showLoginPanel() {
    showSDKLogin("", "");
}

bool ZephSDK::logout() {
    uploadRole();
    return true;
}

void ZephSDK::uploadRole() {
    if (!currentUser()) return logLine("uploadRole user is null");
    // The channel takes no figures: a report only brings its SDK to life.
    Java::Class{"cn/orvelle/sdk/ZephSdk"}.call<Java::Ref>("getInstance", "()Lcn/orvelle/sdk/ZephSdk;");
}

}  // namespace Quillmoor
