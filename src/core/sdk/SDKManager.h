#pragma once

#include <memory>

#include "core/Engine.h"
#include "core/sdk/SDKBase.h"

namespace Quillmoor {

/// The way to the channel's login SDK. Without one it forwards nothing. Main thread only.
class SDKManager : public Singleton<SDKManager> {
public:
    /// The shared preference that is "true" while somebody is signed in, and "false" when nobody is.
    static constexpr const char* kSignedInKey = "LoginSDK";
    static void noteSignedIn(bool isSignedIn);
    /// Where in their registry the scripts leave the name of the player's guild, for the reports to the SDK.
    static constexpr const char* kGuildNameKey = "[Union]UnionName";

    /// The platform hands in its adapter before launch.
    void setSdk(std::unique_ptr<SDKBase> sdk) { sdk_ = std::move(sdk); }
    SDKBase* sdk() const { return sdk_.get(); }
    std::string sdkName() const { return sdk_ ? sdk_->name() : "AppStore"; }

    /// Only the first call counts.
    void initSDK();
    void setEntryVisible(bool visible);
    void showLoginPanel();
    void postMsg(const std::string& first, const std::string& second);

    void didCreate();
    void didLogin();
    void failLogin();
    void logout();

    bool isInit() const { return isInit_; }
    void set_isInit(bool isInit) { isInit_ = isInit; }
    /// Kept for scripts.
    int loginState() const { return loginState_; }
    void set_loginState(int state) { loginState_ = state; }

private:
    std::unique_ptr<SDKBase> sdk_;
    bool isInit_ = false;
    int loginState_ = 0;
};

}  // namespace Quillmoor
