// EquipmentFrameworkPanel: what the screen shows: the view's body, the chosen piece, the position's pet and its
// fighting power.

#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "screens/equipment/EquipmentDiBanPanel.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentInfoUIHelper.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"

namespace Quillmoor {
namespace {

using View = EquipmentInfoUIHelper::View;

constexpr int kSpriteZOrder = 30;
constexpr float kSpriteScale = 1.3F;

}  // namespace

void EquipmentFrameworkPanel::changeView(int view) {
    currentView_ = view;
    for (int each = View::Information; each <= View::Compose; ++each) {
        // Scripts may have taken a tab away.
        if (Button* tab = panelDiBan_->buttonOf(each)) tab->setHighlighted(false);
    }
    if (Button* tab = panelDiBan_->buttonOf(view)) {
        loadBody(view);
        tab->setHighlighted(true);
        // The compose view needs the whole screen's width; it concerns no slot.
        panelZhuangBeiLieBiao_->node()->setVisible(view != View::Compose);
    }
    changeEquipment(currentEquipment_);
    panelZhuangBeiLieBiao_->updateAllPetRedPoint();
    panelZhuangBeiLieBiao_->updateAllEquipmentRedPoint();
}

void EquipmentFrameworkPanel::loadBody(int view) {
    const EquipmentInfoUIHelper::ViewInfo* info = EquipmentInfoUIHelper::viewInfo(view);
    if (!info) return;
    LuaManager& scripts = *LuaManager::getInstance();
    // Without a piece the body finds what it was last given; the compose view takes none.
    if (view != View::Compose) scripts.pushObject(info->registryKey, currentEquipment_);
    Node* body = scripts.loadNodeFromFile(info->module);
    nodeMianBan_->removeAllChildren();
    // A script that fails leaves the place empty rather than showing another view's body under this tab.
    if (body) nodeMianBan_->addChild(body);
}

void EquipmentFrameworkPanel::changeEquipment(EquipmentModel* piece) {
    const Retained<EquipmentModel> keep{piece};
    set_currentEquipment(piece);
    panelZhuangBeiLieBiao_->updateViewWithEquipment(piece);
    panelDiBan_->updateView();
    if (const EquipmentInfoUIHelper::ViewInfo* info = EquipmentInfoUIHelper::viewInfo(currentView_)) {
        LuaManager::getInstance()->pushObject(info->registryKey, piece);
        ObserverManager::postMessage(info->notification);
    }
}

void EquipmentFrameworkPanel::changePosition(int position, bool animate) {
    const PetBagModel* bag = currentPetBag();
    PetModel* pet = bag ? bag->getByPosition(position) : nullptr;
    if (pet) {
        if (position != currentPosition_) showPet(pet);
        showFightingPower(pet->getFinalFightingPower(), animate);
    } else {
        nodeSprite_->removeAllChildren();
        petSprite_ = nullptr;
    }

    const EquipmentCache::Pieces worn = EquipmentCache::getInstance()->getByPosition(position);
    if (worn.empty()) {
        changeEquipment(nullptr);
    } else if (position != currentPosition_) {
        set_currentEquipment(worn.front());
        changeView(currentView_);
    }

    panelZhuangBeiLieBiao_->updateWithPosition(position);
    currentPosition_ = position;
    panelDiBan_->updateView();
}

void EquipmentFrameworkPanel::showPet(PetModel* pet) {
    nodeSprite_->removeAllChildren();
    petSprite_ = PetSprite::createWithModel(pet, true);
    // The pet stands in the middle of its place.
    petSprite_->setPosition({nodeSprite_->getContentSize().width / 2, 0});
    nodeSprite_->addChild(petSprite_, kSpriteZOrder);
    petSprite_->playAnimationWithEaseForever();
    petSprite_->setScale(kSpriteScale);
    petSprite_->setShadowVisible(false);
    PetFootAndBodyEffect::create()->showEffect(petSprite_, nodeSprite_);
}

void EquipmentFrameworkPanel::showFightingPower(int power, bool animate) {
    TextWidget* label = panelZhuangBeiLieBiao_->labelZhanDouLi();
    animate ? fightingPower_.rollTo(*this, label, power) : fightingPower_.show(label, power);
}

}  // namespace Quillmoor
