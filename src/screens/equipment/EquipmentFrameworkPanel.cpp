// EquipmentFrameworkPanel: opening the screen, the tabs with their locks and guide steps, the back button, and what
// the scripts and the list tell the screen.

#include "screens/equipment/EquipmentFrameworkPanel.h"

#include "core/script/LuaManager.h"
#include "core/seams/Shell.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/FeatureLock.h"
#include "screens/equipment/EquipmentDiBanPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"
#include "screens/equipment/ZhuangBeiGengHuanPanel.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"

namespace Quillmoor {
namespace {

using View = EquipmentInfoUIHelper::View;

constexpr const char* kLayout = "equipment.json";
constexpr const char* kBarHolder = "Widget_DiBan";
constexpr const char* kListHolder = "Widget_LieBiao";
/// Over everything else on the screen.
constexpr int kPopupZOrder = 10000;

constexpr FeatureLock kLock{"該功能將在%d級後解鎖！", "UIInfoModel <%s> 创建失败！！！"};

// Guide steps
constexpr const char* kUpgradeTabStep = "1202";
constexpr const char* kAdvanceTabStep = "1902";
constexpr const char* kRefineTabStep = "3802";
constexpr int kGuideZOrder = 100;

// What the scripts of the views post once they have changed a piece, and where they leave it.
constexpr const char* kUpgraded = "equipmentUpgrade";
constexpr const char* kUpgradedKey = "[upgrade]EquipmentModel";
constexpr const char* kAdvanced = "equipmentAdvance";
constexpr const char* kAdvancedKey = "[advance]EquipmentModel";
constexpr const char* kRefined = "equipmentXiLian";
constexpr const char* kRefinedKey = "[XiLi]EquipmentModel";
/// The compose view made a piece, which costs wealth and may use up fragments.
constexpr const char* kComposed = "heChengUpDate";

/// The first child of that node of the scene, which a panel takes over. Null, after a log line, when there is none.
Node* treeUnder(const UIScene& screen, const char* holderName) {
    const Node* holder = screen.getChildByName(holderName);
    if (!holder || holder->children().empty()) {
        logLine("[Error][EquipmentFrameworkPanel] Layout lacks \"%s\"", holderName);
        return nullptr;
    }
    return holder->children().front();
}

GuideHelper& guide() {
    return *GuideHelper::getInstance();
}

}  // namespace

EquipmentFrameworkPanel::~EquipmentFrameworkPanel() = default;

bool EquipmentFrameworkPanel::init(int view) {
    initialView_ = view;
    currentView_ = view;
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void EquipmentFrameworkPanel::initComponents() {
    currentView_ = initialView_;
    nodeMianBan_ = child<Node>("Node_MianBan");
    nodeSprite_ = child<Node>("Node_Sprite");
    popupLayer_ = Node::create();
    addChild(popupLayer_, kPopupZOrder);
    buildBars();
    showFirstPosition();
    subscribe();
}

void EquipmentFrameworkPanel::buildBars() {
    Node* barTree = treeUnder(*this, kBarHolder);
    panelDiBan_ = EquipmentDiBanPanel::create();
    if (!barTree || !panelDiBan_->initWithWidget(barTree)) {
        // A bar of stand-ins keeps every button reachable, so that the screen still opens and closes.
        panelDiBan_->initWithWidget(Widget::create());
    }
    for (int view = View::Information; view <= View::Compose; ++view) {
        setButtonBright(EquipmentInfoUIHelper::viewInfo(view)->featureId, panelDiBan_->buttonOf(view));
    }
    wireTabs();
    placeGuides();
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuides(); });

    panelZhuangBeiLieBiao_ = ZhuangBeiLieBiaoPanel::create();
    // The list asks the screen for its view as it builds its dots.
    panelZhuangBeiLieBiao_->setRootNode(this);
    Node* listTree = treeUnder(*this, kListHolder);
    if (!listTree || !panelZhuangBeiLieBiao_->initWithWidget(listTree)) {
        panelZhuangBeiLieBiao_->initWithWidget(Widget::create());
    }
    if (Widget* spritePlace = panelZhuangBeiLieBiao_->panelSprite()) nodeSprite_ = spritePlace;
    wireSlotButtons();
}

void EquipmentFrameworkPanel::showFirstPosition() {
    const PetBagModel* bag = currentPetBag();
    int first = 1;
    for (int position = 1; position <= kPositions; ++position) {
        if (bag && bag->getByPosition(position)) {
            first = position;
            break;
        }
    }
    changePosition(first, false);
    if (!currentEquipment_) loadBody(View::Upgrade);
}

void EquipmentFrameworkPanel::placeGuides() {
    guide().setGuide(panelDiBan_->buttonQiangHua(), kUpgradeTabStep, this, kGuideZOrder);
    guide().setGuide(panelDiBan_->buttonJinJie(), kAdvanceTabStep, this, kGuideZOrder);
    guide().setGuide(panelDiBan_->buttonXiLian(), kRefineTabStep, this, kGuideZOrder);
}

void EquipmentFrameworkPanel::set_currentEquipment(EquipmentModel* piece) {
    currentEquipment_ = piece;
}

// Locks

bool EquipmentFrameworkPanel::levelLockCheck(const std::string& featureId) const {
    return kLock.refuse(featureIdOf(featureId));
}

void EquipmentFrameworkPanel::setButtonBright(const std::string& featureId, Widget* button) const {
    kLock.dimWhenClosed(featureIdOf(featureId), button);
}

// The tabs and the back button

void EquipmentFrameworkPanel::wireTabs() {
    for (int view = View::Information; view <= View::Compose; ++view) {
        panelDiBan_->buttonOf(view)->onTap([panel = Weak{this}, view] {
            if (panel) panel->onTab(view);
        });
    }
    panelDiBan_->buttonFanHui()->onTap([panel = Weak{this}] {
        if (panel) panel->onBack();
    });
}

void EquipmentFrameworkPanel::onTab(int view) {
    playSound(Sound::kConfirm);
    if (levelLockCheck(EquipmentInfoUIHelper::viewInfo(view)->featureId)) return;
    if (view == currentView_) {
        // The press took the highlight away; the body stays as it is.
        panelDiBan_->buttonOf(view)->setHighlighted(true);
        return;
    }
    changeView(view);
}

void EquipmentFrameworkPanel::onBack() {
    playSound(Sound::kBack);
    const Retained<EquipmentFrameworkPanel> keep{this};
    if (Node* scene = parent()) scene->removeFromParent();
    Shell::get().setHomeVisible(true);
}

// Notifications

void EquipmentFrameworkPanel::subscribe() {
    ObserverManager_Old& old = *ObserverManager_Old::getInstance();
    old.addObserver<std::string>(ObserverKeyEquipmentReplaced, this, [this](const std::string* pieceId) {
        onEquipmentReplaced(pieceId ? *pieceId : std::string{});
    });
    old.addObserver<PetModel>(ObserverKeyEquipmentSlotSelected, this, [this](PetModel* pet) { onSlotSelected(pet); });

    ObserverManager::addObserver(kUpgraded, this, [this] {
        onPieceChangedByScript(kUpgradedKey, false);
        panelZhuangBeiLieBiao_->updatePetRedPoint(currentPosition_);
        // An upgrade whose script left no piece has no slot to refresh.
        if (currentEquipment_) panelZhuangBeiLieBiao_->updateEquipmentRedPoint(currentEquipment_);
    });
    ObserverManager::addObserver(kAdvanced, this, [this] { onPieceChangedByScript(kAdvancedKey, true); });
    ObserverManager::addObserver(kRefined, this, [this] { onPieceChangedByScript(kRefinedKey, true); });
    ObserverManager::addObserver(kComposed, this, [this] { panelDiBan_->updateView(); });
}

void EquipmentFrameworkPanel::onEquipmentReplaced(const std::string& pieceId) {
    if (EquipmentModel* chosen = EquipmentCache::getInstance()->getById(pieceId)) set_currentEquipment(chosen);
    changePosition(currentPosition_, false);
    changeView(currentView_);
}

void EquipmentFrameworkPanel::onSlotSelected(PetModel* pet) {
    if (!pet) return;
    const Retained<PetModel> keep{pet};
    changePosition(pet->position(), false);
    const PetBagModel* bag = currentPetBag();
    panelDiBan_->updateWithPet(bag ? bag->getByPosition(pet->position()) : nullptr);
}

void EquipmentFrameworkPanel::onPieceChangedByScript(const char* registryKey, bool withSound) {
    set_currentEquipment(dynamic_cast<EquipmentModel*>(LuaManager::getInstance()->popObject(registryKey)));
    if (withSound) playSound(Sound::kEquipmentImproved);
    changePosition(currentPosition_, true);
    changeEquipment(currentEquipment_);
}

}  // namespace Quillmoor
