/*
 * Registers the item, bag, reward and shop goods classes on the binding module. bindItems is the
 * entry point and runs three file-local helpers in turn, one for each group. Items split into
 * template records, which describe a kind of item, and ItemModel, which carries a count and leads
 * to its template through itemTemplate. Rewards share BaseReward, and each specific reward adds
 * just a few members to it. Nothing is created or awarded during registration; the helpers only
 * describe types to the module.
 */
#include "bindings/Tables.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Node.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/BagScene.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/player/rewards/EquipmentReward.h"
#include "game/player/rewards/ItemReward.h"
#include "game/player/rewards/MainPetSpecificReward.h"
#include "game/player/rewards/PetRewards.h"
#include "game/player/rewards/ResourceRewards.h"
#include "game/player/rewards/RewardList.h"
#include "game/player/shops/ShopGoods.h"
#include "game/skills/SkillBookModel.h"

namespace Quillmoor {
namespace {

void bindBag(Module& qm) {
    // getIconNode has two signatures, so its address alone is ambiguous and overload must name the
    // wanted parameters: overload<> takes the version without arguments and overload<int> the one
    // with an int. Both are registered under the same name, so adding a third signature means
    // adding a third line.
    addRecord<ItemBase>(qm, "ItemBase")
        .method("chineseName", &ItemBase::chineseName)
        .method("quality", &ItemBase::quality)
        .method("icon", &ItemBase::icon)
        .method("description", &ItemBase::description)
        .method("getIconNode", overload<>(&ItemBase::getIconNode))
        .method("getIconNode", overload<int>(&ItemBase::getIconNode));
    // With ItemBase as its base, this record does not repeat chineseName, quality, icon or either
    // getIconNode; only the members specific to tools are listed. ItemBase is registered first,
    // just above.
    addRecord<ToolModel, ItemBase>(qm, "ToolModel")
        .method("money", &ToolModel::money)
        .method("useAtOnce", &ToolModel::useAtOnce)
        .method("isMissionItem", &ToolModel::isMissionItem)
        .method("rewardList", &ToolModel::rewardList)
        .method("jumpFunction", &ToolModel::jumpFunction)
        .method("exp", &ToolModel::exp);
    // This class is not registered with ItemBase as its base, which is why both getIconNode
    // overloads appear again, and why details such as quality are read from the template and not
    // from the item. count has no setter here: the entries for changing it are addItemCount and
    // subItemCount. canComposite, by contrast, can be assigned directly.
    addRecord<ItemModel>(qm, "ItemModel")
        .method("itemId", &ItemModel::itemId)
        .method("itemType", &ItemModel::itemType)
        .method("itemTemplate", &ItemModel::itemTemplate)
        .method("count", &ItemModel::count)
        .property("canComposite", &ItemModel::canComposite, &ItemModel::set_canComposite)
        .function("createWithParams", &ItemModel::createWithParams)
        .method("addItemCount", &ItemModel::addItemCount)
        .method("subItemCount", &ItemModel::subItemCount)
        .method("updateCanCompositeInfo", &ItemModel::updateCanCompositeInfo)
        .method("getIconNode", overload<>(&ItemModel::getIconNode))
        .method("getIconNode", overload<int>(&ItemModel::getIconNode));
    // A single shared instance is exposed, so a change made through one caller is seen by the
    // others. The three chip counts, passiveSkillBookCount and isReady are assignable properties,
    // and assigning one calls its set_ function. skillBookCount is a method and cannot be
    // assigned.
    qm.add<ItemManager>("ItemManager")
        .singleton()
        .property("isReady", &ItemManager::isReady, &ItemManager::set_isReady)
        .property("canCompositePetChipCount", &ItemManager::canCompositePetChipCount,
                  &ItemManager::set_canCompositePetChipCount)
        .property("canCompositeSkillChipCount", &ItemManager::canCompositeSkillChipCount,
                  &ItemManager::set_canCompositeSkillChipCount)
        .property("canCompositeEquipmentChipCount", &ItemManager::canCompositeEquipmentChipCount,
                  &ItemManager::set_canCompositeEquipmentChipCount)
        .property("passiveSkillBookCount", &ItemManager::passiveSkillBookCount, &ItemManager::set_passiveSkillBookCount)
        .method("skillBookCount", &ItemManager::skillBookCount)
        .method("downloadItemList", &ItemManager::downloadItemList)
        .method("initItemListWithJson", &ItemManager::initItemListWithJson)
        .method("clearData", &ItemManager::clearData)
        .method("addItem", &ItemManager::addItem)
        .method("subItem", &ItemManager::subItem)
        .method("getItemById", &ItemManager::getItemById)
        .method("getItemCount", &ItemManager::getItemCount)
        .method("checkItemCount", &ItemManager::checkItemCount)
        .method("getItemsByType", &ItemManager::getItemsByType)
        .method("getItemsObjectVectorByType", &ItemManager::getItemsObjectVectorByType)
        .method("getSortedPetChipList", &ItemManager::getSortedPetChipList)
        .method("getSortedSkillChipList", &ItemManager::getSortedSkillChipList)
        .method("getSortedEquipmentChipList", &ItemManager::getSortedEquipmentChipList)
        .method("getSkillBookForDecomposition", &ItemManager::getSkillBookForDecomposition)
        .method("compositeSkillChip", &ItemManager::compositeSkillChip)
        .method("compositePetChip", &ItemManager::compositePetChip);
    // init is passed without overload, which compiles only while BagScene has a single init; the
    // scene is created without arguments.
    qm.add<BagScene>("BagScene").creatable().method("init", &BagScene::init);
}

void bindRewards(Module& qm) {
    // Common interface of the rewards below. Its second getIconNode overload takes a
    // RewardIconType, not the int used by ItemBase and ItemModel, so an icon call written for an
    // item does not carry over unchanged to a reward.
    addRecord<BaseReward>(qm, "BaseReward")
        .method("recieveReward", &BaseReward::recieveReward, nullptr)
        .method("rewardType", &BaseReward::rewardType)
        .method("detailRewardType", &BaseReward::detailRewardType)
        .method("quality", &BaseReward::quality)
        .method("icon", &BaseReward::icon)
        .method("smallIcon", &BaseReward::smallIcon)
        .method("chineseName", &BaseReward::chineseName)
        .method("count", &BaseReward::count)
        .method("totalCount", &BaseReward::totalCount)
        .method("isItem", &BaseReward::isItem)
        .method("isReputation", &BaseReward::isReputation)
        .method("isPetFragment", &BaseReward::isPetFragment)
        .method("getSmallIconNode", &BaseReward::getSmallIconNode)
        .method("getIconNode", overload<>(&BaseReward::getIconNode))
        .method("getIconNode", overload<RewardIconType>(&BaseReward::getIconNode));
    addRecord<ReputationReward, BaseReward>(qm, "ReputationReward")
        .method("reputationId", &ReputationReward::reputationId);
    addRecord<ReputationByLevelReward, BaseReward>(qm, "ReputationByLevelReward")
        .method("reputationId", &ReputationByLevelReward::reputationId)
        .method("a", &ReputationByLevelReward::a)
        .method("b", &ReputationByLevelReward::b);
    // iconNode is a separate entry from the inherited getIconNode, and both can be called on an
    // ItemReward.
    addRecord<ItemReward, BaseReward>(qm, "ItemReward")
        .method("itemId", &ItemReward::itemId)
        .method("iconNode", &ItemReward::iconNode);
    addRecord<PetReward, BaseReward>(qm, "PetReward")
        .method("raceId", &PetReward::raceId)
        .method("direct", &PetReward::direct)
        .method("pet", &PetReward::pet);
    addRecord<PetPropertyReward, BaseReward>(qm, "PetPropertyReward")
        .method("faction", &PetPropertyReward::faction)
        .method("propertyField", &PetPropertyReward::propertyField);
    // Derives from BaseReward and also offers rewards and getReward, so it can be handled as one
    // reward while giving access to others.
    addRecord<MainPetSpecificReward, BaseReward>(qm, "MainPetSpecificReward")
        .method("rewards", &MainPetSpecificReward::rewards)
        .method("getReward", &MainPetSpecificReward::getReward);
    addRecord<EquipmentReward, BaseReward>(qm, "EquipmentReward")
        .method("templateId", &EquipmentReward::templateId)
        .method("equipment", &EquipmentReward::equipment);
    // A list is not itself a BaseReward, so members such as icon or count belong to its entries
    // and not to the list. Its own recieveRewards is distinct from recieveReward on a single
    // reward.
    addRecord<RewardList>(qm, "RewardList")
        .method("rewards", &RewardList::rewards)
        .method("rewardVector", &RewardList::rewardVector)
        .method("addReward", &RewardList::addReward)
        .method("getRewardsInObjectVector", &RewardList::getRewardsInObjectVector)
        .method("recieveRewards", &RewardList::recieveRewards, nullptr);
    // Adds one method to the existing SettingModel entry; it is kept with the reward bindings
    // because it concerns reward lists.
    qm.extend<SettingModel>().method("getRewardList", &SettingModel::getRewardList);
}

void bindShopGoods(Module& qm) {
    // isSold is the only member with a setter, so a caller can mark goods as sold but cannot
    // assign the price or reward through this chain.
    qm.add<ShopGoods, BasicModel>("ShopGoods")
        .method("icon", &ShopGoods::icon)
        .method("price", &ShopGoods::price)
        .method("reward", &ShopGoods::reward)
        .method("rate", &ShopGoods::rate)
        .method("cost", &ShopGoods::cost)
        .method("item", &ShopGoods::item)
        .method("itemCount", &ShopGoods::itemCount)
        .property("isSold", &ShopGoods::isSold, &ShopGoods::set_isSold);
}

}  // namespace

// The sole function here with external linkage. The three helpers sit in an unnamed namespace, so
// a new helper has no effect until it is called from this body.
void bindItems(Module& qm) {
    bindShopGoods(qm);
    bindBag(qm);
    bindRewards(qm);
}

}  // namespace Quillmoor
