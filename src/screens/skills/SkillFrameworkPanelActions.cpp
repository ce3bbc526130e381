// SkillFrameworkPanel: what the tab panels tell the screen, forgetting a skill and composing a skill book.

#include <charconv>

#include "core/script/Tavin2d.h"
#include "core/services/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Layout.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/events/EventManager.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/skills/MasterSkillShengJiPanel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillHeChengPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"
#include "screens/skills/SkillShengJiPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kForgetQuestion = "是否要遺忘技能-%s";
constexpr const char* kComposeBusy = "正在合成，稍等";
constexpr const char* kTooFewChips = "碎片不足，無法合成";

/// Over the compose tab while the composed book is revealed; the tab removes it when the book shows.
constexpr int kRevealShieldZOrder = 200;
/// The reveal has played by then, and the chip's tile may change.
constexpr double kRevealSeconds = 1.3;

/// The pet's skill of that id, or, when a level-up has given it another id, the skill in the same slot.
SkillModel* heldSkill(const PetModel& pet, const SkillModel* named) {
    if (!named) return nullptr;
    if (SkillModel* same = pet.getSkillById(named->id())) return same;
    return pet.getSkillByIndex(named->index());
}

}  // namespace

void SkillFrameworkPanel::subscribe() {
    ObserverManager_Old& old = *ObserverManager_Old::getInstance();
    old.addObserver<SkillModel>(SkillSelected, this, [this](SkillModel* skill) { onSkillSelected(skill); });
    old.addObserver<PetModel>(SkillPetSelected, this, [this](PetModel* pet) { onPetSelected(pet); });
    old.addObserver<SkillChipModel>(SkillChipSelected, this,
                                    [this](SkillChipModel* chip) { onSkillChipSelected(chip); });
    old.addObserver<SkillModel>(SkillForgetRequested, this, [this](SkillModel* skill) { askToForget(skill); });
    old.addObserver<SkillChipModel>(SkillChipComposeRequested, this, [this](SkillChipModel* chip) { compose(chip); });

    ObserverManager::addObserverString(EventManager::kSkillUpgrade, this,
                                       [this](const std::string& skillId) { onSkillUpgraded(skillId); });
    ObserverManager::addObserverString(JiNengXueXiTanBan::kSkillLearned, this,
                                       [this](const std::string& slot) { onSkillLearned(slot); });
    ObserverManager::addObserver(MasterSkillShengJiPanel::kExpChanged, this, [this] {
        const UserModel* user = currentUser();
        showMasterSkillRedPoint(user && user->showMasterSkillRedPoint());
    });
}

// What the tab panels tell

void SkillFrameworkPanel::onSkillSelected(SkillModel* skill) {
    set_currentSkill(skill);
    initPanelShengJi(false, true);
}

void SkillFrameworkPanel::onPetSelected(PetModel* pet) {
    set_currentPet(pet);
    if (SkillModel* first = pet ? pet->getFirstSkill() : nullptr) set_currentSkill(first);
    initPanelShengJi(false, true);
    tabSelected(buttonXiangXiXinXi_);
}

void SkillFrameworkPanel::onSkillChipSelected(SkillChipModel* chip) {
    set_currentSkillChip(chip);
    if (heChengPanel_) heChengPanel_->updateViewWithSkillChip(chip, selectedFaction_);
}

void SkillFrameworkPanel::onSkillUpgraded(const std::string& skillId) {
    // Without a pet shown there is no skill to choose, though the dots may still have changed.
    if (currentPet_) {
        // The id may be of the level that the skill has just left, which the pet no longer holds.
        SkillModel* skill = currentPet_->getSkillById(skillId);
        if (!skill && currentSkill_) skill = currentPet_->getSkillByIndex(currentSkill_->index());
        set_currentSkill(skill);
        if (jiNengLieBiaoPanel_) {
            jiNengLieBiaoPanel_->updateViewWithPet(currentPet_, skill ? skill->id() : skillId, false);
        }
    }
    updateUpgradeRedPoint();
    refreshListDots();
}

void SkillFrameworkPanel::onSkillLearned(const std::string& slot) {
    if (!currentPet_) return;
    int index = 0;
    std::from_chars(slot.data(), slot.data() + slot.size(), index);
    SkillModel* skill = currentPet_->getSkillByIndex(index);
    if (!skill) return;
    set_currentSkill(skill);
    updateUpgradeRedPoint();
    refreshListDots();
}

void SkillFrameworkPanel::refreshListDots() {
    if (jiNengLieBiaoPanel_) jiNengLieBiaoPanel_->updatePetIconRedPoints();
}

// Forgetting

void SkillFrameworkPanel::askToForget(SkillModel* skill) {
    if (!skill || !nodeDialog_) return;
    nodeDialog_->removeAllChildren();
    TongYongQueRenKuang* dialog = TongYongQueRenKuang::createWithCallbacks(
        QueRenKuangType::Standard, [panel = Weak{this}, skill = Retained{skill}] {
            if (panel) panel->forget(skill);
        });
    if (!dialog) return;
    dialog->setText(formatText(kForgetQuestion, skill->name()));
    nodeDialog_->addChild(dialog->node());
}

void SkillFrameworkPanel::forget(SkillModel* named) {
    // The skill that the question named, though a level-up since may have given it another id.
    SkillModel* skill = currentPet_ ? heldSkill(*currentPet_, named) : nullptr;
    if (!skill) return;
    currentPet_->forgetSkill(skill->id(), [panel = Weak{this}](PetModel* pet, int /*code*/, const std::string&) {
        if (panel) panel->onForgetReply(pet);
    });
}

void SkillFrameworkPanel::onForgetReply(PetModel* pet) {
    initPanelJiNengLieBiao(false);
    ObserverManager::postMessage(kForgetFinished);
    SkillModel* first = pet ? pet->getFirstSkill() : nullptr;
    if (!first) return;
    playSound(Sound::kSkillForgotten);
    set_currentSkill(first);
    initPanelShengJi(false, true);
    updateUpgradeRedPoint();
    refreshListDots();
}

// Composing

void SkillFrameworkPanel::compose(SkillChipModel* chip) {
    if (composeBusy_) {
        logLine(kComposeBusy);
        return;
    }
    if (!chip || !chip->skillBook()) {
        composeBusy_ = false;
        return;
    }
    if (ItemManager::getInstance()->getItemCount(chip->id()) < chip->amount()) {
        Utils::Tavin2d::showMessage(kTooFewChips);
        composeBusy_ = false;
        return;
    }
    composeBusy_ = true;
    ItemManager::getInstance()->compositeSkillChip(
        chip->id(), [panel = Weak{this}, chip = Retained{chip}](SkillBookModel* book, int, const std::string&) {
            if (panel) panel->onComposeReply(chip, book != nullptr);
        });
}

void SkillFrameworkPanel::onComposeReply(SkillChipModel* chip, bool composed) {
    composeBusy_ = false;
    if (!composed) return;
    if (heChengPanel_ && heChengPanel_->node()) {
        // Nothing on the screen may be touched while the book is revealed.
        TouchShield* shield = TouchShield::create(Color{255, 255, 255, 0});
        heChengPanel_->node()->addChild(shield, kRevealShieldZOrder);
        heChengPanel_->getCompleteSkillBook(shield, chip);
        heChengPanel_->composeEffect();
        heChengPanel_->tuBiaoAction();
        heChengPanel_->jianTouEffect();
    }
    runAction(Actions::sequence({
        Actions::delay(kRevealSeconds),
        Actions::call([this, chipId = chip->id()] { afterComposeReveal(chipId); }),
    }));
}

void SkillFrameworkPanel::afterComposeReveal(const std::string& chipId) {
    if (heChengPanel_) {
        if (ItemManager::getInstance()->getItemById(chipId)) {
            heChengPanel_->updateSuiPianTuBiaoCount();
        } else {
            heChengPanel_->removeSuiPianFromListView(currentSkillChip_, chipId);
            // The used-up chip has no tile: the tab shows another, or none, and opens on that next time.
            set_currentSkillChip(heChengPanel_->currentChipModel());
        }
    }
    showHeChengRedPoint(ItemManager::getInstance()->canCompositeSkillChipCount() > 0);
    updateUpgradeRedPoint();
    refreshListDots();
}

}  // namespace Quillmoor
