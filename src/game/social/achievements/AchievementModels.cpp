/*
 * Turns the configuration rows and the server's records into objects and joins the two by id. A
 * record takes its progress and target from the server, and its group and reward picture from the
 * configuration row, if there is one.
 */
#include "game/social/achievements/AchievementModels.h"

#include "core/tables/DataManager.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool AchievementConfigModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    category_ = row["class"].integer();
    pid_ = row["pid"].integer();
    description_ = row["des"].text();
    pickCondition_ = ConditionList::createWithJson(row["pickcondition"]);
    completeCondition_ = ConditionList::createWithJson(row["completecondition"]);
    rewardList_ = RewardList::createWithJson(row["reward"]);
    buttomIcon_ = row["baseicon"].text();
    centralIcon_ = row["midicon"].text();
    topIcon_ = row["topicon"].text();
    // Read from the list built above, so it has to come after it.
    targetCount_ = ConditionList::firstCount(completeCondition_);
    sort_ = row["sort"].integer();
    return true;
}

bool AchievementModel::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    // The id must be set first, since the configuration row is looked up by it.
    set_id(record["id"].decimal());
    stat_ = AchievementStat{record["s"].integer()};
    finishedCount_ = record["num"].integer();
    targetCount_ = record["count"].integer();
    achievementConfig_ = findRow<AchievementConfigModel>(id());
    readFirstReward();
    return true;
}

void AchievementModel::readFirstReward() {
    const RewardList* rewards = achievementConfig_ ? achievementConfig_->rewardList() : nullptr;
    // Without a configuration row or a reward, the icon stays empty and the count 0.
    if (!rewards || rewards->rewards().empty()) return;
    const BaseReward* first = rewards->rewards().front();
    rewardIcon_ = first->icon();
    rewardCount_ = first->count();
}

void AchievementModel::setFinishedCount(int count) {
    finishedCount_ = count;
    // A count that falls below the target again does not take Finished back. The test for Received
    // keeps a late event from offering a collected reward anew.
    if (hasReachedTarget() && stat_ != AchievementStat::Received) stat_ = AchievementStat::Finished;
}

int AchievementModel::group() const {
    return achievementConfig_ ? achievementConfig_->pid() : 0;
}

}  // namespace Quillmoor
