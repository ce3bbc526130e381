/*
 * Decides what a pet may do right now: upgrade, advance, evolve, learn skills or change equipment.
 * The answers combine the pet's own fields with its race and advance rows, the items in
 * ItemManager and the pieces in EquipmentCache. Equipment is found through the pet's position, not
 * its id. A missing feature row, race or skill book gives a plain no.
 */
#include <span>

#include "core/containers/ObjectMap.h"
#include "core/tables/DataManager.h"
#include "core/tables/UIInfoModel.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ItemModel.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

constexpr FeatureId kStarUp{503};

/// The level-up screen has no place for the last.
constexpr std::array kExperienceItems{"301001", "301002", "301003", "301004", "301005"};
constexpr std::size_t kOfferedExperienceItems = 4;

}  // namespace

bool PetModel::canUpgrade() const {
    const auto isHeld = [](const char* id) { return ItemManager::getInstance()->getItemCount(id) > 0; };
    return std::ranges::any_of(kExperienceItems, isHeld) && level_ < currentUserLevel();
}

RetainedVector<ToolModel> PetModel::getUpgradeCondition() const {
    return findRows<ToolModel>(std::span{kExperienceItems}.first(kOfferedExperienceItems));
}

bool PetModel::canAdvance() const {
    const UIInfoModel* feature = UIInfoModel::find(kStarUp);
    if (!feature) {
        logLine("[ERROR] UIInfoModel <503> 获取失败");
        return false;
    }
    // The && chain reads conditionPetCost() only after cost proved non-null, which also proves
    // that petAdvanceModel_ is set.
    ConditionList* cost = petAdvanceModel_ ? petAdvanceModel_->conditionCost() : nullptr;
    return feature->checkUserLevel() && cost && cost->check() &&
           ConditionList::passes(petAdvanceModel_->conditionPetCost());
}

bool PetModel::canEvolution() {
    // Testing the stair first avoids building preview pets for a pet that cannot evolve yet.
    if (stair_ < kMaxStair) return false;
    RetainedVector<PetModel> targets;
    nextEvolutionPets(targets);
    // One target that passes is enough. The condition comes from the target's race, not from the
    // present one.
    return std::ranges::any_of(
        targets, [](const PetModel* target) { return ConditionList::passes(target->getEvolutionCondition()); });
}

ConditionList* PetModel::getEvolutionCondition() const {
    return race_ ? race_->evolutionCondition() : nullptr;
}

// Needs position 0, while canSkillUpgrade needs any other position, so no pet passes both.
bool PetModel::canDecomposition() const {
    return position_ == 0 && !isArenaGuard_ && !isMineGuard_ && !isAtWork_;
}

bool PetModel::canLearnSkillBook(SkillBookModel* book) const {
    const SkillModel* skill = book ? book->skillModel() : nullptr;
    if (!skill) return false;
    // Factions are compared as decimal text, so a book marked "03" would not suit faction 3.
    const bool suitsFaction =
        book->faction() == std::to_string(faction_) || book->faction() == std::to_string(FactionModel::kAny);
    return suitsFaction && !hasSkillPid(skill->pid()) && !hasSameSkill(skill->pid());
}

bool PetModel::canLearnSkill() const {
    const auto canLearn = [this](const ItemModel* item) {
        // The cast gives null for a template that is not a skill book, and canLearnSkillBook
        // answers null with false.
        return canLearnSkillBook(dynamic_cast<SkillBookModel*>(item->itemTemplate()));
    };
    return hasFreeSkillSlot() &&
           std::ranges::any_of(ItemManager::getInstance()->getItemsByType(ItemType::SkillBook), canLearn);
}

bool PetModel::hasFreeSkillSlot() const {
    if (!race_) return false;
    // One slot counts as open before the first listed level. With opening levels 10 and 20, a pet
    // of level 15 with one skill passes at 10 (1 <= 1). With two skills it fails there (2 > 1) and
    // again at 20, where its level is too low.
    int slotsBefore = 1;
    for (const int openingLevel : race_->skilllock()) {
        if (level_ >= openingLevel && skillMap_->size() <= slotsBefore) return true;
        ++slotsBefore;
    }
    return false;
}

bool PetModel::canSkillUpgrade() const {
    return position_ != 0 && findSkill([](SkillModel& skill) { return skill.canUpgrade(); }) != nullptr;
}

RetainedVector<EquipmentModel> PetModel::getEquipments() const {
    return EquipmentCache::getInstance()->getByPosition(position_);
}

bool PetModel::canEquipmentUpgrade() const {
    return std::ranges::any_of(getEquipments(), [](EquipmentModel* piece) { return piece->canUpgrade(); });
}

bool PetModel::canEquipmentAdvance() const {
    return std::ranges::any_of(getEquipments(), [](EquipmentModel* piece) { return piece->canAdvance(); });
}

bool PetModel::canEquipmentChange() const {
    return EquipmentCache::getInstance()->canChangeAt(position_);
}

}  // namespace Quillmoor
