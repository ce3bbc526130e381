// SkillFrameworkPanel: opening the screen, making its tab panels, and the tabs with their locks, dots and guide steps.

#include "screens/skills/SkillFrameworkPanel.h"

#include "core/seams/Shell.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/FeatureLock.h"
#include "screens/common/RedDot.h"
#include "screens/skills/SkillHeChengPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"
#include "screens/skills/SkillShengJiPanel.h"
#include "screens/skills/SkillZhuJueJiNengPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "S_JiNeng.json";
constexpr const char* kBacking = "Widget_DiBan";

constexpr FeatureLock kLock{"該功能將在%d級後解鎖！", "UIInfoModel <%s> 获取失败!!!"};
// Each of the three ids serves the same three checks: dimming its tab button at opening, refusing
// a tap on it, and holding back its dot.
constexpr const char* kDetailsFeature = "701";
constexpr const char* kComposeFeature = "702";
constexpr const char* kTrainerFeature = "703";

/// The compose tab's filter that shows every faction.
constexpr const char* kAllFactions = "ALL";

/// The title of a tab button that is not chosen.
constexpr Color kTabTitle{2, 166, 251};

// Guide steps
constexpr const char* kTrainerTabStep = "1503";
constexpr const char* kComposeTabStep = "2402";
constexpr int kGuideZOrder = 100;

// The tabs' dots
constexpr int kDotZOrder = 1;
constexpr RedDot kComposeDot{30001, {200, 52}, kDotZOrder};
constexpr RedDot kTrainerDot{30001, {220, 52}, kDotZOrder};
constexpr RedDot kUpgradeDot{30021, {220, 52}, kDotZOrder};

// Narrow screens fit the backing into less room.
constexpr const char* kBackdrop = "Image_17";
constexpr float kNarrowBackdropScale = 0.95F;
constexpr Vec2 kNarrowBackdropShift{30, 3};
constexpr Vec2 kNarrowBackShift{30, 0};

/// A tab's dot changes nothing while the tab is closed; a tab that the table lacks counts as open.
bool isClosed(const char* featureId) {
    const UIInfoModel* row = UIInfoModel::find(featureIdOf(featureId));
    return row && !row->checkUserLevel();
}

GuideHelper& guide() {
    return *GuideHelper::getInstance();
}

// Does nothing for a panel that has not been made yet, so callers can hide the others without
// asking which exist. A hidden panel stays in its holder, and makeOrKeep hands it back on the next
// visit.
template <class Panel>
void setShown(const Retained<Panel>& panel, bool shown) {
    if (Node* node = panel ? panel->node() : nullptr) node->setVisible(shown);
}

/// The tab panel, made in the holder when there is none or when it is to be made anew. Null when it cannot be made.
template <class Panel>
Panel* makeOrKeep(Retained<Panel>& panel, Node* holder, bool rebuild) {
    if (panel && !rebuild) return panel;
    // The old view leaves the holder before the reference to it is overwritten; otherwise it would
    // stay there beside the new one. If the new panel then cannot be made, the member ends up null
    // and the holder without either.
    if (Node* old = panel ? panel->node() : nullptr) old->removeFromParent();
    panel = Panel::create();
    if (panel && holder) holder->addChild(panel->node());
    return panel;
}

}  // namespace

// Defined here because the header just forward-declares the panels and models that the Retained
// members hold, while the includes above make them complete where the members are destroyed.
SkillFrameworkPanel::~SkillFrameworkPanel() = default;

// The tab is stored before the layout is loaded because initComponents depends on it: showFirstPet
// skips the pet for tab 4, and updateWithPet picks the panels by it.
bool SkillFrameworkPanel::init(int tab) {
    tab_ = tab;
    composeBusy_ = false;
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void SkillFrameworkPanel::initComponents() {
    // Must come first: the dimming, the guides, the first pet's tab and the tap handlers all use
    // the buttons found here.
    findWidgets();
    setButtonBright(kDetailsFeature, buttonXiangXiXinXi_);
    setButtonBright(kComposeFeature, buttonHeCheng_);
    setButtonBright(kTrainerFeature, buttonZhuJueJiNeng_);
    placeGuides();
    // The guides are placed once at opening and again on each message of the guide manager, so
    // they follow the guide while the screen stays open.
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuides(); });
    // The chip comes before the pet: opened on the compose tab, the pet shows that tab, which starts on the chip.
    chooseFirstSkillChip();
    showFirstPet();
    wireButtons();
    subscribe();
    // The dots of the other two tabs are set in wireButtons.
    updateUpgradeRedPoint();
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();
}

void SkillFrameworkPanel::findWidgets() {
    widgetDiBan_ = getChildWidgetByName(kBacking);
    if (!widgetDiBan_) {
        // A layout without the backing is logged and gets an empty widget instead, so that the
        // calls to root() below and in fitNarrowScreen have an object to work on.
        logLine("[Error][SkillFrameworkPanel] Layout lacks \"%s\"", kBacking);
        widgetDiBan_ = UIWidget::create();
    }
    // Null is tolerated for these three: makeOrKeep then makes a panel without attaching it, and
    // askToForget returns without a dialog.
    nodeLeft_ = child<Node>("Node_Left");
    nodeRight_ = child<Node>("Node_Right");
    nodeDialog_ = child<Node>("Node_Dialog");
    Node* backing = widgetDiBan_->root();
    buttonFanHui_ = requireChild<Button>(backing, "Button_FanHui");
    buttonXiangXiXinXi_ = requireChild<Button>(backing, "Button_XiangXiXinXi");
    buttonHeCheng_ = requireChild<Button>(backing, "Button_HeCheng");
    buttonZhuJueJiNeng_ = requireChild<Button>(backing, "Button_XunLianShiJiNeng");
    // Set before the first pet chooses its tab, which then lights its own.
    buttonXiangXiXinXi_->setTitleColor(Colors::White);
    buttonHeCheng_->setTitleColor(kTabTitle);
    buttonZhuJueJiNeng_->setTitleColor(kTabTitle);
}

void SkillFrameworkPanel::placeGuides() {
    guide().setGuide(buttonZhuJueJiNeng_, kTrainerTabStep, this, kGuideZOrder);
    guide().setGuide(buttonHeCheng_, kComposeTabStep, this, kGuideZOrder);
}

// With no chips owned, or a first item whose template is not a SkillChipModel, the current chip is
// null, and the compose tab is opened with that null.
void SkillFrameworkPanel::chooseFirstSkillChip() {
    const RetainedVector<ItemModel> chips = ItemManager::getInstance()->getSortedSkillChipList();
    if (!chips.empty()) set_currentSkillChip(dynamic_cast<SkillChipModel*>(chips.front()->itemTemplate()));
}

// A missing bag counts as an empty one. With no pets, or on tab 4, updateWithPet is not called: no
// tab panel is made, and the screen waits for a tab tap or a notification.
void SkillFrameworkPanel::showFirstPet() {
    const PetBagModel* bag = currentPetBag();
    const RetainedVector<PetModel> pets = bag ? bag->sortedPetList() : RetainedVector<PetModel>{};
    if (!pets.empty() && tab_ != NoPet) updateWithPet(pets.front());
}

// Meant to run once per opening, since both shifts are relative and a second call would move the
// backdrop and the back button again.
void SkillFrameworkPanel::fitNarrowScreen() {
    if (auto* backdrop = widgetDiBan_->root() ? widgetDiBan_->root()->find(kBackdrop) : nullptr) {
        backdrop->setScale(kNarrowBackdropScale);
        backdrop->moveBy(kNarrowBackdropShift);
    }
    buttonFanHui_->moveBy(kNarrowBackShift);
}

// Null is allowed and clears the choice: onSkillUpgraded passes it when the pet holds neither the
// upgraded id nor a skill in the same slot.
void SkillFrameworkPanel::set_currentSkill(SkillModel* skill) {
    currentSkill_ = skill;
}

void SkillFrameworkPanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

void SkillFrameworkPanel::set_currentSkillChip(SkillChipModel* chip) {
    currentSkillChip_ = chip;
}

// Held weakly, so setting it does not keep the node alive.
void SkillFrameworkPanel::set_rootNode(Node* node) {
    rootNode_ = node;
}

// Showing a pet and the tab panels

void SkillFrameworkPanel::updateWithPet(PetModel* pet) {
    if (!pet) return;
    // Holds the pet to the end of the call, even if the caller's list or currentPet_ lets go of it
    // while the panels are being filled.
    const Retained<PetModel> keep{pet};
    set_currentPet(pet);
    if (SkillModel* first = pet->getFirstSkill()) set_currentSkill(first);
    Button* chosen = buttonXiangXiXinXi_;
    // Tab 2 fills the left holder with the compose panel and tab 3 the right one with the trainer
    // panel. Any other value, such as 1, needs both holders: the upgrade side and the skill list.
    switch (tab_) {
        case Compose:
            initPanelHeCheng(false, kAllFactions);
            chosen = buttonHeCheng_;
            break;
        case Trainer:
            initPanelZhuJueJiNeng(false);
            chosen = buttonZhuJueJiNeng_;
            break;
        default:
            initPanelShengJi(false, true);
            initPanelJiNengLieBiao(false);
            break;
    }
    tabSelected(chosen);
}

// Hides just the compose panel, which shares the left holder. The right side belongs to
// initPanelShengJi, so the details tab is complete only after both calls. For a pet without skills
// the list is shown but not refilled.
void SkillFrameworkPanel::initPanelJiNengLieBiao(bool rebuild) {
    SkillLieBiaoPanel* list = makeOrKeep(jiNengLieBiaoPanel_, nodeLeft_, rebuild);
    setShown(jiNengLieBiaoPanel_, true);
    setShown(heChengPanel_, false);
    const SkillModel* first = currentPet_ ? currentPet_->getFirstSkill() : nullptr;
    if (list && first) list->updateViewWithPet(currentPet_, first->id(), false);
}

void SkillFrameworkPanel::initPanelShengJi(bool rebuild, bool animate) {
    SkillShengJiPanel* upgrade = makeOrKeep(shengJiPanel_, nodeRight_, rebuild);
    setShown(shengJiPanel_, true);
    setShown(zhuJueJiNengPanel_, false);
    if (upgrade) upgrade->updateViewWithData(currentPet_, currentSkill_, true, animate);
}

// Unlike the two halves of the details tab, this hides all three other panels, on both sides, so a
// single call switches the whole screen.
void SkillFrameworkPanel::initPanelHeCheng(bool rebuild, const std::string& faction) {
    SkillHeChengPanel* compose = makeOrKeep(heChengPanel_, nodeLeft_, rebuild);
    setShown(heChengPanel_, true);
    setShown(jiNengLieBiaoPanel_, false);
    setShown(shengJiPanel_, false);
    setShown(zhuJueJiNengPanel_, false);
    if (!compose) return;
    // When another chip is selected later, onSkillChipSelected repeats the first of these two
    // calls but not the second.
    compose->updateViewWithSkillChip(currentSkillChip_, faction);
    compose->updateLieBiao(currentSkillChip_, faction);
}

void SkillFrameworkPanel::initPanelZhuJueJiNeng(bool rebuild) {
    SkillZhuJueJiNengPanel* trainer = makeOrKeep(zhuJueJiNengPanel_, nodeRight_, rebuild);
    setShown(zhuJueJiNengPanel_, true);
    setShown(shengJiPanel_, false);
    setShown(heChengPanel_, false);
    setShown(jiNengLieBiaoPanel_, false);
    if (trainer) trainer->updateView();
}

// All three buttons are reset before the chosen one is lit, so it does not matter which was lit
// before. Null leaves none lit.
void SkillFrameworkPanel::tabSelected(Button* button) {
    for (Button* each : {buttonXiangXiXinXi_.get(), buttonHeCheng_.get(), buttonZhuJueJiNeng_.get()}) {
        each->setHighlighted(false);
        each->setTitleColor(kTabTitle);
    }
    if (!button) return;
    button->setHighlighted(true);
    button->setTitleColor(Colors::White);
}

void SkillFrameworkPanel::showXueXiTanBan(int index) {
    // The learn pop-up is opened by the skill list panel, so nothing happens until the details tab
    // has made that panel and a pet is chosen.
    if (!currentPet_ || !jiNengLieBiaoPanel_) return;
    jiNengLieBiaoPanel_->showXueXiTanBan(std::to_string(currentPet_->faction()), currentPet_, index);
}

// Locks and dots

void SkillFrameworkPanel::setButtonBright(const std::string& featureId, Widget* widget) const {
    kLock.dimWhenClosed(featureIdOf(featureId), widget);
}

bool SkillFrameworkPanel::mayShowWarning(const std::string& featureId) const {
    return kLock.refuse(featureIdOf(featureId));
}

void SkillFrameworkPanel::showHeChengRedPoint(bool show) {
    if (!isClosed(kComposeFeature)) kComposeDot.show(buttonHeCheng_, show);
}

void SkillFrameworkPanel::showMasterSkillRedPoint(bool show) {
    if (!isClosed(kTrainerFeature)) kTrainerDot.show(buttonZhuJueJiNeng_, show);
}

void SkillFrameworkPanel::updateUpgradeRedPoint() {
    if (isClosed(kDetailsFeature)) return;
    const UserModel* user = currentUser();
    // Without a logged-in user the dot is hidden rather than left as it was.
    kUpgradeDot.show(buttonXiangXiXinXi_, user && user->canSkillUpgrade());
}

// The buttons

void SkillFrameworkPanel::wireButtons() {
    // The button keeps a weak reference to the screen. The screen retains its buttons, so a strong
    // one would form a cycle, and a tap that arrives after the screen is gone does nothing.
    const auto onRelease = [this](Button* button, void (SkillFrameworkPanel::*action)()) {
        button->onTap([panel = Weak{this}, action] {
            if (panel) (panel.get()->*action)();
        });
    };
    onRelease(buttonFanHui_, &SkillFrameworkPanel::onBack);
    onRelease(buttonXiangXiXinXi_, &SkillFrameworkPanel::onDetailsTab);
    onRelease(buttonHeCheng_, &SkillFrameworkPanel::onComposeTab);
    onRelease(buttonZhuJueJiNeng_, &SkillFrameworkPanel::onTrainerTab);
    // One composable chip is enough for the dot, and a count of 0 hides it. afterComposeReveal
    // repeats this test once a composed chip has been used up.
    showHeChengRedPoint(ItemManager::getInstance()->canCompositeSkillChipCount() > 0);
    const UserModel* user = currentUser();
    showMasterSkillRedPoint(user && user->showMasterSkillRedPoint());
}

void SkillFrameworkPanel::onBack() {
    playSound(Sound::kBack);
    // Drops a compose reveal that is still waiting out its delay, so afterComposeReveal does not
    // run on a screen that is being closed.
    stopAllActions();
    // Removing the scene may release the last other reference to this object, so it is held until
    // the method has finished.
    const Retained<SkillFrameworkPanel> keep{this};
    if (Node* scene = parent()) scene->removeFromParent();
    Shell::get().setHomeVisible(true);
    ObserverManager_Old::getInstance()->postMessage(ObserverKeyPetInfoRefresh);
}

// The three tab handlers share one order: the lock is tested before tab_ changes, so a refused tap
// leaves the screen as it was, and a tap on the open tab sets its highlight again without
// refilling panels. Opened with tab 4, the first tap here passes both tests and makes the panels.
void SkillFrameworkPanel::onDetailsTab() {
    playSound(Sound::kConfirm);
    if (mayShowWarning(kDetailsFeature)) return;
    if (tab_ == Details) {
        buttonXiangXiXinXi_->setHighlighted(true);
        return;
    }
    tab_ = Details;
    initPanelJiNengLieBiao(false);
    initPanelShengJi(false, true);
    tabSelected(buttonXiangXiXinXi_);
}

void SkillFrameworkPanel::onComposeTab() {
    playSound(Sound::kConfirm);
    if (mayShowWarning(kComposeFeature)) return;
    if (tab_ == Compose) {
        buttonHeCheng_->setHighlighted(true);
        return;
    }
    tab_ = Compose;
    // Stored as well as passed on, because onSkillChipSelected hands this filter to the panel
    // again whenever another chip is chosen.
    selectedFaction_ = kAllFactions;
    // The compose and trainer tabs have guide steps of their own, so their handlers clear the
    // overlay before switching. The details tab has none.
    removeGuideNode();
    // Made anew on every visit, so that it starts again from the chips owned now.
    initPanelHeCheng(true, selectedFaction_);
    tabSelected(buttonHeCheng_);
}

void SkillFrameworkPanel::onTrainerTab() {
    playSound(Sound::kConfirm);
    if (mayShowWarning(kTrainerFeature)) return;
    if (tab_ == Trainer) {
        buttonZhuJueJiNeng_->setHighlighted(true);
        return;
    }
    tab_ = Trainer;
    removeGuideNode();
    // The panel is kept between visits, unlike the compose one, and is brought up to date by the
    // updateView call in initPanelZhuJueJiNeng.
    initPanelZhuJueJiNeng(false);
    tabSelected(buttonZhuJueJiNeng_);
}

void SkillFrameworkPanel::removeGuideNode() {
    // The steps of the tabs are placed on the frame itself.
    guide().removeChild(this, GuideHelper::kOverlayName);
}

}  // namespace Quillmoor
