/*
 * Turns skill rows into skills and lets a pet's copy grow. A row's id gives its definition and
 * level; the definition supplies the name, faction and anger figures, while the row adds its buffs
 * and the two numbers of the fight. Table rows are shared, so addExp never raises a level in
 * place: it puts a clone of the next row into the owner's skill map, and callers must go on with
 * the skill it returns.
 */
#include "game/skills/SkillModel.h"

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "game/LevelledId.h"
#include "game/battle/BuffModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/PassiveSkillModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillLevelUpModel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kPowerByQuality{10011};
constexpr std::array kExperienceItems{"303001", "303002", "303003", "303004", "303005"};

}  // namespace

bool SkillModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = baseIdOf(id());
    level_ = levelOf(id());
    isPassiveSkill_ = id().starts_with('2');
    base_ = isPassiveSkill_ ? findRow<PassiveSkillBaseModel>(pid_) : findRow<SkillBaseModel>(pid_);
    // Created before the definition is checked, so even a refused row has a list, if an empty one.
    buffs_ = ObjectVector::create();
    if (!base_) return false;
    set_name(base_->name());
    if (const SkillLevelUpModel* step = findRow<SkillLevelUpModel>(level_)) levelUpExp_ = step->levelUpExp();
    for (const JsonView buff : row["addbuff"]) buffs_->push(BuffModel::createWithJson(buff));
    if (base_->fight()) {
        // All levels share the definition's fight, so each takes a copy before writing its own
        // numbers; otherwise the last level read would overwrite the others.
        fight_ = base_->fight()->clone();
        fight_->set_id(id());
        fight_->set_a(row["aco"].real());
        fight_->set_b(row["bco"].real());
    }
    return true;
}

void SkillModel::set_base(SkillBaseModel* base) {
    base_ = base;
}

void SkillModel::set_fight(SkillFightModel* fight) {
    fight_ = fight;
}

void SkillModel::set_owner(PetModel* owner) {
    owner_ = owner;
}

SkillModel* SkillModel::find(const std::string& id) {
    // Any id that does not start with 1, an empty one included, is looked up among the passive
    // skills.
    return id.starts_with('1') ? findRow<SkillModel>(id) : findRow<PassiveSkillModel>(id);
}

SkillModel* SkillModel::getNormalAttackSkill() {
    static const Retained<SkillModel> normalAttack = [] {
        SkillModel* skill = create();
        skill->isNormalAttack_ = true;
        skill->base_ = SkillBaseModel::getNormalAttackSkill();
        skill->buffs_ = ObjectVector::create();
        skill->fight_ = SkillFightModel::create();
        skill->fight_->set_a(1);
        return skill;
    }();
    return normalAttack;
}

SkillModel* SkillModel::clone() const {
    // createBlank is virtual, so a passive skill is copied as a PassiveSkillModel. The definition
    // and the owner are shared with the copy, while the fight and each buff are cloned, so
    // changing them leaves the original alone.
    SkillModel* copy = createBlank();
    copy->set_id(id());
    copy->set_name(name());
    copy->pid_ = pid_;
    copy->level_ = level_;
    copy->exp_ = exp_;
    copy->levelUpExp_ = levelUpExp_;
    copy->isNormalAttack_ = isNormalAttack_;
    copy->isPassiveSkill_ = isPassiveSkill_;
    copy->passiveBuff_ = passiveBuff_;
    copy->base_ = base_;
    copy->fight_ = fight_ ? fight_->clone() : nullptr;
    copy->index_ = index_;
    copy->owner_ = owner_;
    copy->buffs_ = ObjectVector::create();
    for (const BuffModel* buff : buffList()) copy->buffs_->push(buff->clone());
    return copy;
}

RetainedVector<BuffModel> SkillModel::buffList() const {
    return buffs_ ? buffs_->all<BuffModel>() : RetainedVector<BuffModel>{};
}

std::string SkillModel::description() const {
    return base_ ? base_->description() : "";
}

FactionModel* SkillModel::factionModel() const {
    return base_ ? base_->faction() : nullptr;
}

const SkillFightModel* SkillModel::definedFight() const {
    // The anger figures below come from the definition's fight, not from fight_, so set_fight does
    // not change them. Without a definition or a fight they are 0.
    return base_ ? base_->fight() : nullptr;
}

int SkillModel::initialAnger() const {
    return definedFight() ? definedFight()->angerOrigin() : 0;
}

int SkillModel::accumAnger() const {
    return definedFight() ? definedFight()->angerIncrease() : 0;
}

int SkillModel::releaseAnger() const {
    return definedFight() ? definedFight()->angerFull() : 0;
}

SkillModel* SkillModel::getNextLevel() const {
    return find(idAfter(id(), 1));
}

// Climbs as many levels as the experience pays for, one call per level. With 80 gathered, 150
// added and levels that take 100 and 120, the total is 230; the next level starts with 130, fills
// as well, and the one after it keeps 10.
SkillModel* SkillModel::addExp(int amount) {
    exp_ = saturated(std::int64_t{exp_} + amount);
    // Without an owner or its skill map there is nowhere to put a successor, so the experience is
    // just gathered, with no cap at the level's top.
    if (exp_ < levelUpExp_ || !owner_ || !owner_->skillMap()) return this;
    const SkillModel* nextRow = getNextLevel();
    // Held by the owner's level or by the end of the table, the skill fills its level and keeps no more.
    if (level_ >= owner_->level() || !nextRow) {
        exp_ = levelUpExp_;
        return this;
    }

    // The row found belongs to the table and must not take on an owner or experience, so a clone
    // does.
    SkillModel* next = nextRow->clone();
    next->owner_ = owner_;
    next->index_ = index_;
    next->exp_ = saturated(std::int64_t{exp_} - levelUpExp_);
    // The map may hold the last reference, and the caller may still be looking at this skill.
    FramePool::keep(this);
    owner_->skillMap()->insert(index_, next);
    // Adding 0 makes the new skill check its carried experience against its own level. It needs
    // the owner and index set above to climb further or to be capped.
    return next->addExp(0);
}

bool SkillModel::isAtLastLevel() const {
    return getNextLevel() == nullptr;
}

bool SkillModel::canUpgrade() const {
    if (!owner_ || level_ >= owner_->level() || isAtLastLevel()) return false;
    // Summed as a double, so that a large stock of items cannot overflow an int. With 40 gathered
    // and three items worth 20 each, the reach is 100, which is enough for a level that takes 100.
    double reach = exp_;
    for (const ToolModel* tool : findRows<ToolModel>(kExperienceItems)) {
        reach += static_cast<double>(tool->exp()) * ItemManager::getInstance()->getItemCount(tool->id());
    }
    return reach >= levelUpExp_;
}

int SkillModel::calcFightingPower() const {
    if (!base_ || base_->quality() < 1) return 0;
    // Qualities count from 1 and the setting's entries from 0. An entry holds a fixed part and a
    // part per level: with 50 and 8, a skill at level 5 is worth 50 + 8 * 5 = 90.
    const JsonView terms = SettingModel::paramsOf(kPowerByQuality)[base_->quality() - 1];
    return saturated(terms[0].integer() + std::int64_t{terms[1].integer()} * level_);
}

}  // namespace Quillmoor
