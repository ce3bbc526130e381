/*
 * Reads a fragment's row, links it to the template of the equipment it belongs to, and has a
 * script draw its icon.
 */
#include "game/equipment/EquipmentChipModel.h"

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/equipment/EquipmentTemplateModel.h"

namespace Quillmoor {

bool EquipmentChipModel::initWithJson(const Json::Value& value) {
    ItemBase::initWithJson(value);
    setIcon(findResource(ResourceKind::EquipmentIcon, icon()));
    const JsonView row{value};
    equipmentId_ = row["equipid"].decimal();
    amount_ = row["amount"].integer();
    // Looked up once, while the row is read, so the template table has to be available by then.
    equipTemplate_ = findRow<EquipmentTemplateModel>(equipmentId_);
    return true;
}

Node* EquipmentChipModel::getIconNode() {
    return Tiles::get().adopt(LuaManager::getInstance()->loadNodeFromFile(kIconModule, {id()}));
}

}  // namespace Quillmoor
