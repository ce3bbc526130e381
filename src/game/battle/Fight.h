#pragma once

#include <map>
#include <set>

#include "core/Engine.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class FightConfigModel;
class FightPetRegiment;
class FightSkillAttackRecord;
class TrainerSkill;

/// What a battle did when it was asked to go on. The pets are already as the step left them. Any step may be empty.
struct FightStep {
    /// A round is one of each of the first three, and then a `Turn` and its `Aftermath` for every pet.
    enum class Kind {
        /// `Fight::round` has grown. The enter records come first and are shown side by side; after them, likewise,
        /// the passive skills. The records of every other kind of step are shown one after the other.
        Entrances,
        Buffs,
        /// Cool-downs have changed.
        TrainerSkills,
        /// `Fight::actor` attacks or loses its turn.
        Turn,
        /// The actor has gained its anger; pets die or are reborn.
        Aftermath,
        /// The last round is over, and the battle is lost.
        RoundLimit,
        /// Nothing more happens.
        Over,
    };

    Kind kind = Kind::Over;
    /// A result record is the battle's last.
    FightRecords records;
    /// The trainer skills that became ready, even if they were fired at once and are cooling down again.
    std::vector<TrainerSkill*> readied;
    /// What to tell the player about a trainer skill that was not fired; mostly empty.
    std::string refusal;
};

/// A battle without its picture: the round loop, the trainers' skills and what the report needs.
/// Nothing is computed ahead, since taps, auto mode and surrender come between the steps.
///
///     Retained<Fight> fight = Fight::create(config);
///     while (!fight->isOver()) show(fight->step());
///     if (fight->finish(fight->result())) FightSettlement{fight}.post(showPanel);
class Fight : public Creatable<Fight> {
public:
    /// Of each side.
    static constexpr int kMostTrainerSkills = 3;

    /// Null stands for the test battle of "Tests/regiment.json". Fails when a side is missing.
    bool init(FightConfigModel* config);

    FightConfigModel* config() const { return config_; }
    FightPetRegiment* attacker() const { return attacker_; }
    FightPetRegiment* defender() const { return defender_; }
    /// Of either side; null when there is none.
    FightPetModel* petById(const std::string& id) const;

    // The round loop (FightRounds.cpp)

    FightStep step();
    /// 0 before the first.
    int round() const { return round_; }
    /// The pet of the latest turn, whose `currentSkill` is what it chose; null before the first.
    FightPetModel* actor() const { return actor_; }
    /// A result record has been made, or `finish` called.
    bool isOver() const { return next_ == FightStep::Kind::Over; }
    FightResult result() const { return result_; }
    /// All so far, but for the trainer skills that were tapped.
    const FightRecords& records() const { return records_; }

    // The trainers (FightTrainers.cpp)

    /// The player's, then the opponent's.
    const RetainedVector<TrainerSkill>& trainerSkills() const { return trainerSkills_; }
    /// The player's skills fire by themselves at the start of a round, as the opponent's always do.
    bool isAuto() const { return isAuto_; }
    void set_isAuto(bool isAuto) { isAuto_ = isAuto; }
    /// Fires every ready skill now.
    FightStep autoFireUserSkill();
    /// The player's tap: one record, or none when nothing was fired. The cool-down may have started either way.
    FightStep tapUserSkill(TrainerSkill* skill);

    // The end

    /// Closes the battle with the result that was shown, or with a surrender; a loss takes all the attacker's hp.
    /// True only the first time, which is when the result is to be posted.
    bool finish(FightResult result);
    bool isFinished() const { return isFinished_; }
    /// Notes the numbers that the server checks. Loading and finishing do it themselves; call it after each pause.
    void dumpFightState();
    const Json::Value& snapshots() const { return snapshots_; }

    // Replays, which compute nothing

    /// Sends the living pets back to waiting and makes new trainer skills. The records are kept.
    bool loadData();
    /// Takes the array "records" in the place of its own; those that cannot be read are left out.
    void loadRecords(const Json::Value& report);

private:
    void startNewRound(FightStep& step);
    void checkEmpty(FightRecords& records);
    void resetBattlePet(FightRecords& records);
    void checkBuff(FightRecords& records);
    /// Brings the property buffs up to date, and ends the round when every pet has acted.
    void prepareTurn();
    void chooseUnbattledPet(FightRecords& records);
    void showAttack(FightRecords& records);
    void afterAttack(FightRecords& records);
    /// The attacker's first.
    FightPets battlePets() const;
    FightResult checkResult() const;
    /// True when a side is lost.
    bool endIfDecided(FightRecords& records);
    void end(FightResult result, FightRecords& records);
    void bury(FightPetModel* pet, FightRecords& records);
    void keep(const FightRecords& records);
    void removeSpentShields(FightRecordBase* attack) const;

    bool loadSides();
    void loadTrainerSkills();
    void refreshUserSkills(FightStep& step);
    void fireUserSkill(TrainerSkill& skill, FightStep& step);
    void completeUserSkill(const TrainerSkill& skill, FightSkillAttackRecord& record);
    FightPets targetsOf(const TrainerSkill& skill) const;

    Retained<FightConfigModel> config_;
    Retained<FightPetRegiment> attacker_;
    Retained<FightPetRegiment> defender_;

    FightStep::Kind next_ = FightStep::Kind::Entrances;
    int round_ = 0;
    /// Those still to act in this round.
    RetainedVector<FightPetModel> actingList_;
    Retained<FightPetModel> actor_;
    bool hasActorSkipped_ = false;
    FightRecords records_;

    RetainedVector<TrainerSkill> trainerSkills_;
    /// By the player, in this round.
    std::set<std::string> firedSkills_;
    bool isAuto_ = false;

    FightResult result_ = FightResult::Undecided;
    bool isFinished_ = false;
    Json::Value snapshots_{Json::arrayValue};
};

}  // namespace Quillmoor
