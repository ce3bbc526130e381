/*
 * Keeps the player's list of achievements and two running counts, of targets reached and of
 * rewards waiting, so that nobody has to walk the list for them. A download clears the counts and
 * then rebuilds them together with the list; later on, progress events, claims, additions and
 * removals adjust them step by step. Lookups by id answer null while there is no list, and
 * additions that come before the first download make an empty one.
 */
#include "game/social/achievements/AchievementManager.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/player/rewards/RewardList.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

// Ids are text. Compared as text, "10" would come before "9", so the order is taken from their
// numbers.
int idNumber(const AchievementModel* achievement) {
    return Utils::String::toInt(achievement->id());
}

/// An acceptable reward first, then by id.
bool goesBeforeOnLoad(const AchievementModel* first, const AchievementModel* second) {
    // With 3 in progress, 7 received and 9 finished, the order is 9, 3, 7: a received reward ranks
    // no higher than an unfinished achievement.
    const bool firstWaits = first->stat() == AchievementStat::Finished;
    const bool secondWaits = second->stat() == AchievementStat::Finished;
    if (firstWaits != secondWaits) return firstWaits;
    return idNumber(first) < idNumber(second);
}

// An element that is no achievement counts as group 0, like an achievement without a configuration
// row.
int groupOf(Object* element) {
    const auto* achievement = dynamic_cast<const AchievementModel*>(element);
    return achievement ? achievement->group() : 0;
}

void sortByGroup(ObjectVector* achievements) {
    achievements->sort([](Object* first, Object* second) { return groupOf(first) > groupOf(second); });
}

// Scripts may set the counts to anything, their largest value included.
void countOneMore(int& count) {
    // The sum is made in 64 bits, because adding 1 to the largest int would overflow. 2147483647
    // stays as it is.
    count = saturated(std::int64_t{count} + 1);
}

void countOneLess(int& count) {
    count = saturated(std::int64_t{count} - 1);
}

bool hasNextInChain(const std::string& id) {
    // For the id "1004" this looks for the row "1005". The sum is widened here too, so the largest
    // id does not overflow.
    return findRow<AchievementConfigModel>(std::to_string(std::int64_t{Utils::String::toInt(id)} + 1)) != nullptr;
}

}  // namespace

// Touches the figures and the ready flag; a list that is already there stays.
void AchievementManager::init() {
    finishedAchievementCount_ = 0;
    canAcceptReward_ = 0;
    isReady_ = false;
}

void AchievementManager::clearData() {
    isReady_ = false;
    canAcceptReward_ = 0;
    finishedAchievementCount_ = 0;
}

bool AchievementManager::initWithJson(const Json::Value& achievements) {
    achievements_ = ObjectVector::create();
    for (const JsonView record : JsonView{achievements}) {
        AchievementModel* achievement = AchievementModel::createWithJson(record);
        if (!achievement) continue;
        achievements_->push(achievement);
        // A received achievement still counts as finished, since its count has reached the target,
        // but it no longer counts among the waiting rewards.
        count(achievement);
        if (achievement->stat() == AchievementStat::Finished) countOneMore(canAcceptReward_);
    }
    achievements_->sort<AchievementModel>(goesBeforeOnLoad);
    return true;
}

void AchievementManager::downloadAchievements(Callback callback) {
    NetworkManager::getInstance()->get("achievement/all", {},
                                       [this, callback = std::move(callback)](NetworkResponse* reply) {
                                           // Tested before anything is cleared, so that a failed
                                           // download leaves the old state whole.
                                           if (reply->data().isNull()) {
                                               if (callback) callback(false, {});
                                               return;
                                           }
                                           // initWithJson adds to the figures. Without this step a
                                           // second download would count the same achievements
                                           // twice.
                                           clearData();
                                           initWithJson(reply->data()["achievement"]);
                                           isReady_ = true;
                                           if (callback) callback(true, reply->message());
                                       });
}

void AchievementManager::recieveAchievement(const std::string& id, RewardCallback callback) {
    NetworkManager::getInstance()->get(
        "achievement/reward", {{"id", id}}, [this, id, callback = std::move(callback)](NetworkResponse* reply) {
            // A refused claim changes nothing: the reward is still to be collected.
            const bool accepted = reply->code() == 0 && !reply->data().isNull();
            // Built in both cases, so the callback gets a list even when the claim is refused.
            RewardList* rewards = RewardList::createWithJson(accepted ? reply->data()["reward"] : JsonView{});
            if (accepted) {
                rewards->recieveRewards();
                takeReward(id);
            }
            // Called last, so the script already sees the reward taken and the figures lowered.
            if (callback) callback(rewards, reply->message());
        });
}

void AchievementManager::takeReward(const std::string& id) {
    AchievementModel* achievement = getAchievement(id);
    if (!achievement) return;
    achievement->set_stat(AchievementStat::Received);
    countOneLess(canAcceptReward_);
    // The last achievement of a chain stays listed as received and goes on counting as finished.
    // One with a successor leaves the list, and the finished count drops with it.
    if (hasNextInChain(id)) removeAchievement(id);
}

void AchievementManager::addAchievement(AchievementModel* achievement) {
    if (!achievement) return;
    if (getAchievement(achievement->id()))
        logLine("AchievementManager:: achievement alread exist: %s", achievement->id());
    list()->push(achievement);
    count(achievement);
}

AchievementModel* AchievementManager::removeAchievement(const std::string& id) {
    // The script that asks may still be showing it.
    AchievementModel* achievement = FramePool::keep(getAchievement(id));
    if (!achievement) return nullptr;
    // The list exists here: without one, getAchievement would have answered null above.
    achievements_->remove(achievement);
    countOneLess(finishedAchievementCount_);
    return achievement;
}

AchievementModel* AchievementManager::getAchievement(const std::string& id) const {
    return achievements_ ? achievements_->at<AchievementModel>(id) : nullptr;
}

void AchievementManager::sortAchievements() {
    sortByGroup(list());
}

// Works on the caller's vector and leaves the player's own list and figures alone. The vector may
// be null when just the number is wanted.
int AchievementManager::createFriendAchievementsWithString(const std::string& text, ObjectVector* achievements) {
    const auto records = parseJson(text);
    if (!records) return 0;
    int finished = 0;
    for (const JsonView record : JsonView{*records}) {
        AchievementModel* achievement = AchievementModel::createWithJson(record);
        if (!achievement) continue;
        if (achievement->hasReachedTarget()) ++finished;
        if (achievements) achievements->push(achievement);
    }
    if (achievements) sortByGroup(achievements);
    return finished;
}

void AchievementManager::updateProgress(JsonView params) {
    AchievementModel* achievement = getAchievement(params["id"].text());
    if (!achievement) return;
    // Has to be read before the new count is stored. With a target of 10, going from 8 to 10
    // raises both figures, and a later 11 raises neither.
    const bool wasShort = !achievement->hasReachedTarget();
    achievement->setFinishedCount(params["num"].integer());
    const AchievementConfigModel* config = achievement->achievementConfig();
    logLine("[Event] achievement update. id=%s, name=%s, num=%d, targetnum=%d", achievement->id(),
            config ? config->name() : achievement->name(), achievement->finishedCount(), achievement->targetCount());
    // Only the event that reaches the target counts it; later ones only report the count.
    if (wasShort && achievement->hasReachedTarget() && achievement->stat() == AchievementStat::Finished) {
        countOneMore(canAcceptReward_);
        countOneMore(finishedAchievementCount_);
    }
}

void AchievementManager::markFinished(JsonView params) {
    AchievementModel* achievement = getAchievement(params["id"].text());
    if (!achievement) return;
    const AchievementConfigModel* config = achievement->achievementConfig();
    logLine("[Event] achievement finished. id=%s, name=%s", achievement->id(),
            config ? config->name() : achievement->name());
    // Changes the stat and no figure. The counting is left to updateProgress, which still sees the
    // step across the target when this event comes first.
    achievement->set_stat(AchievementStat::Finished);
}

void AchievementManager::clear() {
    clearData();
    // Dropping the list as well makes lookups answer null until list() or a load makes a new one.
    achievements_.reset();
}

ObjectVector* AchievementManager::list() {
    if (!achievements_) achievements_ = ObjectVector::create();
    return achievements_;
}

void AchievementManager::count(const AchievementModel* achievement) {
    if (achievement->hasReachedTarget()) countOneMore(finishedAchievementCount_);
}

}  // namespace Quillmoor
