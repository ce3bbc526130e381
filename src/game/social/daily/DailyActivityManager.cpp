/*
 * Holds the two stage lists and the player's progress over them: ratings sit on the stage rows,
 * today's mountain count in the manager. init fills both lists, and the lookups, counts and star
 * updates use them without a check, so it must run first. Ratings from the server overwrite the
 * stars, whereas a single result can only raise them. clearData resets ratings and count but keeps
 * the rows.
 */
#include "game/social/daily/DailyActivityManager.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"

namespace Quillmoor {
namespace {

/// Every row of the table in id order, so that the first of an id is always the same.
template <class Stage>
ObjectVector* readStages() {
    RetainedVector<Stage> rows = DataManager::getInstance()->getAll<Stage>();
    // Ids are text but are compared as numbers, so "9" comes before "10". The stable sort leaves
    // rows with equal ids in the order the table gave them.
    std::ranges::stable_sort(rows, {}, [](const Stage* row) { return Utils::String::toInt(row->id()); });
    return ObjectVector::create(rows);
}

template <class Stage>
ObjectVector* stagesNamed(const ObjectVector* stages, const std::string& name) {
    ObjectVector* named = ObjectVector::create();
    for (Stage* stage : stages->all<Stage>()) {
        if (stage->name() == name) named->push(stage);
    }
    named->sort<Stage>(
        [](const Stage* first, const Stage* second) { return first->difficulty() < second->difficulty(); });
    return named;
}

template <class Stage>
int openStageCount(const ObjectVector* stages, const std::string& name) {
    return static_cast<int>(std::ranges::count_if(stages->all<Stage>(), [&name](const Stage* stage) {
        // Each stage is asked afresh, so the result changes with the player's level, energy or
        // diamonds and with the time; a stored count goes stale.
        return (name.empty() || stage->name() == name) && stage->canChallenge();
    }));
}

void raiseStar(DailyStageModel* stage, int star) {
    // A stage at 3 stays at 3 after a result of 2, while one at 1 rises to 2.
    if (stage) stage->set_star(std::max(stage->star(), star));
}

void setStars(const ObjectVector* stages, JsonView ratings) {
    for (const JsonView rating : ratings) {
        // The server's rating replaces the local one even when it is lower. Stages that the reply
        // does not name keep their stars, since nothing is reset first.
        if (auto* stage = stages->at<DailyStageModel>(rating["id"].id())) stage->set_star(rating["maxStar"].integer());
    }
}

void clearStars(const ObjectVector* stages) {
    for (DailyStageModel* stage : stages->all<DailyStageModel>()) stage->set_star(0);
}

}  // namespace

bool DailyActivityManager::init() {
    getAllOceans();
    getAllMountains();
    return true;
}

ObjectVector* DailyActivityManager::getAllOceans() {
    // A list already read is returned as it is; without this test each call would build and sort a
    // new one.
    if (!oceans_) oceans_ = readStages<OceanModel>();
    return oceans_;
}

ObjectVector* DailyActivityManager::getAllMountains() {
    if (!mountains_) mountains_ = readStages<MountainModel>();
    return mountains_;
}

OceanModel* DailyActivityManager::getOceanById(const std::string& id) const {
    return oceans_->at<OceanModel>(id);
}

MountainModel* DailyActivityManager::getMountainById(const std::string& id) const {
    return mountains_->at<MountainModel>(id);
}

ObjectVector* DailyActivityManager::getOceanByName(const std::string& name) const {
    return stagesNamed<OceanModel>(oceans_, name);
}

ObjectVector* DailyActivityManager::getMountainByName(const std::string& name) const {
    return stagesNamed<MountainModel>(mountains_, name);
}

int DailyActivityManager::canChallengeOceanCount(const std::string& name) const {
    return openStageCount<OceanModel>(oceans_, name);
}

int DailyActivityManager::canChallengeMountainCount(const std::string& name) const {
    return openStageCount<MountainModel>(mountains_, name);
}

void DailyActivityManager::updateOceanStar(const std::string& id, int star) const {
    raiseStar(getOceanById(id), star);
}

void DailyActivityManager::updateMountainStar(const std::string& id, int star) const {
    raiseStar(getMountainById(id), star);
}

void DailyActivityManager::initStarWithJson(const Json::Value& value) const {
    const JsonView data{value};
    setStars(oceans_, data["ocean"]);
    setStars(mountains_, data["mountain"]);
}

void DailyActivityManager::updateActivityInfoWithJson(const Json::Value& login) {
    // A null login leaves the earlier count in place instead of setting it to 0.
    if (const JsonView data{login}; !data.isNull()) mountainFightCount_ = data["mountainsEnergy"].integer();
}

void DailyActivityManager::clearData() {
    // This count also selects the price of the next mountain challenge, so 0 brings back the first
    // price.
    mountainFightCount_ = 0;
    clearStars(oceans_);
    clearStars(mountains_);
}

}  // namespace Quillmoor
