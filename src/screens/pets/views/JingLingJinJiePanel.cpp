/*
 * Fills the star-up view for one pet: the preview, the item costs, the pet cost and the button's
 * glow. updateViewWithPet forgets the chosen pet, takes showNextStep or showLastStar, and ends in
 * updatePetCost, which puts the item costs in the first slots and the pet cost after them. The
 * picker's message enters at updatePetCost with an id, so a new choice redraws the costs but not
 * the preview. Both paths share currentPet_ and selectedPetId_, and both need the slots that
 * initComponents binds.
 */
#include "screens/pets/views/JingLingJinJiePanel.h"

#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PetCondition.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/info/PetInfoUIHelper.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JingLing_JinJie.json";
constexpr const char* kCostSlotPrefix = "Panel_SuoXuWuPin_";
constexpr const char* kArrowPrefix = "Image_ShengJiJianTou_";

constexpr const char* kGuideStep = "1003";
constexpr int kGuideZOrder = 100;
constexpr double kGuideDelay = 0.2;
constexpr const char* kGuideKey = "guide1003";

constexpr const char* kFullStarsTip = "精灵已达到满星";
/// A pet that has every star stands alone, this far right of where it stands beside its preview.
constexpr float kAloneShift = 120;
/// The halo lies a little to the upper right of the button.
constexpr Vec2 kHaloOffset{5, 3};
constexpr float kNarrowShift = 88;

constexpr float kCostScale = 0.8F;
constexpr const char* kChangeHint = "pet/SelectPet/DianJiGengHuan.png";
constexpr Vec2 kChangeHintPosition{40, 40};
constexpr int kChangeHintZOrder = 1;

// The rules of a pet cost that name no species of their own.
constexpr std::string_view kAnyPet = "0";
constexpr std::string_view kSameRace = "9999";
constexpr std::string_view kFodderRace = "9998";

constexpr const char* kRaceDialog = "gui.ui.dialogs.RaceInfoDialog";
constexpr const char* kPicker = "gui/ui/share/SelectPet.lua";
/// Where the picker finds the pets that it offers.
constexpr const char* kPickerPets = "PetList";
/// The picker's first argument: it picks for a star-up.
constexpr int kPickForStarUp = 1;

std::string numbered(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// Null covers four cases: no row for the pet, no cost list, an empty list, or a first condition of
// another type. Conditions after the first are not looked at.
PetCondition* firstPetCost(const PetModel& pet) {
    const PetAdvanceModel* row = pet.petAdvanceModel();
    const ConditionList* costs = row ? row->conditionPetCost() : nullptr;
    if (!costs || costs->conditions().empty()) return nullptr;
    return dynamic_cast<PetCondition*>(costs->conditions().front().get());
}

void addToRunningScene(Node* node) {
    if (Node* scene = Stage::getInstance()->runningScene()) scene->addChild(node);
}

}  // namespace

bool JingLingJinJiePanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void JingLingJinJiePanel::initComponents() {
    selectedPetId_.clear();
    buttonJinJie_ = child<Button>("Button_JinJie");
    for (int slot = 0; slot < kCostSlots; ++slot) {
        panelsSuoXuWuPin_.emplace_back(child(numbered(kCostSlotPrefix, slot)));
    }
    emptyCostSlots();
    // The arrows must be numbered from 0 without a gap: with names ending in 0, 1 and 2 the loop
    // keeps three and stops at 3, and an arrow numbered 4 would not be reached.
    for (int index = 0;; ++index) {
        auto* arrow = root()->find<ImageView>(numbered(kArrowPrefix, index));
        if (!arrow) break;
        imagesJianTou_.emplace_back(arrow);
    }
    // Read once, before a refresh can move the panel. Both showNextStep and showLastStar place the
    // panel from this value.
    originLeftPosition_ = child("Panel_Left")->position();

    subscribe();
    // placeGuideStep needs a parent and a grandparent, which the view need not have while it is
    // still being built, hence the delay. Without them it places nothing.
    scheduleOnce(kGuideKey, kGuideDelay, [this] { placeGuideStep(); });
    jinJieButtonEffect();
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({kNarrowShift, 0});
}

void JingLingJinJiePanel::subscribe() {
    ObserverManager::addObserverString(kPetChosen, this, [this](const std::string& petId) {
        // Stored here as well, because updatePetCost returns before storing it when the pet has no
        // next step. Before the first refresh currentPet_ is null, and that call then only empties
        // the slots.
        selectedPetId_ = petId;
        updatePetCost(currentPet_, petId);
    });
    ObserverManager::addObserver(GuideManager::messageKey(), this,
                                 [this] { scheduleOnce(kGuideKey, kGuideDelay, [this] { placeGuideStep(); }); });
}

void JingLingJinJiePanel::placeGuideStep() {
    Node* parent = this->parent();
    if (Node* grandparent = parent ? parent->parent() : nullptr) {
        GuideHelper::getInstance()->setGuide(buttonJinJie_, kGuideStep, grandparent, kGuideZOrder);
    }
}

void JingLingJinJiePanel::jinJieButtonEffect() {
    glow_.build(*this, buttonJinJie_, buttonJinJie_->parent(), kHaloOffset);
}

void JingLingJinJiePanel::setJinJieButtonEffectState(bool on) {
    glow_.setVisible(on);
}

Node* JingLingJinJiePanel::composeButtonEffect() const {
    return glow_.halo();
}

Node* JingLingJinJiePanel::composeButtonFrameEffect() const {
    return glow_.frame();
}

void JingLingJinJiePanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

// Accepts null. A true answer also promises a non-null petAdvanceModel(), which isAffordable and
// showItemCosts use without a check of their own.
bool JingLingJinJiePanel::hasNextStep(const PetModel* pet) {
    return pet && pet->stair() < PetModel::kMaxStair && pet->petAdvanceModel();
}

// Call it only after hasNextStep has said yes. A missing or empty pet cost counts as met, and of
// several pet costs only the first is tested, the same one that firstPetCost picks for display.
bool JingLingJinJiePanel::isAffordable(const PetModel& pet) {
    const PetAdvanceModel* row = pet.petAdvanceModel();
    const ConditionList* petCosts = row->conditionPetCost();
    const bool petCostMet = !petCosts || petCosts->conditions().empty() || petCosts->conditions().front()->check();
    return petCostMet && ConditionList::passes(row->conditionCost());
}

void JingLingJinJiePanel::updateViewWithPet(PetModel* pet) {
    if (!pet) return;
    PetModel* next = pet->getNextStairPet();
    set_currentPet(pet);
    selectedPetId_.clear();
    // Both are needed: the preview pet for the right side, and the table row for the costs.
    if (next && hasNextStep(pet)) {
        showNextStep(pet, next);
    } else {
        showLastStar(pet);
    }
    // Runs for both branches. It clears the slots before it checks for a next step, so the costs
    // of the pet shown before do not stay on a pet that has none.
    updatePetCost(pet, "");
}

void JingLingJinJiePanel::showNextStep(PetModel* pet, PetModel* next) {
    child("Panel_SuoXuWuPing")->setVisible(true);
    child("Panel_Right")->setVisible(true);
    child("Label_Tip")->setVisible(false);
    child("Panel_Left")->setPosition(originLeftPosition_);
    const bool affordable = isAffordable(*pet);
    buttonJinJie_->setBright(affordable);
    setJinJieButtonEffectState(affordable);
    PetInfoUIHelper::getInstance()->updateViewWithTwoPet(this, pet, next, PetInfoScene::StarUp);
}

/// A pet that can take no further star: at the last one it stands alone; a step that the table lacks is no step.
void JingLingJinJiePanel::showLastStar(PetModel* pet) {
    buttonJinJie_->setBright(false);
    setJinJieButtonEffectState(false);
    // Below the last star but without a row, the cost and right panels stay up with the same pet
    // on both sides and no costs, and the tip stays hidden.
    const bool hasAllStars = pet->stair() >= PetModel::kMaxStair;
    child("Panel_SuoXuWuPing")->setVisible(!hasAllStars);
    child("Panel_Right")->setVisible(!hasAllStars);
    auto* tip = child<Text>("Label_Tip");
    tip->setVisible(hasAllStars);
    if (hasAllStars) tip->setText(kFullStarsTip);
    // Added to the stored origin, not to the present position: two refreshes in a row leave the
    // panel 120 to the right, not 240.
    child("Panel_Left")->setPosition(originLeftPosition_ + Vec2{hasAllStars ? kAloneShift : 0, 0});
    PetInfoUIHelper::getInstance()->updateViewWithTwoPet(this, pet, pet, PetInfoScene::StarUp);
}

void JingLingJinJiePanel::emptyCostSlots() {
    // Emptied and hidden together; a slot shows again only once an icon or a tile has been put in
    // it.
    for (Widget* slot : panelsSuoXuWuPin_) {
        slot->removeAllChildren();
        slot->setVisible(false);
    }
}

void JingLingJinJiePanel::updatePetCost(PetModel* pet, const std::string& selectedId) {
    set_currentPet(pet);
    emptyCostSlots();
    if (!hasNextStep(pet)) return;
    if (!selectedId.empty()) selectedPetId_ = selectedId;
    const int slot = showItemCosts(*pet);
    // Passes the argument and not selectedPetId_, so that showPetCost can tell a pick from a plain
    // refresh. With candidates A and B, an empty id selects A, while a message with B's id keeps
    // B.
    if (PetCondition* condition = firstPetCost(*pet)) showPetCost(*pet, *condition, slot, selectedId);
}

// The slot is counted before the icon is fetched, so a condition without one still uses up its
// place. Item, level, item puts icons in slots 0 and 2 and answers 3, which leaves the last slot
// to the pet cost; four conditions answer 4 and leave it none.
int JingLingJinJiePanel::showItemCosts(const PetModel& pet) {
    const ConditionList* costs = pet.petAdvanceModel()->conditionCost();
    int slot = 0;
    if (!costs) return slot;
    for (BasicCondition* condition : costs->conditions()) {
        if (slot == kCostSlots) break;
        Widget* holder = panelsSuoXuWuPin_[slot++];
        // A condition without a picture, such as a level, leaves its place empty.
        Node* icon = condition->getIconNode();
        if (!icon) continue;
        icon->setAnchorPoint({0, 0});
        icon->setPosition({0, 0});
        icon->setScale(kCostScale);
        holder->addChild(icon);
        holder->setVisible(true);
    }
    return slot;
}

void JingLingJinJiePanel::showPetCost(PetModel& pet, PetCondition& condition, int slot, const std::string& selectedId) {
    // The condition gets its pet before getCandidates() and check() are called on it below.
    condition.setParam("pet", &pet);
    const RetainedVector<PetModel> candidates = condition.getCandidates();
    if (selectedId.empty() && !candidates.empty()) selectedPetId_ = candidates.front()->id();
    // The choice stands even when the costs before it took every slot.
    if (slot >= kCostSlots) return;

    JingLingTouXiangPanel* tile = JingLingTouXiangPanel::create(JingLingTouXiangType::Cost);
    if (!tile) return;
    tile->setAnchorPoint({0, 0});
    tile->setPosition({0, 0});
    // The wanted species is drawn first, so the tile has a picture even when no pet is chosen or
    // the bag does not find the chosen one. Otherwise the pet itself replaces it.
    tile->updateWithData(findRow<RaceModel>(wantedRaceId(pet, condition)));
    tile->setCountVisible(false);
    const PetBagModel* bag = currentPetBag();
    if (PetModel* chosen = bag && !selectedPetId_.empty() ? bag->getPetById(selectedPetId_) : nullptr) {
        tile->updateWithData(chosen);
    }
    const bool isMet = condition.check();
    if (!isMet) {
        tile->setJieShu(condition.minStair());
        tile->setBright(false);
    }
    tile->setScale(kCostScale);
    // The view owns the slot, the slot the tile, and the tile this callback, so a strong pointer
    // to the view would close a cycle and keep it alive. The pet and the condition are retained,
    // as the tap comes long after this call has returned.
    tile->onTap([view = Weak{this}, owner = Retained<PetModel>{&pet}, cost = Retained<PetCondition>{&condition}] {
        if (view) view->onPetCostTapped(owner, cost);
    });

    Widget* holder = panelsSuoXuWuPin_[slot];
    holder->addChild(tile);
    holder->setVisible(true);
    if (isMet) {
        ImageView* hint = ImageView::create(findResource(ResourceKind::OtherPicture, kChangeHint));
        hint->setPosition(kChangeHintPosition);
        holder->addChild(hint, kChangeHintZOrder);
    }
}

// Turns the cost's petId into the species to show: "9998" gives the advancePetCost of the pet's
// race, or an empty id if it has no race; "0" and "9999" give the pet's own raceId; any other
// value is already the id.
std::string JingLingJinJiePanel::wantedRaceId(const PetModel& pet, const PetCondition& condition) {
    if (condition.petId() == kFodderRace) return pet.race() ? pet.race()->advancePetCost() : "";
    if (condition.petId() == kAnyPet || condition.petId() == kSameRace) return pet.raceId();
    return condition.petId();
}

void JingLingJinJiePanel::onPetCostTapped(PetModel* pet, PetCondition* condition) {
    LuaManager* scripts = LuaManager::getInstance();
    // Asked again at the tap, since the bag may have changed since the tile was drawn. With no
    // candidate, the tap opens the dialog about the wanted species instead of a picker with
    // nothing in it.
    const RetainedVector<PetModel> candidates = condition->getCandidates();
    if (candidates.empty()) {
        addToRunningScene(scripts->loadNodeFromFile(kRaceDialog, {wantedRaceId(*pet, *condition)}));
        return;
    }
    // The list has to be in place before the script that reads it is loaded. The pick comes back
    // as kPetChosen, handled in subscribe.
    scripts->pushObject(kPickerPets, ObjectVector::create(candidates));
    addToRunningScene(scripts->loadNodeFromFile(kPicker, {kPickForStarUp, condition->minStair(), selectedPetId_}));
}

void JingLingJinJiePanel::playJumpAction() {
    ViewEffects::hop(root()->find("Image_ShuXingXinXi"));
}

}  // namespace Quillmoor
