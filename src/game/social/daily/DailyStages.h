#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class ConditionList;
class RewardList;

/// What the two kinds of daily challenge stage have in common: who may enter, whom they fight, what they show.
/// The rows are the cached configuration rows, so the best stars set on one are seen by every lookup.
class DailyStageModel : public BasicModel {
public:
    const std::string& des() const { return des_; }
    /// The player level that the stage takes.
    int level() const { return level_; }
    int difficulty() const { return difficulty_; }
    /// The background number, as one character that holds its low 8 bits.
    const std::string& map() const { return map_; }
    /// The rewards shown.
    RewardList* reward() const { return reward_; }
    const std::string& scene() const { return scene_; }
    /// The races of the enemies, and the level of each at the same index.
    const std::vector<std::string>& enemyIds() const { return enemyIds_; }
    const std::vector<int>& levels() const { return levels_; }
    /// Null when the stage is always open.
    ConditionList* openTimeCondition() const { return openTimeCondition_; }
    /// The opening times as the player reads them, when there is a single condition.
    const std::string& openTimeStr() const { return openTimeStr_; }
    /// The scripts' own.
    int sweep() const { return sweep_; }
    void set_sweep(int sweep) { sweep_ = sweep; }
    /// The best rating won so far.
    int star() const { return star_; }
    void set_star(int star) { star_ = star; }

    /// A tile of each enemy whose race is known, with its level; a touch on one does nothing.
    RetainedVector<Node> enemysIcon() const;

protected:
    void readStage(JsonView row, const char* defaultScene);
    bool isLevelReached() const;
    /// Every opening time holds; a stage without any is always open.
    bool isOpenNow() const;

private:
    void readEnemies(JsonView queue);

    std::string des_;
    int level_ = 0;
    int difficulty_ = 0;
    std::string map_;
    Retained<RewardList> reward_;
    std::string scene_;
    std::vector<std::string> enemyIds_;
    std::vector<int> levels_;
    Retained<ConditionList> openTimeCondition_;
    std::string openTimeStr_;
    int sweep_ = 0;
    int star_ = 0;
};

/// An ocean stage: paid with energy, and open a number of times a day per group that the VIP level sets.
class OceanModel : public Record<OceanModel, DailyStageModel> {
public:
    static std::string getModelCacheFileName() { return "ocean"; }

    bool initWithJson(const Json::Value& value) override;

    /// The group whose challenges are counted together.
    int pid() const { return pid_; }
    int energyCost() const { return energyCost_; }

    bool canChallenge() const;

private:
    bool hasChallengesLeft() const;

    int pid_ = 0;
    int energyCost_ = 0;
};

/// A famous-mountain stage: paid with diamonds, at a price that rises with each challenge of the day.
class MountainModel : public Record<MountainModel, DailyStageModel> {
public:
    static std::string getModelCacheFileName() { return "mountains"; }

    bool initWithJson(const Json::Value& value) override;

    bool canChallenge() const;
};

}  // namespace Quillmoor
