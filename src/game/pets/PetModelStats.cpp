/*
 * Calculates a pet's stats, bonuses, fighting power and experience. calculateProperty turns base
 * values into the stats of a level and stair. getFinalPropertyForFight then adds equipment,
 * trainer and training bonuses and applies the equipment percentages last. Bonuses from talents
 * and passive skills are summed separately and do not enter that result. Monsters skip the
 * additions and use their stored stats.
 */
#include "core/tables/DataManager.h"
#include "game/battle/BuffModel.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTrainStatModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/PetUpgradeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillLearnModel.h"

namespace Quillmoor {
namespace {

/// The `maxHp` of a buff that holds however hurt the pet is.
constexpr int kAtAnyHp = 100;

void addTrainerBonuses(PropertyModel& sum) {
    const UserModel* user = currentUser();
    // With no user the sum is left as it was.
    if (!user) return;
    const std::array lines{user->currentJinJiId(), user->currentAnYingId(), user->currentShengGuangId()};
    for (UserSkillLearnModel* line : findRows<UserSkillLearnModel>(lines)) sum.addProperty(line->totalPropertyAdd());
}

void addToField(PropertyModel& sum, PropertyField field, double amount) {
    sum.set(sum.get(field) + amount, field);
}

/// Only a buff that always raises a property can be shown as a number.
void addLastingBuff(PropertyModel& sum, const BuffFightModel* buff, const PropertyModel* stats) {
    // maxHp must be exactly kAtAnyHp; a buff with a lower limit depends on the pet's health and is
    // skipped.
    if (!buff || !stats || buff->type() != BuffType::Property || buff->maxHp() != kAtAnyHp) return;
    const auto field = static_cast<PropertyField>(buff->propertyField());
    // The share a applies only to the six stats; later fields get the flat b alone. With a = 0.1,
    // b = 5 and an attack of 200 the buff adds 5 + 20 = 25. The share is taken from stats, not
    // from sum, so buffs do not build on each other.
    addToField(sum, field, buff->b() + (field <= PropertyField::Speed ? buff->a() * stats->get(field) : 0));
}

}  // namespace

PropertyModel* PetModel::calculateProperty(PropertyModel* base, RaceModel* race, int level, int stair,
                                           CharacterModel* character) {
    if (!base || !race || !race->levelProperty()) return nullptr;
    // The growth factor belongs to the step that led to the present stair, hence stair - 1. If no
    // row is found, the factor is left out.
    const PetAdvanceModel* lastStep = PetAdvanceModel::findStepFrom(saturated(stair - 1LL), race->quality());
    const PropertyModel* percentages = character ? character->property() : nullptr;
    // Level 1 has gained nothing yet, and lower levels count as 1.
    const int levelsGained = std::max(level, 1) - 1;

    PropertyModel* stats = PropertyModel::createEmpty();
    for (const PropertyField field : kStatFields) {
        // Example: base 100, 5 per level, level 11, growth 1.2 and character 110 give (100 + 50) *
        // 1.2 * 110 / 100 = 198.
        double value = base->get(field) + levelsGained * race->levelProperty()->get(field);
        if (lastStep) value *= lastStep->growthFactor();
        if (percentages) value = value * percentages->get(field) / 100;
        stats->set(value, field);
    }
    return stats;
}

PropertyModel* PetModel::getFinalProperty() const {
    // A monster's result is its stored block itself, so changing it changes the monster; other
    // pets get a new block, or null without stats.
    return isMonster_ ? property_.get() : getFinalPropertyForFight();
}

PropertyModel* PetModel::getFinalPropertyForFight() const {
    if (!property_) return nullptr;
    PropertyModel* stats = property_->clone();
    if (isMonster_) return stats;

    // Flat bonuses go in before the percentages, which therefore raise them too: 200 + 50 with 10
    // percent gives 275.
    stats->addProperty(getExtraProperty());
    PropertyModel* percentages = PropertyModel::createEmpty();
    // Percentages of all pieces are added up first, so 10 and 5 give 15 percent instead of
    // compounding.
    for (EquipmentModel* piece : getEquipments()) percentages->addProperty(piece->getPercentageRebuildProperty());
    for (const PropertyField field : kStatFields)
        stats->set(stats->get(field) * (percentages->get(field) / 100 + 1), field);
    return stats;
}

PropertyModel* PetModel::getExtraProperty() const {
    PropertyModel* sum = PropertyModel::createEmpty();
    for (const EquipmentModel* piece : getEquipments()) {
        sum->addProperty(piece->property());
        sum->addProperty(piece->rebuildProperty());
    }
    addTrainerBonuses(*sum);
    // Training entries match the stats by position; the smaller size guards against a list that is
    // shorter or longer than the six stats.
    for (std::size_t index = 0; index < std::min(train_.size(), kStatFields.size()); ++index) {
        addToField(*sum, kStatFields[index], train_[index]->value());
    }
    return sum;
}

PropertyModel* PetModel::getEquipmentsTotalProperty() const {
    PropertyModel* sum = PropertyModel::createEmpty();
    for (const EquipmentModel* piece : getEquipments()) sum->addProperty(piece->property());
    return sum;
}

PropertyModel* PetModel::getPetAttributeProperty() const {
    PropertyModel* sum = PropertyModel::createEmpty();
    for (const PetAttributeModel* talent : petAttributeModels_) {
        // A partly unlocked talent adds nothing.
        if (!talent->isFullyUnlocked()) continue;
        for (const BuffFightModel* buff : talent->buffs()) addLastingBuff(*sum, buff, property_);
    }
    return sum;
}

PropertyModel* PetModel::getSkillBuffProperty() const {
    PropertyModel* sum = PropertyModel::createEmpty();
    for (const SkillModel* skill : skills()) {
        if (!skill->isPassiveSkill()) continue;
        for (const BuffModel* buff : skill->buffList()) addLastingBuff(*sum, buff->fight(), property_);
    }
    return sum;
}

int PetModel::calcFightingPower() const {
    const PropertyModel* stats = getFinalProperty();
    double power = stats ? stats->fightingPower() : 0;
    for (SkillModel* skill : skills()) power += skill->calcFightingPower();
    // Fractions are dropped once, after stats and skills are summed, so small parts can still add
    // up to a whole point.
    return truncated(power);
}

int PetModel::getCurrentHp() const {
    // kFullHp marks a pet without a recorded value, whose health is then the final maximum.
    if (currentHp_ != kFullHp) return currentHp_;
    const PropertyModel* stats = getFinalProperty();
    return stats ? truncated(stats->hp()) : 0;
}

void PetModel::addProperty(PropertyField field, int amount) {
    if (property_) property_->addProperty(field, amount);
}

void PetModel::addBaseProperty(PropertyField field, int amount) {
    if (baseProperty_) baseProperty_->addProperty(field, amount);
}

bool PetModel::addExp(int amount) {
    const int oldLevel = level_;
    // Added in 64 bits and saturated, so a large amount cannot wrap around.
    exp_ = saturated(std::int64_t{exp_} + amount);
    // One gain can pass several levels, but never beyond the user's own. With 90 of 100 and a gain
    // of 50, one level is gained and 40 is left. The old limit must be subtracted before maxExp_
    // is replaced.
    while (exp_ >= maxExp_ && level_ < currentUserLevel()) {
        exp_ = saturated(std::int64_t{exp_} - maxExp_);
        maxExp_ = PetUpgradeModel::expOfLevel(++level_, maxExp_);
    }
    // A pet held back by the user's level keeps at most a full bar; the surplus is lost.
    exp_ = std::min(exp_, maxExp_);
    return level_ > oldLevel;
}

}  // namespace Quillmoor
