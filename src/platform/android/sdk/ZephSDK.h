#pragma once

#include "core/sdk/SDKBase.h"

namespace Quillmoor {

/// The channel Zeph's login SDK. No edition of the app uses it at present.
class ZephSDK : public SDKBase {
public:
    std::string name() const override { return "Zeph"; }
    void initSDK() override {}
    void setEntryVisible(bool visible) override;
    void showLoginPanel() override;
    bool logout() override;
    void didCreate() override { uploadRole(); }
    void didLogin() override { uploadRole(); }

private:
    static void uploadRole();
};

}  // namespace Quillmoor
