#pragma once

#include "core/sdk/SDKBase.h"
#include "platform/android/sdk/RoleReport.h"

namespace Quillmoor {

/// The publisher Varnoth's login SDK. No edition of the app uses it at present.
class VarnothSDK : public SDKBase {
public:
    std::string name() const override { return "Varnoth"; }
    void initSDK() override {}
    void setEntryVisible(bool visible) override;
    void showLoginPanel() override;
    bool logout() override;
    void didCreate() override { uploadRole(RoleReport::Created); }
    void didLogin() override { uploadRole(RoleReport::LoggedIn); }
    void loginResult(int /*state*/) {}

private:
    static void uploadRole(RoleReport kind);
};

}  // namespace Quillmoor
