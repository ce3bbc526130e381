#pragma once

#include <array>

#include "game/social/arena/ArenaModels.h"

namespace Quillmoor {

class ObjectMap;
class ObjectVector;

/// The player's place in the arena: the lists that the arena screens were last sent, the counters, the defence
/// lineup and the arena shop. The screens send the requests themselves and hand the replies in here.
/// It is never cleared; `validate` tells whether it was filled for the player who is signed in.
class ArenaUserList : public Record<ArenaUserList>, public Singleton<ArenaUserList> {
public:
    static constexpr int kGuardPositions = 7;
    /// A defence position without a pet.
    static constexpr const char* kNoGuard = "NONE";

    bool init() override;
    /// Takes what a reply says; see the reply's members below.
    bool initWithJson(const Json::Value& value) override;
    /// A text that is not JSON counts as an empty object.
    bool initWithString(const std::string& text);

    // Lists of `ArenaUserModel`, each null until a reply first fills it.

    /// The opponents on offer.
    ObjectVector* enemyList() const { return enemyList_; }
    ObjectVector* rankList() const { return rankList_; }
    /// The fights against the player's own lineup.
    ObjectVector* reportList() const { return reportList_; }

    int myScore() const { return myScore_; }
    void set_myScore(int score) { myScore_ = score; }
    int myRank() const { return myRank_; }
    void set_myRank(int rank) { myRank_ = rank; }
    int fightCountLeft() const { return fightCountLeft_; }
    void set_fightCountLeft(int count) { fightCountLeft_ = count; }
    int buyFightCount() const { return buyFightCount_; }
    void set_buyFightCount(int count) { buyFightCount_ = count; }
    int rankChange() const { return rankChange_; }
    int scoreChange() const { return scoreChange_; }
    void set_scoreChange(int change) { scoreChange_ = change; }
    int maxRank() const { return maxRank_; }
    void set_maxRank(int rank) { maxRank_ = rank; }
    /// The player's own, as of the last update.
    int sex() const { return sex_; }
    void set_sex(int sex) { sex_ = sex; }
    /// Of the whole pet bag, as of the last update.
    int fightPower() const { return fightPower_; }
    void set_fightPower(int power) { fightPower_ = power; }
    bool isSelf() const { return isSelf_; }
    void set_isSelf(bool self) { isSelf_ = self; }
    /// The rewards of the last new best rank, as JSON text.
    const std::string& rewardStr() const { return rewardStr_; }
    void set_rewardStr(std::string text) { rewardStr_ = std::move(text); }
    /// For whom it was last updated.
    const std::string& userId() const { return userId_; }
    /// A pet id or `kNoGuard` for each defence position.
    std::vector<std::string> guards() const { return {guards_.begin(), guards_.end()}; }
    /// The opponent that the screens have chosen; null until they choose.
    ArenaUserModel* enemy() const { return enemy_; }
    void set_enemy(ArenaUserModel* enemy) { enemy_ = enemy; }
    /// The shop's offer. Its goods are the table's rows, so marking one sold marks the row.
    const RetainedVector<ArenaGoodsModel>& goods() const { return goods_; }

    // The shop

    /// From [goods id, sold] pairs.
    void initItemsWithJson(const Json::Value& pairs);
    /// Text that is not JSON changes nothing.
    void initItemWithString(const std::string& text);
    /// An id without a row adds nothing.
    void addGood(const std::string& goodsId, bool sold);
    void setGoodSold(const std::string& goodsId, bool sold) const;
    void removeAllGoods() { goods_.clear(); }

    void setFightStatusById(const std::string& playerId, int status) const;
    void setDefendStatusById(const std::string& playerId, int status) const;
    /// A count that is already 0 or less becomes 0; a larger one may go below.
    void subFightCount(int count);

    /// The pets of the bag that guard, under their positions counted from 1.
    ObjectMap* getGuardList() const;
    /// The state belongs to the player who is signed in.
    bool validate() const;

private:
    void readCounters(JsonView arena);
    void replaceOneList(JsonView arena);
    void readGuards(JsonView guards);

    Retained<ObjectVector> enemyList_;
    Retained<ObjectVector> rankList_;
    Retained<ObjectVector> reportList_;
    int myScore_ = 0;
    int myRank_ = 0;
    int fightCountLeft_ = 0;
    int buyFightCount_ = 0;
    int rankChange_ = 0;
    int scoreChange_ = 0;
    int maxRank_ = 0;
    int sex_ = 0;
    int fightPower_ = 0;
    bool isSelf_ = false;
    std::string rewardStr_;
    std::string userId_;
    std::array<std::string, kGuardPositions> guards_;
    Retained<ArenaUserModel> enemy_;
    RetainedVector<ArenaGoodsModel> goods_;
};

}  // namespace Quillmoor
