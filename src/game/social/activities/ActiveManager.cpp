/*
 * Holds today's activities and gifts as table rows that carry the player's progress. The login
 * object starts a day: the rows are read afresh, then the points, times and received gifts are
 * laid over them. Progress events afterwards replace the points and the times they name. The lists
 * exist once init or initWithJson has run, and the lookups need them.
 */
#include "game/social/activities/ActiveManager.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"

namespace Quillmoor {
namespace {

int idNumber(const BasicModel* row) {
    return Utils::String::toInt(row->id());
}

/// Unfinished ones by id; finished ones are all alike.
bool goesBefore(const ActiveModel* first, const ActiveModel* second) {
    // With 1 finished and 2 and 10 still open, the order is 2, 10, 1. Two finished ones answer
    // false both ways, as a sort requires of equals.
    if (first->isFinished() || second->isFinished()) return !first->isFinished() && second->isFinished();
    return idNumber(first) < idNumber(second);
}

}  // namespace

void ActiveManager::init() {
    activeInfo_ = ObjectVector::create();
    activeGiftInfo_ = ObjectVector::create();
    activePoint_ = 0;
}

void ActiveManager::initWithJson(const Json::Value& login) {
    const JsonView today{login};
    auto* data = DataManager::getInstance();
    // The rows carry the progress, and that of yesterday or of another player must go.
    data->purgeCache<ActiveGiftModel>();
    // Must come before getAll below, which would otherwise hand out the rows with their old
    // progress.
    data->purgeCache<ActiveModel>();
    activeInfo_ = ObjectVector::create(data->getAll<ActiveModel>());
    activeGiftInfo_ = ObjectVector::create(data->getAll<ActiveGiftModel>());
    activePoint_ = today["activePoint"].integer();
    activeGiftInfo_->sort<ActiveGiftModel>(
        [](const ActiveGiftModel* first, const ActiveGiftModel* second) { return idNumber(first) < idNumber(second); });
    readTimes(today["active"]);
    markReceivedGifts(today["activeReward"]);
}

void ActiveManager::readTimes(JsonView timesByActivity) const {
    for (const auto& [id, times] : timesByActivity.members()) {
        // The figure is today's total and replaces the old one. Activities that are not named keep
        // theirs, and unknown ids are skipped.
        if (ActiveModel* activity = getById(id)) activity->setFinishedNumber(times.integer());
    }
}

void ActiveManager::markReceivedGifts(JsonView giftIds) const {
    // The keys are the gift ids; the values do not matter.
    for (const auto& [id, ignored] : giftIds.members()) {
        auto* gift = activeGiftInfo_->at<ActiveGiftModel>(id);
        if (!gift) continue;
        gift->set_recieved(true);
        logLine("activepoint:%d, need:%d", activePoint_, gift->activePointNeed());
    }
}

ActiveModel* ActiveManager::getById(const std::string& id) const {
    return activeInfo_->at<ActiveModel>(id);
}

ObjectVector* ActiveManager::getSortedActiveInfo() {
    // Sorts the list in place, so activeInfo() shows the new order as well.
    activeInfo_->sort<ActiveModel>(goesBefore);
    return activeInfo_;
}

bool ActiveManager::isActiveGiftReceivable() const {
    for (const ActiveGiftModel* gift : activeGiftInfo_->all<ActiveGiftModel>()) {
        if (gift->canRecieve()) return true;
    }
    return false;
}

void ActiveManager::updateProgress(JsonView params) {
    // Gifts need no update of their own, because they compare with these points whenever they are
    // asked.
    activePoint_ = params["activePoint"].integer();
    readTimes(params["active"]);
}

RetainedVector<ActiveTimeModel> ActiveTimeLimitManager::getAllActiveModel() {
    return DataManager::getInstance()->getAll<ActiveTimeModel>();
}

}  // namespace Quillmoor
