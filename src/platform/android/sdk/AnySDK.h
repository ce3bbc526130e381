#pragma once

#include "core/sdk/SDKBase.h"
#include "platform/android/sdk/RoleReport.h"

namespace Quillmoor {

/// The login SDK of whichever channel the Java side's `SDKManager` hosts.
class AnySDK : public SDKBase {
public:
    /// Where the SDK has the current game server check a login. Any thread may ask.
    static std::string loginCheckUrl();

    std::string name() const override { return "AnySdk"; }
    void initSDK() override;
    void setEntryVisible(bool visible) override;
    void showLoginPanel() override;
    bool logout() override;
    void didCreate() override { uploadRole(RoleReport::Created); }
    void didLogin() override { uploadRole(RoleReport::LoggedIn); }
    void postMsg(const std::string& first, const std::string& second) override;

private:
    static void uploadRole(RoleReport kind);
};

}  // namespace Quillmoor
