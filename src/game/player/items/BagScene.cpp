/*
 * Collects the player's skill books and tools from ItemManager when init runs and pushes each
 * group to Lua under the name its script reads.
 */
#include "game/player/items/BagScene.h"

#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "game/player/items/ItemManager.h"

namespace Quillmoor {

bool BagScene::init() {
    const ItemManager* items = ItemManager::getInstance();
    LuaManager::getInstance()->pushObject("[Vector]Skills", items->getItemsObjectVectorByType(ItemType::SkillBook));
    LuaManager::getInstance()->pushObject("[Vector]Tools", items->getItemsObjectVectorByType(ItemType::Tool));
    return true;
}

}  // namespace Quillmoor
