/*
 * Reads an equipment reward, adds its piece to the equipment cache when it is received, and draws
 * its tile. The record of a concrete piece is optional: with one, look and tile come from that
 * piece, otherwise from the template row of the id.
 */
#include "game/player/rewards/EquipmentReward.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"

namespace Quillmoor {
namespace {

constexpr int kDetailType = 1601;

}  // namespace

bool EquipmentReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::Equipment, value)) return false;
    const JsonView entry{value};
    templateId_ = entry[1].decimal();
    // Only an entry of exactly three elements carries a record; [16, 5] leaves the piece null.
    equipment_ = entry.size() == 3 ? EquipmentModel::createWithJson(entry[2]) : nullptr;
    setDetail(kDetailType);
    const EquipmentTemplateModel* row =
        equipment_ ? equipment_->equipment() : findRow<EquipmentTemplateModel>(templateId_);
    // An id without a row sets no look, yet the reward is still accepted.
    if (row) setLook({row->quality(), row->icon(), row->name()});
    return true;
}

void EquipmentReward::recieveReward(Object* /*target*/) {
    EquipmentCache::getInstance()->addEquipment(equipment_);
}

Node* EquipmentReward::getIconNode(RewardIconType /*type*/) {
    if (equipment_) return orEmpty(Tiles::get().equipment(equipment_));
    EquipmentTemplateModel* row = findRow<EquipmentTemplateModel>(templateId_);
    return orEmpty(row ? Tiles::get().equipmentTemplate(row) : nullptr);
}

Node* EquipmentReward::getSmallIconNode() {
    return scaledTile(getIconNode(), kSmallScale);
}

}  // namespace Quillmoor
