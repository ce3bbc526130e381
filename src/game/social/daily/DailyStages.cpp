/*
 * Turns configuration rows into daily stages and decides whether the player may enter one now.
 * Both kinds read their common fields through readStage, each with its own default scene, and
 * share the tests of level and opening time. An ocean stage adds energy and a VIP allowance,
 * compared with the count in CountStatisticsManager; a mountain stage adds a price in diamonds,
 * chosen by the count in DailyActivityManager. The tests only read state: paying and counting are
 * left to the callers.
 */
#include "game/social/daily/DailyStages.h"

#include <algorithm>
#include <optional>

#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Node.h"
#include "game/Tiles.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/TimeCondition.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/daily/CountStatisticsManager.h"
#include "game/social/daily/DailyActivityManager.h"
#include "game/social/vip/VipManager.h"

namespace Quillmoor {
namespace {

/// The diamonds of the first, second, ... challenge of the day; the last price holds for every later one.
constexpr SettingId kMountainPrices{10008};

// Cuts a background number down to what one char can hold: 300 becomes 44, and only 0 to 255 come
// through unchanged.
constexpr int kLowByte = 0xFF;

std::string describeOpenTimes(const ConditionList* list) {
    if (!list || list->conditions().size() != 1) return {};
    const auto* times = dynamic_cast<const TimeCondition*>(list->conditions().front().get());
    return times ? times->toString() : list->conditions().front()->description();
}

/// Nothing when the setting is missing or lists no price.
std::optional<int> nextMountainPrice() {
    const SettingModel* setting = SettingModel::find(kMountainPrices);
    const ConditionList* prices = setting ? setting->getConditionList() : nullptr;
    if (!prices || prices->conditions().empty()) return std::nullopt;
    const int last = static_cast<int>(prices->conditions().size()) - 1;
    // The number of challenges done today is the index of the next price. With prices 10, 20 and
    // 50, a count of 1 gives 20, and a count of 7 is held at index 2, which gives 50. Empty lists
    // have to be turned away before this, as std::clamp needs an upper bound that is not below 0.
    const int entry = std::clamp(DailyActivityManager::getInstance()->mountainFightCount(), 0, last);
    return prices->conditions()[static_cast<std::size_t>(entry)]->getCount();
}

}  // namespace

void DailyStageModel::readStage(JsonView row, const char* defaultScene) {
    BasicModel::initWithJson(row);
    des_ = row["des"].text();
    level_ = row["level"].integer();
    difficulty_ = row["difficulty"].integer();
    // The scripts read the background number through this one-character text.
    map_ = std::string(1, static_cast<char>(row["bg"].integer() & kLowByte));
    reward_ = RewardList::createWithJson(row["rewardshow"]);
    scene_ = row["scene"].text(defaultScene);
    readEnemies(row["queue"]);
    openTimeCondition_ = ConditionList::createWithJson(row["opentimes"]);
    // Built from the list assigned just above, so the two lines cannot change places.
    openTimeStr_ = describeOpenTimes(openTimeCondition_);
    sweep_ = row["sweep"].integer();
    star_ = 0;
}

void DailyStageModel::readEnemies(JsonView queue) {
    for (const JsonView enemy : queue) {
        // An empty slot is skipped for both lists at once, because enemysIcon pairs them by index.
        // The entry [12, [30]] stands for race 12 at level 30.
        if (enemy.empty()) continue;
        enemyIds_.push_back(enemy[0].decimal());
        levels_.push_back(enemy[1][0].integer());
    }
}

bool DailyStageModel::isLevelReached() const {
    return currentUserLevel() >= level_;
}

bool DailyStageModel::isOpenNow() const {
    return ConditionList::passes(openTimeCondition_);
}

RetainedVector<Node> DailyStageModel::enemysIcon() const {
    RetainedVector<Node> tiles;
    for (std::size_t index = 0; index < enemyIds_.size(); ++index) {
        RaceModel* race = findRow<RaceModel>(enemyIds_[index]);
        // An unknown race loses its tile but still uses up its index, so later enemies keep their
        // own levels. The result can therefore be shorter than the list of ids.
        if (!race) continue;
        if (Node* tile = Tiles::get().raceAtLevel(JingLingTouXiangType::WithFaction, race, 0, levels_[index]))
            tiles.emplace_back(tile);
    }
    return tiles;
}

bool OceanModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    readStage(row, "shangyejie.jpg");
    pid_ = row["pid"].integer();
    energyCost_ = ConditionList::firstCount(ConditionList::createWithJson(row["energycost"]));
    return true;
}

bool OceanModel::canChallenge() const {
    // The group count comes after level and energy, so a player who fails those does not cause the
    // log line that getOceanCount writes for an unlisted group.
    return isLevelReached() && currentReputation(Reputation::kEnergy) >= energyCost_ && hasChallengesLeft() &&
           isOpenNow();
}

bool OceanModel::hasChallengesLeft() const {
    // Without a row for the player's VIP level there is no allowance, and so no challenge.
    const VipModel* vip = VipManager::getInstance()->getCurrentVipModel();
    // The comparison is strict: with an allowance of 3, a count of 2 leaves one challenge and a
    // count of 3 leaves none. An unlisted group counts as 0 and so has its whole allowance.
    return vip && CountStatisticsManager::getInstance()->getOceanCount(pid_) < vip->ocean();
}

bool MountainModel::initWithJson(const Json::Value& value) {
    readStage(value, "mingshan.png");
    return true;
}

bool MountainModel::canChallenge() const {
    const std::optional<int> price = nextMountainPrice();
    // A missing price closes the stage rather than making it free. Its test must stay in front of
    // *price, which is undefined for an empty optional.
    return price && isLevelReached() && currentReputation(Reputation::kDiamonds) >= *price && isOpenNow();
}

}  // namespace Quillmoor
