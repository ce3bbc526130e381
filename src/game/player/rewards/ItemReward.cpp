/*
 * Reads a stack of items as a reward, hands it to the item manager when received, and draws a tile
 * that suits the kind of item. Only the id and the counts are kept, so makeTile builds the item
 * model again for each tile.
 */
#include "game/player/rewards/ItemReward.h"

#include "core/script/LuaManager.h"
#include "engine/scene/Node.h"
#include "game/Tiles.h"
#include "game/equipment/EquipmentChipModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"

namespace Quillmoor {
namespace {

// The item's type is added to this, so each type has its own detail type: type 3 gives 203.
constexpr int kItemDetailTypes = 200;
constexpr float kSmallItemScale = 0.4F;

Node* equipmentChipTile(const std::string& id, bool isBare, int count) {
    Script::Arguments arguments{id, false, !isBare};
    // The third argument is true just when a count follows as the fourth, so the two tests of
    // isBare have to agree.
    if (!isBare) arguments.emplace_back(count);
    Node* tile = LuaManager::getInstance()->loadNodeFromFile(EquipmentChipModel::kIconModule, arguments);
    if (tile) tile->setAnchorPoint({0.5F, 0.5F});
    return tile;
}

}  // namespace

bool ItemReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::Item, value)) return false;
    const JsonView entry{value};
    itemId_ = entry[1].decimal();
    const ItemModel* item = ItemModel::createWithParams(itemId_, 1);
    // An id that yields no item ends the reading here, before its template is dereferenced.
    if (!item) return false;
    const ItemBase& row = *item->itemTemplate();
    setDetail(kItemDetailTypes + static_cast<int>(item->itemType()));
    setLook({row.quality(), row.icon(), row.chineseName()});
    // The second number is what the player holds at the moment of reading, before this reward is
    // received.
    setCounts(entry[2].integer(), ItemManager::getInstance()->getItemCount(itemId_));
    return true;
}

void ItemReward::recieveReward(Object* /*target*/) {
    ItemManager::getInstance()->addItem(itemId_, count());
    logLine("Recieve Item reward: itemid = %s, count = %d", itemId_, count());
}

Node* ItemReward::getIconNode(RewardIconType type) {
    Node* tile = orEmpty(makeTile(type == RewardIconType::Bare));
    // Noted before any scaling, so iconNode() answers the tile that makeTile built even when the
    // caller gets the result of scaledTile.
    iconNode_ = tile;
    return type == RewardIconType::Small ? scaledTile(tile, kSmallItemScale) : tile;
}

Node* ItemReward::getSmallIconNode() {
    return getIconNode(RewardIconType::Small);
}

Node* ItemReward::makeTile(bool isBare) const {
    const ItemModel* item = ItemModel::createWithParams(itemId_, 1);
    ItemBase* row = item ? item->itemTemplate() : nullptr;
    Tiles& tiles = Tiles::get();
    // A missing item counts as type None and falls to the default branch, so no other case runs
    // without an item.
    switch (item ? item->itemType() : ItemType::None) {
        case ItemType::PetChip:
            return tiles.petChip(isBare ? JingLingTouXiangType::RewardChip : JingLingTouXiangType::Chip, itemId_,
                                 count());
        case ItemType::Tool:
            return tiles.item(isBare ? WuPinTuBiaoType::NoCount : WuPinTuBiaoType::Needed, row, count());
        case ItemType::SkillBook:
            // Books pass on neither the bare flag nor the count. The cast gives null if the row is
            // of another class.
            return tiles.skillBook(JiNengTuBiaoType::RewardBook, dynamic_cast<SkillBookModel*>(row));
        case ItemType::SkillChip:
            return tiles.skillChip(isBare ? JiNengTuBiaoType::RewardChip : JiNengTuBiaoType::Chip,
                                   dynamic_cast<SkillChipModel*>(row), count());
        case ItemType::EquipmentChip: return equipmentChipTile(itemId_, isBare, count());
        default: return nullptr;
    }
}

}  // namespace Quillmoor
