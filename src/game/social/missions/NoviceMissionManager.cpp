/*
 * Holds the one current novice mission and answers whether a given mission lies behind the player.
 * Ids rise along the chain, so the current id stands for all the progress before it and no list of
 * finished missions is kept. The event handlers change the mission first and ask for a delayed
 * toast last; completing a mission also posts messages in between.
 */
#include "game/social/missions/NoviceMissionManager.h"

#include "core/notifications/ObserverManager.h"
#include "core/script/Tavin2d.h"
#include "core/timers/CountDownTimer.h"
#include "core/utils/Text.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {
namespace {

/// The chain is meant for the levels up to this one.
constexpr int kLastNoviceLevel = 10;
constexpr int kToastDelaySeconds = 1;

void toastProgress(const NoviceMissionModel* mission, bool finished) {
    const NoviceMissionConfigModel* config = mission->configModel();
    // Without its row the mission has no title to show.
    if (!config) return;
    Utils::Tavin2d::showMessage(
        finished ? formatText("%s 已完成", config->title())
                 : formatText("%s (%d/%d)", config->title(), mission->finishedCount(), mission->targetCount()));
}

}  // namespace

void NoviceMissionManager::initWithJson(const Json::Value& data) {
    const JsonView mission = JsonView{data}["novicemission"];
    if (!mission.isNull()) set_mission(NoviceMissionModel::createWithJson(mission));
}

void NoviceMissionManager::addMissionWithString(const std::string& text) {
    set_mission(NoviceMissionModel::createWithString(text));
}

void NoviceMissionManager::finishMission(const std::string& /*missionId*/) {
    // Changes the state alone: the count stays, and nothing is posted or toasted, unlike in
    // completeMission.
    if (mission_) mission_->set_state(MissionStat::Finished);
}

bool NoviceMissionManager::isMissionFinished(const std::string& missionId) const {
    // With no mission to compare with, the level decides for every id alike: at level 10 the
    // answer is no, at level 11 it is yes.
    if (!mission_) return currentUserLevel() > kLastNoviceLevel;
    if (isCurrent(missionId) && mission_->state() == MissionStat::Finished) return true;
    // With mission 10 current, 9 is finished and 11 is not. The ids are compared as numbers,
    // because as text "10" would come before "9".
    return Utils::String::toInt(mission_->id()) > Utils::String::toInt(missionId);
}

void NoviceMissionManager::showProgressUpdate(const std::string& missionId, bool finished) {
    // Tested at the call and not again when the timer fires, so a mission replaced in the meantime
    // still gets its toast.
    if (!isCurrent(missionId)) return;
    // The timer keeps itself, and so the mission, until it has fired.
    CountDownTimer::create(kToastDelaySeconds, kToastDelaySeconds, false,
                           [mission = mission_, finished](CountDownTimer* timer) {
                               // The counts are read only now, so the toast shows the progress as
                               // it stands when the timer fires.
                               if (timer->getCountLeft() <= 0) toastProgress(mission, finished);
                           });
}

void NoviceMissionManager::updateProgress(JsonView params) {
    const std::string id = params["id"].text();
    const int count = params["num"].integer();
    logLine("[Event] novice mission upgrade id = %s, finished num = %d", id, count);
    if (id.empty() || !mission_) return;
    // Reaching the target here also sets the state to finished, but the messages to observers come
    // only from completeMission.
    mission_->setFinishedCount(count);
    showProgressUpdate(id, false);
}

void NoviceMissionManager::completeMission(JsonView params) {
    const std::string id = params["id"].text();
    if (id.empty() || !mission_) return;
    // Brings the count up to the target, so that count and state agree for whoever reads them
    // afterwards.
    mission_->setFinishedCount(mission_->targetCount());
    mission_->set_state(MissionStat::Finished);
    // Posted after the state has changed, so an observer that looks at the current mission finds
    // it finished.
    ObserverManager::postMessage(kNoviceMissionFinished, id);
    ObserverManager::postMessage(kRefreshMissionButton);
    showProgressUpdate(id, true);
}

}  // namespace Quillmoor
