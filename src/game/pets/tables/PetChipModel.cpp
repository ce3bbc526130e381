/*
 * Reads a pet fragment as an item that borrows its species' picture and shows the held count on
 * its tile.
 */
#include "game/pets/tables/PetChipModel.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/items/ItemManager.h"

namespace Quillmoor {

bool PetChipModel::initWithJson(const Json::Value& value) {
    ItemBase::initWithJson(value);
    const JsonView row{value};
    petId_ = row["pet"].decimal();
    race_ = findRow<RaceModel>(petId_);
    amount_ = row["amount"].integer();
    // Without a matching species, race_ is null and the icon stays as ItemBase left it.
    if (race_) setIcon(race_->iconPath());
    return true;
}

Node* PetChipModel::getIconNode(int type) {
    return Tiles::get().petChip(JingLingTouXiangType{type}, id(), ItemManager::getInstance()->getItemCount(id()));
}

}  // namespace Quillmoor
