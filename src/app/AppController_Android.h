#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// What Android's views and the login SDK report to the shell, and its loading overlay. Main thread only.
class AppController_Android : public Singleton<AppController_Android> {
public:
    /// Posted with the address of the player's new picture.
    static constexpr const char* kUserImageChosen = "UserImageChosen";

    /// False while the native map covers the game's view.
    bool isTavinVisible() const { return isTavinVisible_; }
    void setTavinVisible(bool visible) { isTavinVisible_ = visible; }

    void showLoading();
    void removeLoading();
    void updateLoadingProgress(int percent);
    /// What a number says is the Java side's business.
    void updateLoadingMessage(int id);

    /// Makes the picture at that address the player's, once the server agrees.
    void uploadHead(const std::string& url);

    // The login SDK's results

    void loginSuccess(const std::string& sdkUserId);
    void loginFail();
    void loginCancel();
    void logoutSuccess();
    void switchSuccess(const std::string& sdkUserId);
    void switchUserFail(const std::string& /*message*/) {}

private:
    void logoutSoon(std::function<void()> afterwards);

    bool isTavinVisible_ = true;
};

}  // namespace Quillmoor
