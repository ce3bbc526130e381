/*
 * Turns a reply about the time-limited draw into the player's standing and the counters of each
 * draw kind. Text is parsed and then handed to the JSON overload, which empties the state before
 * it reads, so a reply replaces what was there and is not merged into it. The standing lives in
 * the manager, while the counters are written into the table rows that findRow returns.
 */
#include "game/social/lottery/TimeBoundLotteryManager.h"

#include "core/tables/DataManager.h"

namespace Quillmoor {

bool TimeBoundLotteryModel::initWithJson(const Json::Value& value) {
    DrawKind::initWithJson(value);
    score_ = JsonView{value}["integration"].integer();
    return true;
}

bool TimeBoundLotteryManager::initWithJson(const Json::Value& data) {
    // Has to come before readReport: the purge would otherwise drop the counters just written into
    // the rows.
    clearData();
    const JsonView state{data};
    // Without "lottery" the numbers keep the zeros from clearData, and the ranking below is still
    // read.
    if (const JsonView lottery = state["lottery"]; !lottery.isNull()) {
        score_ = lottery["score"].integer();
        rank_ = lottery["rank"].integer();
        raceId_ = lottery["rewardPetId"].decimal();
        readReport(lottery["report"]);
    }
    rankList_ = styledJson(state["rank"]);
    return true;
}

bool TimeBoundLotteryManager::initWithString(const std::string& text) {
    const auto data = parseJson(text);
    return data && initWithJson(*data);
}

void TimeBoundLotteryManager::readReport(JsonView report) {
    for (const auto& [id, counters] : report.members()) {
        TimeBoundLotteryModel* kind = findRow<TimeBoundLotteryModel>(id);
        if (!kind) continue;
        kind->set_nextFreeTime(counters["cd"].integer());
        kind->set_danChouNum(counters["num"].integer());
        kind->set_totalNum(counters["totalNum"].integer());
    }
}

void TimeBoundLotteryManager::clearData() {
    DataManager::getInstance()->purgeCache<TimeBoundLotteryModel>();
    endTime_ = score_ = rank_ = 0;
    raceId_.clear();
    rankList_.clear();
}

}  // namespace Quillmoor
