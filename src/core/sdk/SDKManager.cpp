/*
 * Forwards calls to the login SDK's adapter when one is set, and records in a shared preference
 * whether somebody is signed in. didLogin and logout write the preference before they call on, so
 * the code they reach finds the new state.
 */
#include "core/sdk/SDKManager.h"

#include "core/seams/Shell.h"
#include "core/storage/UserPreferences.h"

namespace Quillmoor {

void SDKManager::noteSignedIn(bool isSignedIn) {
    UserPreferences::getInstance()->setSharedString(kSignedInKey, isSignedIn ? "true" : "false");
}

void SDKManager::initSDK() {
    // Without an adapter isInit_ stays false, so a call after setSdk can still initialise it.
    if (!sdk_ || isInit_) return;
    sdk_->initSDK();
    isInit_ = true;
}

void SDKManager::setEntryVisible(bool visible) {
    if (sdk_) sdk_->setEntryVisible(visible);
}

void SDKManager::showLoginPanel() {
    if (sdk_) sdk_->showLoginPanel();
}

void SDKManager::postMsg(const std::string& first, const std::string& second) {
    if (sdk_) sdk_->postMsg(first, second);
}

void SDKManager::didCreate() {
    if (sdk_) sdk_->didCreate();
}

void SDKManager::didLogin() {
    noteSignedIn(true);
    if (sdk_) sdk_->didLogin();
}

void SDKManager::failLogin() {
    logLine("登陆失败");
    noteSignedIn(false);
}

void SDKManager::logout() {
    noteSignedIn(false);
    if (sdk_) {
        sdk_->logout();
    } else {
        // The shell is asked only when there is no adapter.
        Shell::get().logout();
    }
}

}  // namespace Quillmoor
