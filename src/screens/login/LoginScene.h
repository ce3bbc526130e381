#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace Quillmoor {

/// The first screen. The player signs in through the channel's SDK or the game's own account panel, may choose a
/// server, and starts: a new player goes on to role creation, any other to the loading run.
class LoginScene : public Creatable<LoginScene, UIWidget>, public ObserverListener {
public:
    /// The scene that was made last, or a new one when that is gone.
    static LoginScene* getInstance();
    /// The stem of the logo's sprite sheet.
    static const std::string& LogoFileName();

    ~LoginScene() override;

    bool init() override;
    void initComponents() override;

    /// Leaves the signing in to the SDK, or shows the account panel.
    void setupSDK();
    /// Whether the player is signed in. If not, the SDK's login panel opens.
    bool checkSDK();
    /// What the start button does. The flag means nothing.
    void startGame(const std::string& username, const std::string& password, bool flag);
    /// Logs in if that is due or forced. Without `proceed` the player stays on this screen.
    void login(const std::string& username, const std::string& password, bool proceed, bool forceLogin);
    void exit() { removeFromParent(); }

    void setupAnimation();
    /// Shows the node with a little overshoot.
    static void PopAction(Node* image, float scale);

    Button* buttonLogin() const { return buttonLogin_; }
    /// The layout has none.
    Button* buttonQuickLogin() const { return nullptr; }
    Button* buttonRegister() const { return buttonRegister_; }
    Button* buttonForgetPass() const { return buttonForgetPass_; }
    Button* buttonRememberPass() const { return buttonRememberPass_; }
    Button* buttonProfile() const { return buttonProfile_; }
    Button* buttonStartGame() const { return buttonStartGame_; }
    Widget* panelSelectServer() const { return panelSelectServer_; }
    Widget* panelStartGame() const { return panelStartGame_; }
    TextField* textPassword() const { return textPassword_; }
    TextField* textUsername() const { return textUsername_; }
    /// The game's own account panel.
    ImageView* imageLoginBackground() const { return imageLoginBackground_; }
    ImageView* imageBottomArea() const { return imageBottomArea_; }
    Text* serverName() const { return serverName_; }

private:
    void bindWidgets();
    void addServerButton();
    void addVersionLabel();
    void addAccountBoxes();
    void fillInStoredAccount();
    void listenToTouches();
    void fitNarrowScreen();
    void subscribe();
    void showServerName(const std::string& serverId);

    void addLake();
    void addBoat();
    void addLogo();
    /// Each stays loaded for as long as this scene lives.
    void loadSheet(const std::string& name);
    void loadArmatures(const std::string& name);

    void submitAccount();
    void startWithStoredAccount();
    void afterLogin(bool proceed);
    void openRoleCreation();

    static inline LoginScene* _instance = nullptr;

    Retained<Button> buttonLogin_;
    Retained<Button> buttonRegister_;
    Retained<Button> buttonForgetPass_;
    Retained<Button> buttonRememberPass_;
    Retained<Button> buttonProfile_;
    Retained<Button> buttonStartGame_;
    Retained<Widget> panelSelectServer_;
    Retained<Widget> panelStartGame_;
    Retained<TextField> textPassword_;
    Retained<TextField> textUsername_;
    Retained<ImageView> imageLoginBackground_;
    Retained<ImageView> imageBottomArea_;
    Retained<Text> serverName_;
    Retained<ImageView> serverButton_;
    Retained<EditBox> usernameBox_;
    Retained<EditBox> passwordBox_;
};

}  // namespace Quillmoor
