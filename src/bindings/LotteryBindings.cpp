/*
 * Registers the draw features with the script module: ordinary draws, time-bound draws and the
 * turnplate. bindLotteries is the entry point, and the helpers it calls sit in an unnamed
 * namespace, so other files cannot call them. The three managers are singletons, so a value set
 * through a property such as round or rankList is seen by whichever script reads it next.
 */
#include "bindings/Tables.h"
#include "core/containers/ObjectVector.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/lottery/LotteryManager.h"
#include "game/social/lottery/LotteryModel.h"
#include "game/social/lottery/TimeBoundLotteryManager.h"
#include "game/social/lottery/TurnplateManager.h"

namespace Quillmoor {
namespace {

// DrawKind is registered with plain add and gets no table getter, because it serves as the base
// named by LotteryModel and TimeBoundLotteryModel. A member bound here therefore concerns both
// draw types.
void bindDrawKinds(Module& qm) {
    qm.add<DrawKind, BasicModel>("DrawKind")
        .property("nextFreeTime", &DrawKind::nextFreeTime, &DrawKind::set_nextFreeTime)
        .property("totalNum", &DrawKind::totalNum, &DrawKind::set_totalNum)
        .property("danChouNum", &DrawKind::danChouNum, &DrawKind::set_danChouNum)
        .method("cost", &DrawKind::cost)
        .method("opentimes", &DrawKind::opentimes)
        .method("interval", &DrawKind::interval);
}

void bindDraws(Module& qm) {
    qm.add<LotteryManager>("LotteryManager")
        .singleton()
        .method("downloadLotteryInfo", &LotteryManager::downloadLotteryInfo, nullptr)
        .method("hasFreeItem", &LotteryManager::hasFreeItem);

    // todayNum and isFirst can be assigned by scripts, while the other entries are methods with no
    // setter beside them. The second template argument names the base, which is how a LotteryModel
    // also offers DrawKind members such as nextFreeTime.
    addRecord<LotteryModel, DrawKind>(qm, "LotteryModel")
        .property("todayNum", &LotteryModel::todayNum, &LotteryModel::set_todayNum)
        .property("isFirst", &LotteryModel::isFirst, &LotteryModel::set_isFirst)
        .method("pid", &LotteryModel::pid)
        .method("freetimes", &LotteryModel::freetimes)
        .method("dailyHots", &LotteryModel::dailyHots)
        .method("weeklyHots", &LotteryModel::weeklyHots)
        .method("canFree", &LotteryModel::canFree);
    addTableGetter<LotteryModel>(qm, "getLotteryModel");

    // extend adds to the existing registration of UserModel and does not make a second one, so
    // these loaders sit beside the other methods of the user object.
    qm.extend<UserModel>()
        .method("initLottoryWithJson", &UserModel::initLottoryWithJson)
        .method("initLottoryWithString", &UserModel::initLottoryWithString);
}

void bindTimeBoundDraws(Module& qm) {
    addRecord<TimeBoundLotteryModel, DrawKind>(qm, "TimeBoundLotteryModel")
        .method("score", &TimeBoundLotteryModel::score);
    addTableGetter<TimeBoundLotteryModel>(qm, "getTimeBoundLotteryModel");

    // score is bound on both this manager and TimeBoundLotteryModel. They are separate members, so
    // a script has to pick the object whose score it means.
    qm.add<TimeBoundLotteryManager>("TimeBoundLotteryManager")
        .singleton()
        .property("rankList", &TimeBoundLotteryManager::rankList, &TimeBoundLotteryManager::set_rankList)
        .method("init", &TimeBoundLotteryManager::init)
        .method("initWithJson", &TimeBoundLotteryManager::initWithJson)
        .method("initWithString", &TimeBoundLotteryManager::initWithString)
        .method("clearData", &TimeBoundLotteryManager::clearData)
        .method("endTime", &TimeBoundLotteryManager::endTime)
        .method("score", &TimeBoundLotteryManager::score)
        .method("rank", &TimeBoundLotteryManager::rank)
        .method("raceId", &TimeBoundLotteryManager::raceId);
}

void bindTurntable(Module& qm) {
    addRecord<TurnplateModel>(qm, "TurnplateModel").method("rewards", &TurnplateModel::rewards);

    // ticketNum is a method with no setter beside it, whereas round, diamondsTurn, ticketTurn and
    // lastId can be assigned directly from script.
    qm.add<TurnplateManager>("TurnplateManager")
        .singleton()
        .property("round", &TurnplateManager::round, &TurnplateManager::set_round)
        .property("diamondsTurn", &TurnplateManager::diamondsTurn, &TurnplateManager::set_diamondsTurn)
        .property("ticketTurn", &TurnplateManager::ticketTurn, &TurnplateManager::set_ticketTurn)
        .property("lastId", &TurnplateManager::lastId, &TurnplateManager::set_lastId)
        .method("init", &TurnplateManager::init)
        .method("initWithJson", &TurnplateManager::initWithJson)
        .method("initWithString", &TurnplateManager::initWithString)
        .method("rewards", &TurnplateManager::rewards)
        .method("ticketNum", &TurnplateManager::ticketNum)
        .method("subOneTicket", &TurnplateManager::subOneTicket)
        .method("addReward", &TurnplateManager::addReward)
        .method("getAllConfigs", &TurnplateManager::getAllConfigs);
}

}  // namespace

void bindLotteries(Module& qm) {
    // DrawKind goes first because the next two helpers name it as the base of their records.
    // bindTurntable does not use it.
    bindDrawKinds(qm);
    bindDraws(qm);
    bindTimeBoundDraws(qm);
    bindTurntable(qm);
}

}  // namespace Quillmoor
