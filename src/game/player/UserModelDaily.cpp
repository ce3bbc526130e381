/*
 * Reads the "login" section of the reply and answers questions about the day's counters and gifts.
 * Some values stay in the record, others go to managers, and the states of the seven-day gifts are
 * written on shared table rows that hasSevenDayReward reads back. The time left for the online
 * gift is not ticked down: it is worked out on demand from a start time and a number of seconds.
 */
#include "game/player/UserModel.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/equipment/DecompositionManager.h"
#include "game/map/hunts/HuntManager.h"
#include "game/social/activities/ActiveManager.h"
#include "game/social/daily/CountStatisticsManager.h"
#include "game/social/daily/DailyActivityManager.h"
#include "game/social/daily/LoginRewardTables.h"
#include "game/social/lottery/LotteryModel.h"
#include "game/social/lottery/TurnplateManager.h"
#include "game/social/wishes/WishManager.h"

namespace Quillmoor {

namespace {

/// The daily activity that counts the scans of the map.
constexpr const char* kMapScanActivity = "24";
constexpr int kSevenDays = 7;

// Looks the name up without adding it, so asking for an unknown counter gives 0 and leaves the map
// unchanged.
int countIn(const std::map<std::string, int>& counters, const std::string& name) {
    const auto found = counters.find(name);
    return found == counters.end() ? 0 : found->second;
}

}  // namespace

void UserModel::initLoginInfoWithJson(const Json::Value& data) {
    const JsonView login = JsonView{data}["login"];
    flowerLeft_ = login["sendflowernum"].integer();
    pvpLeft_ = login["friendbattle"].integer();
    // Takes the whole reply and not the "login" section, as the draw state is read from the data
    // of several requests.
    initLottoryWithJson(data);
    readPurchases(login);
    isCheckedInToday_ = login["ischeck"].integer() != 0;
    checkedInNumber_ = login["checkin"].integer();
    DailyActivityManager::getInstance()->updateActivityInfoWithJson(login);
    ActiveManager::getInstance()->initWithJson(login);
    readSevenDayGifts(login);
    readOnlineGift(login);
    CountStatisticsManager::getInstance()->initWithJson(login["vipbuy"]);
    coffeeTime_ = login["coffeetime"].integer();
    DecompositionManager::getInstance()->updateMallInfoWithJson(login);
    WishManager::getInstance()->initWishJson(login);
    TurnplateManager::getInstance()->set_ticketTurn(login["ticketTurn"].integer());
    HuntManager::getInstance()->createHuntRecordJson(login);
    readCounters(login);
}

void UserModel::initLottoryWithJson(const Json::Value& data) {
    LotteryModel::readDrawState(data);
}

void UserModel::initLottoryWithString(const std::string& text) {
    if (const auto data = parseJson(text)) initLottoryWithJson(*data);
}

void UserModel::readPurchases(JsonView login) {
    buyGoldNumber_ = login["buygoldnum"].integer();
    buyEnergyNumber_ = login["buyenergynum"].integer();
    buyPowerNumber_ = login["buycapacitynum"].integer();
}

void UserModel::readSevenDayGifts(JsonView login) {
    // The states are kept on the table's rows, where another login may have left its own.
    DataManager::getInstance()->purgeCache<SevenDayModel>();
    // Clamped, since the count of login days comes from the server and the next day must not overflow.
    const int loginDays = std::clamp(login["loginnum"].integer(), 0, kSevenDays);
    // With 3 login days, days 4 to 7 are marked here, and days 1 to 3 keep the state of a freshly
    // loaded row. With 7 or more, no day is marked.
    for (int day = loginDays + 1; day <= kSevenDays; ++day) {
        if (SevenDayModel* gift = findRow<SevenDayModel>(day)) gift->set_state(SevenDayModel::NotYetReached);
    }
    for (const int day : login["logingift"].integers()) {
        // Comes after the loop above, so a received gift stays received even if its day lies
        // beyond the login count.
        if (SevenDayModel* gift = findRow<SevenDayModel>(day)) gift->set_state(SevenDayModel::Received);
        // The days may come in any order: 1, 3, 2 gives 3. The count starts from its earlier
        // value, so reading again can raise it but not lower it.
        receivedSevenDayCount_ = std::max(receivedSevenDayCount_, day);
    }
}

bool UserModel::hasSevenDayReward() const {
    const auto gifts = DataManager::getInstance()->getAll<SevenDayModel>();
    return std::ranges::any_of(gifts,
                               [](const SevenDayModel* gift) { return gift->state() == SevenDayModel::Reached; });
}

void UserModel::readOnlineGift(JsonView login) {
    onlineId_ = login["online"].integer();
    setOnlineCountDown(std::max(0, login["onlinecd"].integer()));
}

void UserModel::readCounters(JsonView login) {
    dotCounts_.clear();
    for (const auto& [key, count] : login["dot"].members()) dotCounts_[key] = count.integer();
    // The dots above are replaced as a whole, but these are merged: a name that the reply leaves
    // out keeps its count.
    for (const auto& [name, count] : login["events"].members()) friendEventNums_[name] = count.integer();
}

int UserModel::getOnlineCountDown() const {
    // With a start at 1000 and 300 seconds to go, 180 are left at 1120 and 0 from 1300 on. The sum
    // is done in doubles, so it cannot overflow an integer.
    return std::max(
        0, truncated(static_cast<double>(onlineStartTime_) + onlineCountDown_ - static_cast<double>(Clock::now())));
}

// The start and the seconds belong together. Setting one without the other would shift the moment
// at which the gift falls due.
void UserModel::setOnlineCountDown(int seconds) {
    onlineStartTime_ = Clock::now();
    onlineCountDown_ = seconds;
}

int UserModel::getScanMapCount() const {
    const ActiveModel* scans = ActiveManager::getInstance()->getById(kMapScanActivity);
    return scans ? scans->finishedNumber() : 0;
}

int UserModel::getDotCount(const std::string& key) const {
    return countIn(dotCounts_, key);
}

int UserModel::getFriendEventNum(const std::string& name) const {
    return countIn(friendEventNums_, name);
}

void UserModel::addFriendEventNum(const std::string& name, int count) {
    // The sum is made in 64 bits and then held to the range of int, so a large count stops at the
    // limit instead of wrapping round. A new name starts from 0.
    friendEventNums_[name] = saturated(std::int64_t{getFriendEventNum(name)} + count);
}

}  // namespace Quillmoor
