/*
 * Copies the server's daily counters into plain fields and a map from ocean group to count. Only
 * initWithJson adds groups to the map; the other methods look a group up and never create it, so a
 * challenge counted before the login data is read is dropped.
 */
#include "game/social/daily/CountStatisticsManager.h"

#include "core/utils/Text.h"
#include "game/social/daily/DailyActivityManager.h"

namespace Quillmoor {

void CountStatisticsManager::initWithJson(const Json::Value& value) {
    const JsonView vipbuy{value};
    buyGoldCount_ = vipbuy["gold"].integer();
    buyEnergyCount_ = vipbuy["energy"].integer();
    buyCapacityCount_ = vipbuy["capacity"].integer();
    arenaRefreshCount_ = vipbuy["arenarefresh"].integer();
    arenaBattleCount_ = vipbuy["arenabattle"].integer();
    arenaStoreRefreshCount_ = vipbuy["arenamerchant"].integer();
    trialStoreRefreshCount_ = vipbuy["trialmerchant"].integer();
    trialRefreshCount_ = vipbuy["trial"].integer();
    mountainCount_ = vipbuy["mountain"].integer();
    flowersCount_ = vipbuy["flowers"].integer();
    robMineCount_ = vipbuy["robmineral"].integer();
    missionStoreRefreshCount_ = vipbuy["taskmerchant"].integer();
    taskCount_ = vipbuy["tasknum"].integer();
    // Today's groups replace those of another day or another account.
    oceanCounts_.clear();
    // The groups are member names of a JSON object, so they are text until converted: {"3": 2}
    // gives group 3 a count of 2.
    for (const auto& [pid, count] : vipbuy["ocean"].members())
        oceanCounts_[Utils::String::toInt(pid)] = count.integer();
}

int CountStatisticsManager::getOceanCount(int pid) const {
    const auto found = oceanCounts_.find(pid);
    if (found != oceanCounts_.end()) return found->second;
    logLine("[Error][getOceanCount] Ocean pid = %d not found.", pid);
    return 0;
}

void CountStatisticsManager::addOceanCount(const std::string& oceanId) {
    const OceanModel* stage = DailyActivityManager::getInstance()->getOceanById(oceanId);
    if (!stage) return;
    const auto found = oceanCounts_.find(stage->pid());
    // A find is used because operator[] would add the missing group at 0, and later calls would no
    // longer notice that the server had not listed it.
    if (found == oceanCounts_.end()) {
        logLine("[Error][addOceanCount] Ocean pid = %d not found.", stage->pid());
        return;
    }
    ++found->second;
}

}  // namespace Quillmoor
