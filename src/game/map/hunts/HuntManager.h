#pragma once

#include "game/map/hunts/HuntTables.h"

namespace Quillmoor {

class FavoriteTagModel;

/// What the hunt panel shows: the player's catches of today and of all time by kind, its hints and its tags.
/// Both lists hold the table's own rows, so a row carries both of its counts.
class HuntManager : public Object, public Singleton<HuntManager> {
public:
    bool init();

    /// Takes the counts of the "login" object: "dot" the totals, "active" today's, each by row id.
    bool createHuntRecordJson(const Json::Value& login);
    /// False, with nothing changed, when the text is not JSON.
    bool createHuntRecordWithString(const std::string& text);
    /// Sets both counts of every row to 0, so that the next player starts from nothing.
    void clearCounts();

    RetainedVector<HuntRecordModel> todayRecord() const { return todayRecord_; }
    void set_todayRecord(RetainedVector<HuntRecordModel> records) { todayRecord_ = std::move(records); }
    RetainedVector<HuntRecordModel> historyRecord() const { return historyRecord_; }
    void set_historyRecord(RetainedVector<HuntRecordModel> records) { historyRecord_ = std::move(records); }

    static RetainedVector<HuntTipModel> getAllHuntTips();
    static RetainedVector<FavoriteTagModel> getAllFavoriteTag();
    /// By `sort`, smallest first.
    static RetainedVector<HuntNavitagModel> getAllHuntNavitag();

private:
    RetainedVector<HuntRecordModel> todayRecord_;
    RetainedVector<HuntRecordModel> historyRecord_;
};

}  // namespace Quillmoor
