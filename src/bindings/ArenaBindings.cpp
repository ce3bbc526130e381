/*
 * Exposes the arena to scripts: the user list with its scores, opponents and goods, the single
 * user entry, the shop goods and the weekly rewards. It also teaches the script layer to pass a
 * RankRange as a table with two named fields. That conversion stands before the bindings because a
 * template specialization has to be declared before the first use that would instantiate it.
 */
#include "bindings/Tables.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/arena/ArenaUserList.h"

/// A band of ranks crosses as {first = 1, second = 10}.
template <>
struct Tavin::Script::Convert<Quillmoor::RankRange> : AsTable<Quillmoor::RankRange> {
    // Names each field once and hands it to the callback by reference. As range is auto&, the same
    // list accepts a constant range as well as one that is to be filled. A new member of RankRange
    // crosses to scripts once it has a line here.
    static void fields(auto& range, auto field) {
        field("first", range.first);
        field("second", range.second);
    }
};

namespace Quillmoor {
namespace {

// The list is both a record and a singleton, so one shared object holds the player's own standing
// next to the lists of enemies, ranks and reports. myRank, myScore and scoreChange can be
// assigned, but rankChange is bound as a method with no setter. The goods have no setter either
// and change through initItemsWithJson, addGood, setGoodSold and removeAllGoods.
void bindArenaUserList(Module& qm) {
    addRecord<ArenaUserList>(qm, "ArenaUserList")
        .singleton()
        .method("init", &ArenaUserList::init)
        .method("initWithString", &ArenaUserList::initWithString)
        .method("enemyList", &ArenaUserList::enemyList)
        .method("rankList", &ArenaUserList::rankList)
        .method("reportList", &ArenaUserList::reportList)
        .property("myScore", &ArenaUserList::myScore, &ArenaUserList::set_myScore)
        .property("myRank", &ArenaUserList::myRank, &ArenaUserList::set_myRank)
        .property("fightCountLeft", &ArenaUserList::fightCountLeft, &ArenaUserList::set_fightCountLeft)
        .property("buyFightCount", &ArenaUserList::buyFightCount, &ArenaUserList::set_buyFightCount)
        .method("rankChange", &ArenaUserList::rankChange)
        .property("scoreChange", &ArenaUserList::scoreChange, &ArenaUserList::set_scoreChange)
        .property("maxRank", &ArenaUserList::maxRank, &ArenaUserList::set_maxRank)
        .property("sex", &ArenaUserList::sex, &ArenaUserList::set_sex)
        .property("fightPower", &ArenaUserList::fightPower, &ArenaUserList::set_fightPower)
        .property("isSelf", &ArenaUserList::isSelf, &ArenaUserList::set_isSelf)
        .property("rewardStr", &ArenaUserList::rewardStr, &ArenaUserList::set_rewardStr)
        .method("userId", &ArenaUserList::userId)
        .method("guards", &ArenaUserList::guards)
        .property("enemy", &ArenaUserList::enemy, &ArenaUserList::set_enemy)
        .method("goods", &ArenaUserList::goods)
        .method("initItemsWithJson", &ArenaUserList::initItemsWithJson)
        .method("initItemWithString", &ArenaUserList::initItemWithString)
        .method("addGood", &ArenaUserList::addGood)
        .method("setGoodSold", &ArenaUserList::setGoodSold)
        .method("removeAllGoods", &ArenaUserList::removeAllGoods)
        .method("setFightStatusById", &ArenaUserList::setFightStatusById)
        .method("setDefendStatusById", &ArenaUserList::setDefendStatusById)
        .method("subFightCount", &ArenaUserList::subFightCount)
        .method("getGuardList", &ArenaUserList::getGuardList)
        .method("validate", &ArenaUserList::validate);
}

// Describes one user in the arena. rank, place and the two statuses can be assigned, while score,
// level and vip are bound without a setter. Several names, among them sex, fightPower and isSelf,
// also exist on ArenaUserList, where they belong to the list object and not to an entry.
void bindArenaUserModel(Module& qm) {
    addRecord<ArenaUserModel>(qm, "ArenaUserModel")
        .method("icon", &ArenaUserModel::icon)
        .method("level", &ArenaUserModel::level)
        .method("vip", &ArenaUserModel::vip)
        .method("score", &ArenaUserModel::score)
        .property("rank", &ArenaUserModel::rank, &ArenaUserModel::set_rank)
        .method("time", &ArenaUserModel::time)
        .property("defendStatus", &ArenaUserModel::defendStatus, &ArenaUserModel::set_defendStatus)
        .method("sex", &ArenaUserModel::sex)
        .method("remark", &ArenaUserModel::remark)
        .method("lastLoginTime", &ArenaUserModel::lastLoginTime)
        .property("fightStatus", &ArenaUserModel::fightStatus, &ArenaUserModel::set_fightStatus)
        .property("scoreChange", &ArenaUserModel::scoreChange, &ArenaUserModel::set_scoreChange)
        .property("lastFightId", &ArenaUserModel::lastFightId, &ArenaUserModel::set_lastFightId)
        .property("place", &ArenaUserModel::place, &ArenaUserModel::set_place)
        .property("fightPower", &ArenaUserModel::fightPower, &ArenaUserModel::set_fightPower)
        .property("isSelf", &ArenaUserModel::isSelf, &ArenaUserModel::set_isSelf);
}

}  // namespace

// Runs the two longer helpers first and then binds the smaller classes in place.
void bindArena(Module& qm) {
    bindArenaUserList(qm);
    bindArenaUserModel(qm);

    // Binds no member beyond what addRecord adds; ShopGoods is given as the base in place of
    // BasicModel.
    addRecord<ArenaGoodsModel, ShopGoods>(qm, "ArenaGoodsModel");
    addTableGetter<ArenaGoodsModel>(qm, "getArenaGoodsModel");

    // rewardList can be replaced from a script but score cannot. No table getter is added; the
    // singleton below offers weekRewardList and getAllWeekReward instead.
    addRecord<ArenaWeekRewardModel>(qm, "ArenaWeekRewardModel")
        .method("score", &ArenaWeekRewardModel::score)
        .property("rewardList", &ArenaWeekRewardModel::rewardList, &ArenaWeekRewardModel::set_rewardList);
    addRecord<ArenaWeekRewardList>(qm, "ArenaWeekRewardList")
        .singleton()
        .method("init", &ArenaWeekRewardList::init)
        .method("weekRewardList", &ArenaWeekRewardList::weekRewardList)
        .method("getAllWeekReward", &ArenaWeekRewardList::getAllWeekReward);
}

}  // namespace Quillmoor
