#include "bindings/Tables.h"
#include "game/player/conditions/ConditionList.h"
#include "game/social/shops/QiangGouManager.h"
#include "game/social/shops/TrialManager.h"

namespace Quillmoor {

void bindShops(Module& qm) {
    addRecord<QiangGouItemModel, ShopGoods>(qm, "QiangGouItemModel")
        .method("discount", &QiangGouItemModel::discount)
        .method("price_DaZhe", &QiangGouItemModel::price_DaZhe);
    qm.add<QiangGouManager>("QiangGouManager")
        .singleton()
        .method("initItemsWithJson", &QiangGouManager::initItemsWithJson)
        .method("initItemWithString", &QiangGouManager::initItemWithString)
        .method("addItem", &QiangGouManager::addItem)
        .method("setItemSold", &QiangGouManager::setItemSold)
        .method("items", &QiangGouManager::items);

    addRecord<TrialGoodsModel, ShopGoods>(qm, "TrialGoodsModel");
    addTableGetter<TrialGoodsModel>(qm, "getTrialGoodsModel");
    qm.add<TrialManager>("TrialManager")
        .singleton()
        .method("initGoodsWithJson", &TrialManager::initGoodsWithJson)
        .method("initGoodsWithString", &TrialManager::initGoodsWithString)
        .method("initWithJson", &TrialManager::initWithJson)
        .method("trialGoods", &TrialManager::trialGoods);
}

}  // namespace Quillmoor
