#pragma once

#include "game/social/lottery/LotteryModel.h"

namespace Quillmoor {

/// A kind of draw of the time-limited pet event, with the player's counters for it.
class TimeBoundLotteryModel : public Record<TimeBoundLotteryModel, DrawKind> {
public:
    static std::string getModelCacheFileName() { return "timepet"; }

    bool initWithJson(const Json::Value& value) override;

    /// The points that a draw earns.
    int score() const { return score_; }

private:
    int score_ = 0;
};

/// The player's standing in the time-limited pet event, whose best players win the pet.
class TimeBoundLotteryManager : public Object, public Singleton<TimeBoundLotteryManager> {
public:
    /// Nothing to prepare: the state starts empty.
    bool init() { return true; }
    /// Always true. Replaces the whole state with that of the object, "lottery" and "rank".
    bool initWithJson(const Json::Value& data);
    /// False, with nothing changed, when the text is not JSON.
    bool initWithString(const std::string& text);
    /// Forgets the state, the counters of the kinds included.
    void clearData();

    /// No reply sets it.
    int endTime() const { return endTime_; }
    /// The player's points.
    int score() const { return score_; }
    /// The player's place.
    int rank() const { return rank_; }
    /// The race of the prize.
    const std::string& raceId() const { return raceId_; }
    /// The ranking as indented JSON, which the scripts read whole.
    const std::string& rankList() const { return rankList_; }
    void set_rankList(std::string list) { rankList_ = std::move(list); }

private:
    static void readReport(JsonView report);

    int endTime_ = 0;
    int score_ = 0;
    int rank_ = 0;
    std::string raceId_;
    std::string rankList_;
};

}  // namespace Quillmoor
