/*
 * Keeps the player's state at the turntable, reads its prize levels and spends tickets. The reward
 * list is created by init or replaced by initWithJson, and addReward then adds later prizes to
 * that same list, so one of the two has to run first. Tickets are not stored here: the item
 * manager holds them and is asked for the count each time.
 */
#include "game/social/lottery/TurnplateManager.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/player/items/ItemManager.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool TurnplateModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // The keys count from 1 and the list from 0, so "reward1" lands at index 0 and "reward5" at
    // index 4.
    for (int prize = 1; prize <= kPrizes; ++prize)
        rewards_.emplace_back(RewardList::createWithJson(row["reward" + std::to_string(prize)]));
    return true;
}

bool TurnplateManager::init() {
    round_ = diamondsTurn_ = ticketTurn_ = 0;
    lastId_.clear();
    rewards_ = RewardList::create();
    return true;
}

bool TurnplateManager::initWithJson(const Json::Value& json) {
    const JsonView state{json};
    // Leaves before the first assignment, so null keeps the former state whole.
    if (state.isNull()) return false;
    round_ = state["round"].integer();
    // The turns paid with tickets are not read here and keep their value.
    diamondsTurn_ = state["diamondTurn"].integer();
    lastId_ = state["lastId"].decimal();
    rewards_ = RewardList::createWithJson(state["rewards"]);
    return true;
}

void TurnplateManager::initWithString(const std::string& text) {
    if (const auto json = parseJson(text)) initWithJson(*json);
}

int TurnplateManager::ticketNum() const {
    return ItemManager::getInstance()->getItemCount(kTicketItemId);
}

void TurnplateManager::subOneTicket() const {
    if (ticketNum() > 0) ItemManager::getInstance()->subItem(kTicketItemId, 1);
}

void TurnplateManager::addReward(const std::string& text) {
    for (BaseReward* prize : RewardList::createWithString(text)->rewards()) rewards_->addReward(prize);
}

RetainedVector<TurnplateModel> TurnplateManager::getAllConfigs() const {
    RetainedVector<TurnplateModel> levels = DataManager::getInstance()->getAll<TurnplateModel>();
    // Ids are texts, so they are compared as numbers: as text, level "10" would come before level
    // "2".
    std::ranges::sort(levels, {}, [](const TurnplateModel* level) { return Utils::String::toInt(level->id()); });
    return levels;
}

}  // namespace Quillmoor
