// LoginScene: its widgets.

#include "screens/login/LoginScene.h"

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/script/LuaManager.h"
#include "core/sdk/SDKManager.h"
#include "core/seams/Shell.h"
#include "core/services/DeviceManager.h"
#include "core/services/SoundManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "net/servers/ServerManager.h"
#include "net/updates/UpdateAppManager.h"

namespace Quillmoor {
namespace {

constexpr int kServerButtonZOrder = 1000;
constexpr int kServerListZOrder = 1;

// While this holds, the server button and the version label are still made, but kept hidden.
bool isInReview() {
    return ShenHeManager::getInstance()->isShenHe();
}

// A missing "uid" marks the first start. Once one is stored, the player's own sound settings are
// left untouched.
void switchSoundOnAtFirstStart() {
    UserPreferences* preferences = UserPreferences::getInstance();
    if (!preferences->getString("uid").empty()) return;
    preferences->setBool(SoundManager::kMusicPreference, true);
    preferences->setBool(SoundManager::kEffectPreference, true);
}

EditBox* makeAccountBox(std::string name, Vec2 position, const std::string& placeholder) {
    constexpr const char* kFont = "Heiti SC";
    auto* box = EditBox::create(Size{300, 50}, "resource/images/share/blank.png");
    box->setName(std::move(name));
    // The anchor is the middle of the left edge, so a box 300 wide and 50 high at {143, 236}
    // reaches from 143 to 443 across and from 211 to 261 in height.
    box->setAnchorPoint({0, 0.5});
    box->setPosition(position);
    box->setFont(kFont, 22);
    box->setTextColor(Colors::Black);
    box->setPlaceholderFont(kFont, 23);
    box->setPlaceholder(placeholder);
    box->setReturnKey(ReturnKey::Done);
    return box;
}

void openServerList() {
    // The list goes onto the running scene, not onto this widget; if the script yields no node,
    // nothing opens.
    Node* list = LuaManager::getInstance()->loadNodeFromFile("gui.ui.login.SelectServer");
    if (list) Stage::getInstance()->runningScene()->addChild(list, kServerListZOrder);
}

void welcomeSDKUser() {
    SDKManager::getInstance()->setEntryVisible(true);
    const UpdateAppManager* update = UpdateAppManager::getInstance();
    // Here the tip appears for any update, forced or not; startGame is the place where a forced
    // one blocks the way.
    if (update->checkUpdate()) update->showUpdateTip();
}

}  // namespace

LoginScene* LoginScene::getInstance() {
    // _instance does not own the scene; the destructor clears it. A scene made here enters itself
    // through init().
    return _instance ? _instance : create();
}

LoginScene::~LoginScene() {
    // A newer scene may have taken the place already, and its entry must survive the end of this
    // one.
    if (_instance == this) _instance = nullptr;
    Shell::get().purgeCache();
    SDKManager::getInstance()->setEntryVisible(false);
}

bool LoginScene::init() {
    if (!initWithJson("resource/login.json")) return false;
    // setupSDK may pop up the account panel, which initComponents binds, so the layout has to be
    // loaded first. _instance is set after that, so a scene whose layout failed is not handed out
    // by getInstance.
    setupSDK();
    _instance = this;
    return true;
}

// The order matters. Widgets are bound before they are used, the stored account needs the edit
// boxes, the touch handlers need the server button, and fitNarrowScreen shifts what has been
// placed by then.
void LoginScene::initComponents() {
    // Comes before the music, so that a first start finds the music preference switched on.
    switchSoundOnAtFirstStart();
    SoundManager::getInstance()->playMusic(Sound::kLoginMusic);

    bindWidgets();
    imageLoginBackground_->setVisible(false);
    imageBottomArea_->setPositionY(-33);
    buttonProfile_->setPositionX(-124);
    buttonProfile_->setVisible(Config::Function::isShowLoginPanel);
    addServerButton();
    addVersionLabel();
    addAccountBoxes();
    fillInStoredAccount();
    listenToTouches();
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();
    setupAnimation();
    // The button slides in from x -124 to 116 in half a second. On a narrow screen it has been
    // moved by 100 already and ends at 216.
    buttonProfile_->runAction(Actions::moveBy(0.5, {240, -100}));
    subscribe();

    Shell::get().logBehaviorOfNewUser("Enter LoginScene");
    // The scene is published under this name before the script runs, so the script can reach it,
    // and it finds the widgets complete.
    LuaManager::getInstance()->pushObject("[Login]Scene", this);
    LuaManager::getInstance()->executeFile("gui.ui.login.ExtraInit");
}

// The texts are node names in the login layout and have to match it exactly. Later steps use most
// of these widgets without a null check.
void LoginScene::bindWidgets() {
    buttonLogin_ = child<Button>("Button_Login");
    buttonRegister_ = child<Button>("Button_Register");
    buttonForgetPass_ = child<Button>("Button_ForgetPassword");
    buttonRememberPass_ = child<Button>("Button_RememberPassword");
    buttonProfile_ = child<Button>("Button_ZhangHao");
    buttonStartGame_ = child<Button>("Button_DengLuYouXi");
    panelSelectServer_ = child("Panel_XuanFuWuQi");
    panelStartGame_ = child("Panel_DengLuYouXi");
    textPassword_ = child<TextField>("TextField_Password");
    textUsername_ = child<TextField>("TextField_Username");
    imageLoginBackground_ = child<ImageView>("Image_2");
    imageBottomArea_ = child<ImageView>("Image_12");
    serverName_ = child<Text>("Label_FuWuQiName");
}

void LoginScene::addServerButton() {
    serverButton_ = ImageView::create(findResource(ResourceKind::OtherPicture, "other/login/Login_01.png"));
    serverButton_->setName("Button_Server");
    serverButton_->setTouchEnabled(true);
    serverButton_->setPosition({145, 595});
    serverButton_->setVisible(!isInReview());
    addChild(serverButton_, kServerButtonZOrder);

    // The icon is optional: without its picture the button still works and shows the server name.
    if (Sprite* icon = Sprite::create(findResource(ResourceKind::OtherPicture, "other/login/FuWuQiTuBiao.png"))) {
        icon->setPosition({50, 65});
        icon->setScale(0.7F);
        serverButton_->addChild(icon);
    }
    // The name label becomes a child of the button, so this position counts from the button, and
    // the label moves and hides with it.
    serverName_->setPosition({90, 65});
    serverButton_->addChild(serverName_);
}

void LoginScene::addVersionLabel() {
    const std::string version = formatText("當前版本: %s(%s)", Config::Product::Version(), Config::Product::Revision());
    Text* label = Text::create(version, "", 25.0F);
    label->setName("Label_Version");
    label->setColor(Colors::Green);
    label->setAlignment(TextAlignment::Right);
    // The label's width depends on its text, so x is worked out after creation. On a stage 1136
    // wide, a label of 300 gets x 636.
    label->setPosition({Stage::getInstance()->visibleSize().width - label->getContentSize().width - 200, 16});
    label->setVisible(!isInReview());
    addChild(label);
}

void LoginScene::addAccountBoxes() {
    // The layout's text fields give way to edit boxes but stay reachable through their getters.
    // The boxes are children of the account panel, so they show and hide with it.
    textUsername_->setVisible(false);
    textPassword_->setVisible(false);
    textPassword_->setPassword(true);

    usernameBox_ = makeAccountBox("EditBox_Username", {143, 236}, "點擊輸入用戶名");
    passwordBox_ = makeAccountBox("EditBox_Password", {143, 165}, "點擊輸入密碼");
    passwordBox_->setPassword(true);
    imageLoginBackground_->addChild(usernameBox_);
    imageLoginBackground_->addChild(passwordBox_);
}

void LoginScene::fillInStoredAccount() {
    const UserPreferences* preferences = UserPreferences::getInstance();
    const std::string username = preferences->getString("username");
    // Both a stored username and a shared "staticUrl" are needed; if either is empty, the boxes
    // stay blank.
    if (username.empty() || preferences->getSharedString("staticUrl").empty()) return;

    const std::string password = preferences->getString("password");
    // Field and box get the same text here. What the player types afterwards goes into the boxes,
    // and those are what submitAccount reads.
    textUsername_->setText(username);
    usernameBox_->setText(username);
    textPassword_->setText(password);
    passwordBox_->setText(password);
}

// The handlers capture a bare this, so they must not outlive the scene.
void LoginScene::listenToTouches() {
    buttonLogin_->onTap([this] { submitAccount(); });
    // This button opens a video ad, not an account page.
    buttonProfile_->onTap([] { Shell::get().showVideoAd(); });
    panelStartGame_->addTouchEventListener([this](Widget* /*sender*/, TouchPhase phase) {
        // The touch lands on the panel, so the button is lit by hand; startGame puts the highlight
        // out again.
        if (phase == TouchPhase::Began) buttonStartGame_->setHighlighted(true);
        if (phase == TouchPhase::Ended) startWithStoredAccount();
    });
    buttonStartGame_->onTap([this] { startWithStoredAccount(); });
    serverButton_->onTap(openServerList);
}

// These shifts are relative and add up, so call this once, after the widgets are placed. The scene
// moves by -100 and carries its children along: the server button ends at 145 + 80 - 100 = 125,
// while the profile button's +100 cancels the shift across.
void LoginScene::fitNarrowScreen() {
    serverButton_->moveBy({80, 0});
    moveBy({-100, 0});
    buttonProfile_->moveBy({100, -100});
    imageLoginBackground_->moveBy({20, 0});
}

// The server's name arrives as an id in a notification; until then the label keeps the layout's
// text.
void LoginScene::subscribe() {
    ObserverManager::addObserverString(ServerManager::kUpdateServerName, this,
                                       [this](const std::string& serverId) { showServerName(serverId); });
    ObserverManager::addObserver("SDKLoginSuccess", this, welcomeSDKUser);
}

void LoginScene::showServerName(const std::string& serverId) {
    // An unknown id leaves the name shown before.
    if (const ServerModel* server = ServerManager::getInstance()->getServer(serverId)) {
        serverName_->setText(server->name());
    }
}

}  // namespace Quillmoor
