#include "bindings/Tables.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/vip/VipManager.h"

namespace Quillmoor {

void bindVip(Module& qm) {
    qm.add<VipManager>("VipManager")
        .singleton()
        .method("initVipWithJson", &VipManager::initVipWithJson)
        .method("getCurrentVipModel", &VipManager::getCurrentVipModel)
        .method("isVipRewardReceived", &VipManager::isVipRewardReceived)
        .method("setVipRewardReceived", &VipManager::setVipRewardReceived)
        .method("getAllGoods", &VipManager::getAllGoods)
        .method("clearData", &VipManager::clearData)
        .property("vipPoint", &VipManager::vipPoint, &VipManager::set_vipPoint)
        .property("goods", &VipManager::goods, &VipManager::set_goods);

    addRecord<VipModel>(qm, "VipModel")
        .method("diamond", &VipModel::diamond)
        .method("reward", &VipModel::reward)
        .method("dailyReward", &VipModel::dailyReward)
        .method("gold", &VipModel::gold)
        .method("energy", &VipModel::energy)
        .method("maxCapacity", &VipModel::maxCapacity)
        .method("capacity", &VipModel::capacity)
        .method("arenaRefresh", &VipModel::arenaRefresh)
        .method("arenaBattle", &VipModel::arenaBattle)
        .method("arenaStore", &VipModel::arenaStore)
        .method("trial", &VipModel::trial)
        .method("trialStore", &VipModel::trialStore)
        .method("ocean", &VipModel::ocean)
        .method("mountain", &VipModel::mountain)
        .method("friends", &VipModel::friends)
        .method("flowers", &VipModel::flowers)
        .method("mine", &VipModel::mine)
        .method("marketCapacity", &VipModel::marketCapacity)
        .method("tasknum", &VipModel::tasknum)
        .method("bossTimes", &VipModel::bossTimes)
        .method("des", &VipModel::des)
        .method("nestFightNumber", &VipModel::nestFightNumber);
    addTableGetter<VipModel>(qm, "getVipModel");

    addRecord<VipGoodModel>(qm, "VipGoodModel")
        .method("diamond", &VipGoodModel::diamond)
        .method("bestow", &VipGoodModel::bestow)
        .method("firstBuyBestow", &VipGoodModel::firstBuyBestow)
        .method("rmb", &VipGoodModel::rmb)
        .method("icon", &VipGoodModel::icon)
        .method("tag", &VipGoodModel::tag)
        .method("tagIcon", &VipGoodModel::tagIcon)
        .method("des", &VipGoodModel::des)
        .property("firstBuy", &VipGoodModel::firstBuy, &VipGoodModel::set_firstBuy)
        .property("days", &VipGoodModel::days, &VipGoodModel::set_days)
        .method("appStoreId", &VipGoodModel::appStoreId)
        .method("appStoreNumber", &VipGoodModel::appStoreNumber)
        .method("reward", &VipGoodModel::reward);
}

}  // namespace Quillmoor
