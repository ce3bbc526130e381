/*
 * Counts arrive by row id and are written onto the hunt record rows that both lists share once
 * init has run. An id that no row has is skipped without failing the read. A count is overwritten
 * only when the object names its row, so clearCounts has to run between two players.
 */
#include "game/map/hunts/HuntManager.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "game/map/favorites/FavoriteModels.h"

namespace Quillmoor {
namespace {

HuntRecordModel* firstWithId(const RetainedVector<HuntRecordModel>& records, const std::string& id) {
    const auto found = std::ranges::find_if(records, [&id](const HuntRecordModel* row) { return row->id() == id; });
    return found == records.end() ? nullptr : found->get();
}

}  // namespace

bool HuntManager::init() {
    historyRecord_ = DataManager::getInstance()->getAll<HuntRecordModel>();
    todayRecord_ = DataManager::getInstance()->getAll<HuntRecordModel>();
    return true;
}

bool HuntManager::createHuntRecordJson(const Json::Value& login) {
    const JsonView counts{login};
    for (const auto& [id, count] : counts["dot"].members()) {
        // {"dot": {"7": 12}} sets the total of row 7 to 12 and leaves every other row as it was.
        if (HuntRecordModel* row = firstWithId(historyRecord_, id)) row->set_totalCount(count.integer());
    }
    for (const auto& [id, count] : counts["active"].members()) {
        if (HuntRecordModel* row = firstWithId(todayRecord_, id)) row->set_todayCount(count.integer());
    }
    return true;
}

bool HuntManager::createHuntRecordWithString(const std::string& text) {
    const auto login = parseJson(text);
    return login && createHuntRecordJson(*login);
}

void HuntManager::clearCounts() {
    for (HuntRecordModel* row : historyRecord_) {
        row->set_todayCount(0);
        row->set_totalCount(0);
    }
    // After init these are the same rows again; the second pass matters once a setter has given
    // the lists different rows.
    for (HuntRecordModel* row : todayRecord_) {
        row->set_todayCount(0);
        row->set_totalCount(0);
    }
}

RetainedVector<HuntTipModel> HuntManager::getAllHuntTips() {
    return DataManager::getInstance()->getAll<HuntTipModel>();
}

RetainedVector<FavoriteTagModel> HuntManager::getAllFavoriteTag() {
    return DataManager::getInstance()->getAll<FavoriteTagModel>();
}

RetainedVector<HuntNavitagModel> HuntManager::getAllHuntNavitag() {
    RetainedVector<HuntNavitagModel> tags = DataManager::getInstance()->getAll<HuntNavitagModel>();
    // The sort is not stable, so tags with the same value come in no fixed order.
    std::ranges::sort(tags, {}, [](const HuntNavitagModel* tag) { return tag->sort(); });
    return tags;
}

}  // namespace Quillmoor
