/*
 * Keeps the missions by id and copies them into sorted lists on request. Reading a full set
 * replaces the missions and the queue of completions; single events then set a count, start a
 * delayed toast and, for a finished mission, queue its id until popMissionFinishEvent takes it.
 * Whether a mission can be done at a point is a flag on the mission itself: clearMissionState,
 * then updateMissionState, then getMissionState. The lists share the mission objects, so later
 * changes show in a list handed out earlier.
 */
#include "game/map/missions/LBSMissionManager.h"

#include <algorithm>

#include "core/script/Tavin2d.h"
#include "core/timers/CountDownTimer.h"
#include "core/utils/Text.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr int kToastDelaySeconds = 1;
/// Progress ratios closer than this count as equal.
constexpr double kSameProgress = 0.000001;

double progressOf(const LBSMissionModel* mission) {
    // A mission that asks for nothing is as far as it can get.
    if (mission->targetCount() <= 0) return 1;
    // The cast keeps the fraction: 3 of 4 is 0.75, where whole numbers would give 0.
    return mission->finishedCount() / static_cast<double>(mission->targetCount());
}

bool hasTarget(const LBSMissionModel* mission) {
    return !mission->targetPoiId().empty();
}

/// Finished first; then the further along, missions about as far along as each other by their numeric ids.
bool listedBefore(const LBSMissionModel* a, const LBSMissionModel* b) {
    // The greater value goes first, so the order of the LBSMissionStat values decides this.
    if (a->stat() != b->stat()) return a->stat() > b->stat();
    const double progressA = progressOf(a);
    const double progressB = progressOf(b);
    // 1 of 3 and 2 of 6 count as equal. The ids are then compared as numbers, which puts "9"
    // before "10".
    if (std::abs(progressA - progressB) < kSameProgress)
        return Utils::String::toInt(a->id()) < Utils::String::toInt(b->id());
    return progressA > progressB;
}

/// Missions without a target place first, and the scannable first among each; then the further along, or for
/// missions with a target the greater id text.
bool bubbledBefore(const LBSMissionModel* a, const LBSMissionModel* b) {
    if (hasTarget(a) != hasTarget(b)) return !hasTarget(a);
    if (a->isScannable() != b->isScannable()) return a->isScannable();
    // Compared as text, so "9" comes before "10" here too, but "20" comes before "10".
    if (hasTarget(a)) return a->id() > b->id();
    // Compares the two ratios without dividing. For 1 of 2 against 2 of 5 it tests 1 * 5 > 2 * 2,
    // so the first leads. The products are 64 bits wide, so large counts do not overflow.
    return static_cast<long long>(a->finishedCount()) * b->targetCount() >
           static_cast<long long>(b->finishedCount()) * a->targetCount();
}

/// The tolerance of the progress makes the order no strict one; a merge sort stays within the list all the same.
template <class Order>
RetainedVector<LBSMissionModel> sorted(RetainedVector<LBSMissionModel> missions, Order before) {
    // Missions that compare as equal keep the order in which they were collected.
    std::ranges::stable_sort(missions, [before](const auto& a, const auto& b) { return before(a.get(), b.get()); });
    return missions;
}

void toastProgress(const LBSMissionModel* mission) {
    const LBSMissionConfigModel* config = mission->configModel();
    // Without its row the mission has no title to show.
    if (!config) return;
    Utils::Tavin2d::showMessage(
        formatText("%s(%d/%d)", config->title(), mission->finishedCount(), mission->targetCount()));
}

}  // namespace

void LBSMissionManager::initWithJson(const Json::Value& data) {
    const JsonView missions{data};
    if (missions.isNull()) return;
    missions_.clear();
    // Completions not yet popped are dropped together with the old missions.
    finishEvents_.clear();
    for (const JsonView value : missions["task"]) {
        // When an id appears twice, the later mission wins; an entry that gives no mission is
        // skipped.
        if (LBSMissionModel* mission = LBSMissionModel::createWithJson(value)) missions_[mission->id()] = mission;
    }
    initGoodsWithJson(missions["ids"]);
}

void LBSMissionManager::downloadMissionList(Callback callback) {
    NetworkManager::getInstance()->get("task/all", {}, [this, callback = std::move(callback)](NetworkResponse* reply) {
        // Read before the callback runs, so the callback finds the new missions in place. A null
        // object here leaves the old ones.
        initWithJson(reply->data()["task"]);
        // Both are required: a reply that succeeded with another code is reported as a failure,
        // with its message.
        const bool succeeded = reply->succeeded() && reply->code() == Network::Code::kSuccess;
        if (callback) callback(succeeded, succeeded ? "" : reply->message());
    });
}

void LBSMissionManager::initGoodsWithJson(const Json::Value& pairs) {
    fillOffer(goods_, pairs, ShopGoods::SoldWhen::One);
}

void LBSMissionManager::initGoodsWithString(const std::string& text) {
    if (const auto pairs = parseJson(text)) initGoodsWithJson(*pairs);
}

void LBSMissionManager::addMissionWithString(const std::string& text) {
    if (LBSMissionModel* mission = LBSMissionModel::createWithString(text)) missions_[mission->id()] = mission;
}

void LBSMissionManager::removeMission(const std::string& missionId) {
    // A completion already queued for this mission stays queued, so a popped id can lack a mission
    // and getMission then gives null.
    missions_.erase(missionId);
}

LBSMissionModel* LBSMissionManager::getMission(const std::string& missionId) const {
    const auto found = missions_.find(missionId);
    return found == missions_.end() ? nullptr : found->second.get();
}

LBSMissionConfigModel* LBSMissionManager::getMissionConfig(const std::string& missionId) {
    return findRow<LBSMissionConfigModel>(missionId);
}

int LBSMissionManager::finishedMissionCount() const {
    return static_cast<int>(
        std::ranges::count_if(missions_, [](const auto& entry) { return entry.second->isFinished(); }));
}

std::string LBSMissionManager::popMissionFinishEvent() {
    if (finishEvents_.empty()) return {};
    // The text is moved out first, because pop_front destroys the entry.
    std::string missionId = std::move(finishEvents_.front());
    finishEvents_.pop_front();
    return missionId;
}

RetainedVector<LBSMissionModel> LBSMissionManager::getMissionList() const {
    RetainedVector<LBSMissionModel> missions;
    for (const auto& [id, mission] : missions_) missions.push_back(mission);
    return sorted(std::move(missions), listedBefore);
}

RetainedVector<LBSMissionModel> LBSMissionManager::getMissionState() const {
    RetainedVector<LBSMissionModel> missions;
    for (const auto& [id, mission] : missions_) {
        // A mission with a target place is listed even while it is out of reach; one without needs
        // its flag set.
        if ((mission->isScannable() || hasTarget(mission)) && mission->stat() != LBSMissionStat::Finished)
            missions.push_back(mission);
    }
    return sorted(std::move(missions), bubbledBefore);
}

void LBSMissionManager::updateMission(const std::string& missionId, int count) {
    LBSMissionModel* mission = getMission(missionId);
    if (!mission) return;
    mission->setFinishedCount(count);
    showProgressUpdate(missionId);
}

void LBSMissionManager::finishMission(const std::string& missionId) {
    LBSMissionModel* mission = getMission(missionId);
    if (!mission) return;
    // Filled up before the toast is started, so a mission with a target of 5 shows as 5/5.
    mission->setFinishedCount(mission->targetCount());
    showProgressUpdate(missionId);
    // Each call adds an entry, so the same mission reported twice is popped twice.
    finishEvents_.push_back(missionId);
}

void LBSMissionManager::showProgressUpdate(const std::string& missionId) {
    // Retained so that the toast can still be shown if the mission is removed or replaced during
    // the delay. The counts are read when the timer fires: updates to 3 and then 4 within that
    // second both show 4.
    Retained<LBSMissionModel> mission{getMission(missionId)};
    if (!mission) return;
    // The timer keeps itself, and so the mission, until it has fired.
    CountDownTimer::create(kToastDelaySeconds, kToastDelaySeconds, false, [mission](CountDownTimer* timer) {
        // The timer may call before its time is up; only the call with nothing left shows the
        // toast.
        if (timer->getCountLeft() <= 0) toastProgress(mission);
    });
}

void LBSMissionManager::clearMissionState() {
    for (const auto& [id, mission] : missions_) mission->set_isScannable(false);
}

void LBSMissionManager::updateMissionState(const std::string& placeTypeId, double longitude, double latitude) {
    for (const auto& [id, mission] : missions_) {
        if (hasTarget(mission)) {
            // A distance of exactly 239 still counts.
            if (mission->getDistance(longitude, latitude) <= kScanReach) mission->set_isScannable(true);
            // A mission with a target place is judged by distance alone; the type of the place
            // never makes it scannable.
            continue;
        }
        const LBSMissionConfigModel* config = mission->configModel();
        // A mission without its table row has no place types to match, so its flag stays as it
        // was.
        if (config && config->isTargetPOI(placeTypeId)) mission->set_isScannable(true);
    }
}

}  // namespace Quillmoor
