// PetInfoFrameworkPanel: starring a pet up, evolving it, and opening its rebirth.

#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PetCondition.h"
#include "game/social/guide/GuideHelper.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/panels/PetInfoGetCompletePetPanel.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "screens/pets/views/JingLingJinJiePanel.h"

namespace Quillmoor {
namespace {

// Raises the current pet by star-up or evolution, and opens the dialog for its rebirth. A press
// first checks the costs locally, then sends the request through the pet model; the reply handler
// applies the cost to the player's own data, changes the pet shown and refreshes its tile, the
// highlight and the red dots. Since a reply can come after the screen has closed, the callbacks
// hold the panel weakly and still apply the cost without it. A block layer covers the panel from
// the star-up request, or from the evolution reply, until the effect is over.
constexpr const char* kNoStarStones = "升星石不足";
constexpr const char* kNoMaterialPet = "沒有可以消耗的精靈";
constexpr const char* kChooseMaterialPet = "請選擇升星需要消耗的精靈";
constexpr const char* kMaterialHasMoreStars = "材料精靈的星級高于升星要求，確認消耗嗎？";
constexpr const char* kChooseBranch = "請先選擇進化方向";
constexpr const char* kSevenStarsOnly = "7星精靈才可進化";
constexpr const char* kNoEvolutionMaterials = "進化材料不足";
// The placeholder takes reBornLockNum_, the level from which rebirth is open.
constexpr const char* kReBornLocked = "精靈重生將在%d級後解瑣！";
constexpr const char* kAtWork = "精靈正在打工中,無法重生";

constexpr const char* kReBornScript = "gui.ui.pet.ReBorn";
constexpr const char* kStarUpButtonStep = "10031";
constexpr const char* kInformationTabStep = "1004";
constexpr int kGuideZOrder = 100;

/// Evolution is for pets of more stars than this.
constexpr int kStarsBelowEvolution = 6;
constexpr int kBlockLayerZOrder = 5000;
constexpr int kPopUpZOrder = 1000;

Node* runningScene() {
    return Stage::getInstance()->runningScene();
}

// A missing list of conditions counts as met, so a step without a cost is never refused here.
bool fails(const ConditionList* conditions) {
    return conditions && !conditions->check();
}

/// The server has taken the star stones of the step; the bag learns of it here.
void spendStarStones(const std::string& advanceId) {
    // An empty id, or one without a table row, spends nothing.
    const PetAdvanceModel* step = advanceId.empty() ? nullptr : findRow<PetAdvanceModel>(advanceId);
    if (step && step->conditionCost()) step->conditionCost()->execute();
}

}  // namespace

// The layer is white with an alpha of 0, so it is invisible. Whoever asks for it must remove it on
// every way out, or the panel stays covered.
Node* PetInfoFrameworkPanel::addBlockLayer() {
    TouchShield* layer = TouchShield::create(Color{255, 255, 255, 0});
    addChild(layer, kBlockLayerZOrder);
    return layer;
}

// Star-up

void PetInfoFrameworkPanel::onStarUpPressed() {
    PetModel* pet = currentPet_;
    if (!pet || !panelJingLingJinJie_) return;
    // A pet may have no step. The cost checks are then skipped, and doShengXing sends the request
    // with an empty step id for the stones.
    const PetAdvanceModel* step = pet->petAdvanceModel();
    ConditionList* petCost = step ? step->conditionPetCost() : nullptr;
    if (step && fails(step->conditionCost())) return Utils::Tavin2d::showMessage(kNoStarStones);
    if (step && fails(petCost)) return Utils::Tavin2d::showMessage(kNoMaterialPet);
    // Set by doShengXing and cleared by onStarUpReply, so a second press in between sends nothing.
    if (isAdvancing_) return logLine("進階中，請稍等");

    // A pet has to be chosen as material only when the step asks for one.
    if (petCost && !petCost->conditions().empty()) {
        const std::string& selectedId = panelJingLingJinJie_->selectedPetId();
        if (selectedId.empty()) return Utils::Tavin2d::showMessage(kChooseMaterialPet);
        const PetBagModel* bag = currentPetBag();
        const PetModel* material = bag ? bag->getPetById(selectedId) : nullptr;
        const auto* wanted = dynamic_cast<const PetCondition*>(petCost->conditions().front().get());
        // With a required minimum of 3, a material of 5 stars asks for confirmation first, and one
        // of 3 goes straight on. A material that is not in the bag, or a first condition of
        // another type, also goes on without the question.
        if (material && wanted && wanted->minStair() < material->stair()) {
            askBeforeSpendingMaterial();
        } else {
            doShengXing();
        }
    } else {
        doShengXing();
    }
    // Reached with the confirmation still open as well as after a request; the refusals above
    // return before it.
    placeGuideNowAndOnOpen(kStarUpButtonStep, [this] {
        if (panelJingLingJinJie_) {
            GuideHelper::getInstance()->setGuide(panelJingLingJinJie_->buttonJinJie(), kStarUpButtonStep, this,
                                                 kGuideZOrder);
        }
    });
}

void PetInfoFrameworkPanel::askBeforeSpendingMaterial() {
    TongYongQueRenKuang* dialog =
        TongYongQueRenKuang::createWithCallbacks(QueRenKuangType::Standard, [panel = Weak{this}] {
            if (panel) panel->doShengXing();
        });
    if (!dialog) return;
    dialog->setText(kMaterialHasMoreStars);
    if (DeviceManager::getInstance()->isNarrowScreen()) dialog->node()->moveBy({-DeviceManager::kNarrowSceneShift, 0});
    runningScene()->addChild(dialog->node());
}

void PetInfoFrameworkPanel::doShengXing() {
    PetModel* pet = currentPet_;
    // Tested again because the call may come from the dialog, some time after the press.
    if (!pet || !panelJingLingJinJie_) return;
    // The callback keeps its own hold on the layer, so it can be removed whenever the reply comes.
    const Retained<Node> blockLayer = addBlockLayer();
    isAdvancing_ = true;
    playSound(Sound::kButton);
    // Noted before the request: once the pet has advanced, its model may name the next step, and
    // the wrong stones would be spent.
    const std::string advanceId = pet->petAdvanceModel() ? pet->petAdvanceModel()->id() : "";
    pet->advance(panelJingLingJinJie_->selectedPetId(),
                 [panel = Weak{this}, blockLayer, advanceId](PetModel* advanced, const std::string& message) {
                     if (panel) {
                         panel->onStarUpReply(advanced, message, blockLayer, advanceId);
                     } else {
                         // The stones are gone on the server even when the screen closed before the reply.
                         if (advanced) spendStarStones(advanceId);
                         blockLayer->removeFromParent();
                     }
                 });
}

void PetInfoFrameworkPanel::onStarUpReply(PetModel* pet, const std::string& message, Node* blockLayer,
                                          const std::string& advanceId) {
    // Cleared before the outcome is looked at, so that a failed attempt can be repeated.
    isAdvancing_ = false;
    // A null pet means the request failed; the message then holds the text for the player, and no
    // stones are spent.
    if (!pet) {
        blockLayer->removeFromParent();
        logLine("pet advance failed.");
        Utils::Tavin2d::showMessage(message);
        return;
    }
    playSound(Sound::kStarUp);
    // Comes before the dots are refreshed below, so that they are judged by what is left in the
    // bag.
    spendStarStones(advanceId);
    // From here the effect is responsible for the layer and removes it when it finishes.
    initAdvanceEffect(blockLayer);
    petAdvanceSuccess(pet);
    if (panelDiBan_) panelDiBan_->updateDiBanRedPoint();
    updateAllPetIconRedPoint();
    placeGuideNowAndOnOpen(kInformationTabStep, [this] {
        if (panelDiBan_) {
            GuideHelper::getInstance()->setGuide(panelDiBan_->buttonXiangXiXinXi(), kInformationTabStep, this,
                                                 kGuideZOrder);
        }
    });
}

void PetInfoFrameworkPanel::initAdvanceEffect(Node* blockLayer) {
    // The back button finds running effects by node name, and "advanceSuccess" is in its
    // kEffectNames; a new name has to be changed there too.
    playRaisingEffect("images/pet/GetPet/RisingStarSuccess.png", "advanceSuccess", "",
                      [panel = Weak{this}, blockLayer = Retained{blockLayer}] {
                          // The layer goes first and without asking for the panel, so it is lifted
                          // even if the panel has closed.
                          if (blockLayer) blockLayer->removeFromParent();
                          if (panel) panel->showStarUpResult();
                      });
}

void PetInfoFrameworkPanel::showStarUpResult() {
    PetInfoGetCompletePetPanel* result = PetInfoGetCompletePetPanel::create();
    if (!result || !currentPet_) return;
    // Shows currentPet_ as it is when the effect ends, which petAdvanceSuccess has already set to
    // the advanced pet.
    result->addPetBasciThing(currentPet_);
    Node* scene = rootNode() ? rootNode() : runningScene();
    scene->addChild(result->node(), kPopUpZOrder);
}

void PetInfoFrameworkPanel::petAdvanceSuccess(PetModel* pet) {
    if (panelJingLingJinJie_) playArrowGlows(panelJingLingJinJie_->imagesJianTou());
    changePet(pet, false, false);
    // Read again after changePet, which decides what the current pet is; the tile and the
    // highlight follow that one.
    if (!currentPet_) return;
    updateSingleIconInLieBiao(currentPet_);
    // Scrolls only if the pet's index differs from currentPetIndex_, so a pet raised in place does
    // not move the list.
    setPetIconHighlight(currentPet_->id(), true);
}

// Evolution

void PetInfoFrameworkPanel::onEvolutionPressed() {
    playSound(Sound::kButton);
    PetModel* pet = currentPet_;
    if (!pet || !panelJingLingJinHua_) return;
    PetModel* target = panelJingLingJinHua_->newPet();
    // No target means that no branch is chosen yet; this is settled first, because the conditions
    // belong to the target.
    if (!target) return Utils::Tavin2d::showMessage(kChooseBranch);
    // Held until the reply, as the cost must be applied even if the target or the view has gone by
    // then.
    const Retained<ConditionList> conditions = target->getEvolutionCondition();
    // A pet of 6 stars is refused and one of 7 passes, whatever materials are there.
    if (pet->stair() <= kStarsBelowEvolution) return Utils::Tavin2d::showMessage(kSevenStarsOnly);
    if (fails(conditions)) return Utils::Tavin2d::showMessage(kNoEvolutionMaterials);
    pet->evolution(panelJingLingJinHua_->selectedPetId(), target->raceId(),
                   [panel = Weak{this}, conditions](PetModel* evolved, const std::string& message) {
                       if (panel) {
                           panel->onEvolutionReply(evolved, message, conditions);
                       } else if (evolved && conditions) {
                           // The materials are gone on the server even when the screen closed before the reply.
                           conditions->execute();
                       }
                   });
}

void PetInfoFrameworkPanel::onEvolutionReply(PetModel* pet, const std::string& message, ConditionList* conditions) {
    if (!pet) {
        logLine("pet evolution failed.");
        Utils::Tavin2d::showMessage(message);
        return;
    }
    playSound(Sound::kEvolution);
    // The evolution view plays its effect at its next refresh, and lifts the layer when it ends.
    Node* blockLayer = addBlockLayer();
    if (panelJingLingJinHua_) {
        // Must come before changePet, whose refresh sets off the effect. The view then owns the
        // removal of the layer.
        panelJingLingJinHua_->setJinJieButton(true, blockLayer);
    } else {
        // Without the view no effect would ever lift the layer, so it goes at once.
        blockLayer->removeFromParent();
    }
    // The cost is applied before the pet and the dots are refreshed, so that both are shown
    // against the materials left.
    if (conditions) conditions->execute();
    changePet(pet, false, true);
    if (!currentPet_) return;
    updateSingleIconInLieBiao(currentPet_);
    setPetIconHighlight(currentPet_->id(), true);
    if (panelDiBan_) panelDiBan_->updateDiBanRedPoint();
}

// Rebirth

void PetInfoFrameworkPanel::onReBornPressed() {
    playSound(Sound::kConfirm);
    if (!currentPet_) return;
    // With a lock at level 30, a player of level 29 is refused and one of level 30 goes on.
    if (currentUserLevel() < reBornLockNum_)
        return Utils::Tavin2d::showMessage(formatText(kReBornLocked, reBornLockNum_));
    if (currentPet_->isAtWork()) return Utils::Tavin2d::showMessage(kAtWork);
    // The script gets the pet's id and builds the dialog; if it gives no node, nothing opens. The
    // pet is not changed here: the PetReBorn notification later leads to showBagPetAgain.
    if (Node* dialog = LuaManager::getInstance()->loadNodeFromFile(kReBornScript, {currentPet_->id()})) {
        runningScene()->addChild(dialog, kPopUpZOrder);
    }
}

}  // namespace Quillmoor
