#pragma once

#include <map>

#include "core/Engine.h"

namespace Quillmoor {

/// How often the player has used or bought the features that are limited a day. The server counts; this copy lets
/// the screens show what is left, and the scripts raise it after each action.
class CountStatisticsManager : public Object, public Singleton<CountStatisticsManager> {
public:
    /// Takes the "vipbuy" object of the login. A counter that it lacks is 0.
    void initWithJson(const Json::Value& vipbuy);

    /// The challenges of the ocean stages of that group today; 0, and a log line, for a group the server did not list.
    int getOceanCount(int pid) const;
    /// One more challenge of the stage's group, when the server listed the group.
    void addOceanCount(const std::string& oceanId);

    int buyGoldCount() const { return buyGoldCount_; }
    void set_buyGoldCount(int count) { buyGoldCount_ = count; }
    int buyEnergyCount() const { return buyEnergyCount_; }
    void set_buyEnergyCount(int count) { buyEnergyCount_ = count; }
    int buyCapacityCount() const { return buyCapacityCount_; }
    void set_buyCapacityCount(int count) { buyCapacityCount_ = count; }
    int arenaRefreshCount() const { return arenaRefreshCount_; }
    void set_arenaRefreshCount(int count) { arenaRefreshCount_ = count; }
    int arenaBattleCount() const { return arenaBattleCount_; }
    void set_arenaBattleCount(int count) { arenaBattleCount_ = count; }
    int arenaStoreRefreshCount() const { return arenaStoreRefreshCount_; }
    void set_arenaStoreRefreshCount(int count) { arenaStoreRefreshCount_ = count; }
    int trialStoreRefreshCount() const { return trialStoreRefreshCount_; }
    void set_trialStoreRefreshCount(int count) { trialStoreRefreshCount_ = count; }
    int trialRefreshCount() const { return trialRefreshCount_; }
    void set_trialRefreshCount(int count) { trialRefreshCount_ = count; }
    int mountainCount() const { return mountainCount_; }
    void set_mountainCount(int count) { mountainCount_ = count; }
    int flowersCount() const { return flowersCount_; }
    void set_flowersCount(int count) { flowersCount_ = count; }
    int robMineCount() const { return robMineCount_; }
    void set_robMineCount(int count) { robMineCount_ = count; }
    int missionStoreRefreshCount() const { return missionStoreRefreshCount_; }
    void set_missionStoreRefreshCount(int count) { missionStoreRefreshCount_ = count; }
    int taskCount() const { return taskCount_; }
    void set_taskCount(int count) { taskCount_ = count; }

private:
    int buyGoldCount_ = 0;
    int buyEnergyCount_ = 0;
    int buyCapacityCount_ = 0;
    int arenaRefreshCount_ = 0;
    int arenaBattleCount_ = 0;
    int arenaStoreRefreshCount_ = 0;
    int trialStoreRefreshCount_ = 0;
    int trialRefreshCount_ = 0;
    int mountainCount_ = 0;
    int flowersCount_ = 0;
    int robMineCount_ = 0;
    int missionStoreRefreshCount_ = 0;
    int taskCount_ = 0;
    /// By the `pid` of the ocean stages.
    std::map<int, int> oceanCounts_;
};

}  // namespace Quillmoor
