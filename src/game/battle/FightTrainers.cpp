/*
 * Runs the trainers' skills beside the pets' fight: both sides' skills are loaded, count down
 * round by round, and leave their effects as records in a FightStep. A skill fires by itself
 * through fireUserSkill or by the player's tap through tapUserSkill; both ways end in
 * completeUserSkill, which labels the record and restarts the cool-down. Both also share
 * firedSkills_, the ids that the attacker has used, and refuse an id that is already there.
 * loadTrainerSkills has to fill trainerSkills_ before the other methods have anything to work on.
 */
#include <algorithm>

#include "core/tables/DataManager.h"
#include "game/battle/BuffModel.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/TrainerSkill.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/battle/tables/SkillTargetModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

constexpr std::array kDemonstrationSkills{"4010104", "4020104", "4030404"};
constexpr double kSecondsBeforeVolley = 0.5;

FightStep trainerStep() {
    FightStep step;
    step.kind = FightStep::Kind::TrainerSkills;
    return step;
}

FightRecordBase* pauseBeforeVolley() {
    auto* pause = FightDelayRecord::create();
    pause->set_duration(kSecondsBeforeVolley);
    return pause;
}

}  // namespace

void Fight::loadTrainerSkills() {
    const auto add = [this](RetainedVector<UserSkillModel> skills, bool isDefender) {
        if (std::ssize(skills) > kMostTrainerSkills) skills.resize(kMostTrainerSkills);
        for (UserSkillModel* skill : skills) trainerSkills_.push_back(makeRetained<TrainerSkill>(skill, isDefender));
    };
    // Without a configuration the attacker gets the demonstration skills too; the defender brings
    // its own in either case.
    const bool bringsOwn = config_ && config_->fightType() != FightType::Demonstration;
    trainerSkills_.clear();
    add(bringsOwn ? attacker_->userSkills()->all<UserSkillModel>() : findRows<UserSkillModel>(kDemonstrationSkills),
        false);
    add(defender_->userSkills()->all<UserSkillModel>(), true);
}

void Fight::refreshUserSkills(FightStep& step) {
    for (TrainerSkill* skill : trainerSkills_) {
        // updateRound is true only in the round that ends the cool-down, so a skill that then
        // waits unused is listed once. One that fires on the next line is listed as well.
        if (skill->updateRound()) step.readied.push_back(skill);
        if (skill->isDefender() || isAuto_) fireUserSkill(*skill, step);
    }
}

FightStep Fight::autoFireUserSkill() {
    FightStep step = trainerStep();
    if (isOver()) return step;
    for (TrainerSkill* skill : trainerSkills_) fireUserSkill(*skill, step);
    keep(step.records);
    return step;
}

void Fight::fireUserSkill(TrainerSkill& skill, FightStep& step) {
    if (!skill.isReady()) return;
    // Only the attacker is held to one use per id. insert reports false for an id already in the
    // set, and a skill refused here stays ready.
    if (!skill.isDefender() && !firedSkills_.insert(skill.model()->id()).second) {
        step.refusal = "请不要重复释放技能";
        return;
    }
    FightSkillAttackRecord* record = skill.model()->takeEffect(targetsOf(skill));
    // Without a record the cool-down does not restart, so the skill stays ready.
    if (!record) return;
    completeUserSkill(skill, *record);
    // Only a step that is still empty gets the pause: two skills firing into it give pause, skill,
    // skill.
    if (step.records.empty()) step.records.emplace_back(pauseBeforeVolley());
    step.records.emplace_back(record);
}

FightStep Fight::tapUserSkill(TrainerSkill* skill) {
    FightStep step = trainerStep();
    if (!skill || !skill->isReady() || skill->isDefender() || isAuto_ || isOver()) return step;
    // Restarted before the checks below, so a refused tap or one without targets also costs the
    // cool-down.
    skill->resetRound();
    const UserSkillModel& model = *skill->model();
    if (!firedSkills_.insert(model.id()).second) {
        step.refusal = "請不要重複釋放技能";
        return step;
    }
    const FightPets targets = targetsOf(*skill);
    if (targets.empty()) return step;

    // Unlike a skill that fires by itself, a tapped one meets no resistance.
    FightSkillAttackRecord* record = model.fight()->skillAttack(nullptr, targets);
    if (model.buff()) model.buff()->attach(nullptr, targets, record);
    completeUserSkill(*skill, *record);
    step.records.emplace_back(record);
    return step;
}

FightPets Fight::targetsOf(const TrainerSkill& skill) const {
    const SkillTargetModel* rule = skill.model()->target();
    if (!rule) return {};
    // The skill's own side goes first, so a defender's skill swaps the two.
    return skill.isDefender() ? rule->getTarget(defender_, attacker_, nullptr)
                              : rule->getTarget(attacker_, defender_, nullptr);
}

void Fight::completeUserSkill(const TrainerSkill& skill, FightSkillAttackRecord& record) {
    record.set_skill(skill.model()->id());
    record.set_isDefenderUserSkill(skill.isDefender());
    removeSpentShields(&record);
    // The record names a skill and a side, so of two copies it is the first that cools down.
    const auto named = std::ranges::find_if(trainerSkills_, [&](const TrainerSkill* each) {
        // Both sides may carry the same id, so the side is compared too.
        return each->isDefender() == skill.isDefender() && each->model()->id() == record.skill();
    });
    if (named != trainerSkills_.end()) (*named)->resetRound();
}

}  // namespace Quillmoor
