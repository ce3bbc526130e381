#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class RewardList;

/// How a row of the boss table looks on the screens, for world and guild bosses alike.
class BossLooks : public BasicModel {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& background() const { return background_; }
    /// The battle scene.
    const std::string& scene() const { return scene_; }
    const std::string& describe() const { return describe_; }
    int difficulty() const { return difficulty_; }

private:
    std::string background_;
    std::string scene_;
    std::string describe_;
    int difficulty_ = 0;
};

/// A kind of world boss: where it may appear, the souls that summon it, and the boxes that its hit points hold.
class BossConfigModel : public Record<BossConfigModel, BossLooks> {
public:
    static std::string getModelCacheFileName() { return "boss"; }

    bool initWithJson(const Json::Value& value) override;

    /// The ids of the places where it may appear.
    std::vector<std::string> pois() const { return pois_; }
    /// The ids of the `BossSoulModel`s that belong to it.
    std::vector<std::string> bossSoul() const { return bossSoul_; }
    /// While these hold, the player's own boss of this kind is still the one to show. Null when the row has none.
    ConditionList* time() const { return time_; }
    const std::string& disappeartime() const { return disappeartime_; }
    const std::string& appeartime() const { return appeartime_; }
    const std::string& pinYinName() const { return pinYinName_; }
    /// The hit points, in percent, at which the boxes open.
    std::vector<int> hpReward() const { return hpReward_; }
    RewardList* box1() const { return box1_; }
    RewardList* box2() const { return box2_; }
    RewardList* box3() const { return box3_; }

private:
    std::vector<std::string> pois_;
    std::vector<std::string> bossSoul_;
    Retained<ConditionList> time_;
    std::string disappeartime_;
    std::string appeartime_;
    std::string pinYinName_;
    std::vector<int> hpReward_;
    Retained<RewardList> box1_;
    Retained<RewardList> box2_;
    Retained<RewardList> box3_;
};

/// A soul that drops on the map and counts towards summoning its boss.
class BossSoulModel : public Record<BossSoulModel> {
public:
    static std::string getModelCacheFileName() { return "bosssoul"; }

    bool initWithJson(const Json::Value& value) override;

    /// The id of its `BossConfigModel`.
    const std::string& boss() const { return boss_; }
    const std::string& pid() const { return pid_; }
    const std::string& iconName() const { return iconName_; }
    int quality() const { return quality_; }
    const std::string& icon() const { return icon_; }
    /// The ids of the places where it drops.
    std::vector<std::string> pois() const { return pois_; }

private:
    std::string boss_;
    std::string pid_;
    std::string iconName_;
    int quality_ = 0;
    std::string icon_;
    std::vector<std::string> pois_;
};

/// A guild boss reads the rows of the world bosses, but has no souls and no boxes of its own.
class UnionBossConfigModel : public Record<UnionBossConfigModel, BossLooks> {
public:
    static std::string getModelCacheFileName() { return "boss"; }

    /// Always empty.
    std::vector<std::string> bossSoul() const { return bossSoul_; }
    /// Always empty.
    std::vector<int> hpReward() const { return hpReward_; }

private:
    std::vector<std::string> bossSoul_;
    std::vector<int> hpReward_;
};

}  // namespace Quillmoor
