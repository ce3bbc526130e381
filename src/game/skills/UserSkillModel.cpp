/*
 * Reads the trainer's skills from their table and answers how they hang together: which skill is
 * one level up or down, and which training level unlocks one. The answers are looked up by id on
 * demand, so a skill holds no pointers to its neighbours. A battle gets a clone instead of the
 * table's own row.
 */
#include "game/skills/UserSkillModel.h"

#include "core/tables/DataManager.h"
#include "game/LevelledId.h"
#include "game/battle/BuffModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/skills/UserSkillLearnModel.h"

namespace Quillmoor {
namespace {

constexpr int kLastLevel = 4;

}  // namespace

bool UserSkillModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].integer();
    type_ = row["type"].integer();
    level_ = row["level"].integer();
    description_ = row["des"].text();
    coolDownRound_ = row["cd"].integer();
    hurtType_ = row["hurttype"].integer();
    // The fight values come from the whole row, the target from its own object and the buff from
    // the first entry of "addbuff" alone.
    fight_ = SkillFightModel::createWithJson(value);
    target_ = SkillTargetModel::createWithJson(row["object"]);
    buff_ = BuffModel::createWithJson(row["addbuff"][0]);
    icon_ = findResource(ResourceKind::TrainerSkillIcon, row["icon"].text());
    effect_ = row["effect"].text();
    nameImage_ = row["pinyinname"].text();
    nameIcon_ = findResource(ResourceKind::TrainerSkillPicture, row["pic"].text() + ".png");
    musicName_ = row["dub"].text();
    return true;
}

UserSkillModel* UserSkillModel::getNextLevelSkill() const {
    // One level on is one id on. Level 4 stops before the lookup, because the id after it would no
    // longer be a level of this skill.
    return level_ == kLastLevel ? nullptr : findRow<UserSkillModel>(idAfter(id(), 1));
}

UserSkillModel* UserSkillModel::getPreviousSkill() const {
    return level_ == 1 ? nullptr : findRow<UserSkillModel>(idAfter(id(), -1));
}

UserSkillLearnModel* UserSkillModel::getActiveCondition() const {
    // Ids are compared rather than pointers, so a clone finds its training level too.
    const ObjectVector* unlocking = DataManager::getInstance()->getByFilter<UserSkillLearnModel>(
        [this](const UserSkillLearnModel& step) { return step.userSkill() && step.userSkill()->id() == id(); });
    return unlocking->size() == 1 ? unlocking->objectAt<UserSkillLearnModel>(0) : nullptr;
}

UserSkillModel* UserSkillModel::clone() const {
    // A new object, so that set_level on the copy leaves the table's row as it is.
    UserSkillModel* copy = create();
    copy->set_id(id());
    copy->set_name(name());
    copy->pid_ = pid_;
    copy->type_ = type_;
    copy->level_ = level_;
    copy->description_ = description_;
    copy->coolDownRound_ = coolDownRound_;
    copy->hurtType_ = hurtType_;
    copy->fight_ = fight_;
    copy->target_ = target_;
    copy->buff_ = buff_;
    copy->icon_ = icon_;
    copy->effect_ = effect_;
    copy->nameImage_ = nameImage_;
    return copy;
}

}  // namespace Quillmoor
