#pragma once

#include "app/AppController.h"
#include "app/AppDelegate.h"
#include "core/sdk/SDKManager.h"
#include "core/storage/UserPreferences.h"
#include "engine/app/Application.h"
#include "screens/login/LoginScene.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {

/// A login SDK that writes down what it is told.
class NotingSDK : public SDKBase {
public:
    std::string name() const override { return sdkName; }
    void initSDK() override {
        calls.emplace_back("init");
        UserPreferences::getInstance()->setSharedString(SDKManager::kSignedInKey, "false");
    }
    void setEntryVisible(bool visible) override { calls.emplace_back(visible ? "show entry" : "hide entry"); }
    void showLoginPanel() override { calls.emplace_back("panel"); }
    bool logout() override { return true; }
    void didCreate() override { calls.emplace_back("created"); }
    void didLogin() override { calls.emplace_back("logged in"); }

    std::string sdkName = "AnySdk";
    std::vector<std::string> calls;
};

/// The whole app, before its launch. It has no login SDK, and so shows its own account panel.
class AppTest : public GameTest {
protected:
    static constexpr const char* kPassword = "reed-and-rush";
    static constexpr const char* kStart = "Button_DengLuYouXi";

    ~AppTest() override { Application::getInstance()->stop(); }

    static AppController& app() { return *AppController::getInstance(); }
    static UserPreferences& preferences() { return *UserPreferences::getInstance(); }

    static NotingSDK& installSDK() {
        SDKManager::getInstance()->setSdk(std::make_unique<NotingSDK>());
        return static_cast<NotingSDK&>(*SDKManager::getInstance()->sdk());
    }

    void launch() {
        Application::getInstance()->setDelegate(std::make_unique<AppDelegate>());
        ASSERT_TRUE(Application::getInstance()->launch({1136, 640}));
        TestWindow::keepDriverLoaded();
        settle();
    }

    void logIn(const std::string& account, const std::string& password = kPassword) {
        typeInto(scene()->find("EditBox_Username"), account);
        typeInto(scene()->find("EditBox_Password"), password);
        tapAndSettle("Button_Login");
    }

    void createRole() {
        typeInto(scene()->find("TextField_Name"), "小羽");
        tapAndSettle("Button_Create");
    }

    /// From the login screen to the home screen of an account that has no role yet.
    void playANewAccount() {
        logIn("newcomer");
        tapAndSettle(kStart);
        createRole();
    }

    /// Logs out by the home screen's button, and plays a new account to its home screen.
    void switchToANewAccount() {
        tapAndSettle("Button_Logout");
        playANewAccount();
    }

    void playToHome() {
        launch();
        logIn("advanced");
        tapAndSettle(kStart);
        ASSERT_TRUE(isShown("Home"));
    }

    void tapAndSettle(std::string_view name) {
        tap(name);
        settle();
    }

    /// Until the animations are over and every loading run has ended, or waits behind the error dialog.
    void settle() {
        playFor(0.3);
        ASSERT_TRUE(playUntil([] { return !scene()->find("LoadingView") || isShown("ConfirmDialog"); }));
    }

    static bool isShown(std::string_view name) {
        const Node* node = scene()->find(name);
        return node && node->isShown();
    }

    static std::string textOf(std::string_view name) {
        const auto* label = scene()->find<Text>(name);
        return label ? label->text() : "no such label";
    }

    bool hasToasted(const std::string& text) const { return toast() == text || hasLogged("[showMessage] " + text); }
};

}  // namespace Testing
