#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

/// A level of the turntable and its five prizes.
class TurnplateModel : public Record<TurnplateModel> {
public:
    static constexpr int kPrizes = 5;

    static std::string getModelCacheFileName() { return "turnplate"; }

    bool initWithJson(const Json::Value& value) override;

    /// From "reward1" to "reward5".
    RetainedVector<RewardList> rewards() const { return rewards_; }

private:
    RetainedVector<RewardList> rewards_;
};

/// The player's turns of the turntable, which is turned with diamonds or with tickets.
class TurnplateManager : public Object, public Singleton<TurnplateManager> {
public:
    /// The item that pays for a turn.
    static constexpr const char* kTicketItemId = "307201";

    /// No turns and no prizes won: how it starts, and starts again for the next player.
    bool init();
    /// False for null.
    bool initWithJson(const Json::Value& json);
    /// Text that is not JSON changes nothing.
    void initWithString(const std::string& text);

    int round() const { return round_; }
    void set_round(int round) { round_ = round; }
    int diamondsTurn() const { return diamondsTurn_; }
    void set_diamondsTurn(int turns) { diamondsTurn_ = turns; }
    /// The login tells it.
    int ticketTurn() const { return ticketTurn_; }
    void set_ticketTurn(int turns) { ticketTurn_ = turns; }
    const std::string& lastId() const { return lastId_; }
    void set_lastId(std::string id) { lastId_ = std::move(id); }
    /// The prizes won so far; never null.
    RewardList* rewards() const { return rewards_; }

    /// The tickets that the player holds.
    int ticketNum() const;
    /// Takes one, when the player has one.
    void subOneTicket() const;
    /// Adds the prizes of a reward list written as JSON.
    void addReward(const std::string& text);
    /// Every level, by its number.
    RetainedVector<TurnplateModel> getAllConfigs() const;

private:
    int round_ = 0;
    int diamondsTurn_ = 0;
    int ticketTurn_ = 0;
    std::string lastId_;
    Retained<RewardList> rewards_;
};

}  // namespace Quillmoor
