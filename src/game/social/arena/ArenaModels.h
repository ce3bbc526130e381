#pragma once

#include "game/player/shops/ShopGoods.h"

namespace Quillmoor {

class RewardList;

/// Another player in the arena: an opponent on offer, a place in the ranking, or the attacker in a report.
class ArenaUserModel : public Record<ArenaUserModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& icon() const { return icon_; }
    int level() const { return level_; }
    int vip() const { return vip_; }
    int score() const { return score_; }
    int rank() const { return rank_; }
    void set_rank(int rank) { rank_ = rank; }
    /// How long ago the fight was, as the list shows it.
    const std::string& time() const { return time_; }
    int defendStatus() const { return defendStatus_; }
    void set_defendStatus(int status) { defendStatus_ = status; }
    int sex() const { return sex_; }
    const std::string& remark() const { return remark_; }
    int lastLoginTime() const { return lastLoginTime_; }
    int fightStatus() const { return fightStatus_; }
    void set_fightStatus(int status) { fightStatus_ = status; }
    int scoreChange() const { return scoreChange_; }
    void set_scoreChange(int change) { scoreChange_ = change; }
    /// The recorded fight, which a revenge replays against.
    const std::string& lastFightId() const { return lastFightId_; }
    void set_lastFightId(std::string id) { lastFightId_ = std::move(id); }
    /// The player's city.
    const std::string& place() const { return place_; }
    void set_place(std::string place) { place_ = std::move(place); }
    int fightPower() const { return fightPower_; }
    void set_fightPower(int power) { fightPower_ = power; }
    bool isSelf() const { return isSelf_; }
    void set_isSelf(bool self) { isSelf_ = self; }

private:
    std::string icon_;
    int level_ = 0;
    int vip_ = 0;
    int score_ = 0;
    int rank_ = 0;
    std::string time_;
    int defendStatus_ = 0;
    int sex_ = 0;
    std::string remark_;
    int lastLoginTime_ = 0;
    int fightStatus_ = 0;
    int scoreChange_ = 0;
    std::string lastFightId_;
    std::string place_;
    int fightPower_ = 0;
    bool isSelf_ = false;
};

/// What the arena shop sells for arena points.
class ArenaGoodsModel : public Record<ArenaGoodsModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "arenamerchant"; }

    bool initWithJson(const Json::Value& value) override;
};

/// The ranks from `first` to `second`, as the table writes them.
struct RankRange {
    float first = 0;
    float second = 0;
};

/// What a band of ranks is given at the end of each week.
class ArenaWeekRewardModel : public Record<ArenaWeekRewardModel> {
public:
    static std::string getModelCacheFileName() { return "arenagift"; }

    bool initWithJson(const Json::Value& value) override;

    /// The band of ranks, not a score.
    RankRange score() const { return score_; }
    RewardList* rewardList() const { return rewardList_; }
    void set_rewardList(RewardList* rewards);

private:
    RankRange score_;
    Retained<RewardList> rewardList_;
};

/// Every band of the weekly rewards, the best ranks first.
class ArenaWeekRewardList : public Record<ArenaWeekRewardList>, public Singleton<ArenaWeekRewardList> {
public:
    bool init() override;

    /// Read from the table when the list is made; later changes to the table do not show.
    const RetainedVector<ArenaWeekRewardModel>& weekRewardList() const { return weekRewardList_; }
    const RetainedVector<ArenaWeekRewardModel>& getAllWeekReward() const { return weekRewardList_; }

private:
    RetainedVector<ArenaWeekRewardModel> weekRewardList_;
};

}  // namespace Quillmoor
