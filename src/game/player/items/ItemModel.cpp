/*
 * Ties a count to the template row that its id selects. The id's first digit chooses the table,
 * and each count change also refreshes whether the stack can be composed.
 */
#include "game/player/items/ItemModel.h"

#include "core/tables/DataManager.h"
#include "game/equipment/EquipmentChipModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"

namespace Quillmoor {

ItemModel* ItemModel::createWithParams(const std::string& id, int count) {
    return makeIf<ItemModel>([&](ItemModel& item) {
        // The template must be found before the count is added, since addItemCount reads the
        // compose amount from it.
        if (!item.initItemTemplateWithId(id)) return false;
        item.addItemCount(count);
        return true;
    });
}

bool ItemModel::initItemTemplateWithId(const std::string& id) {
    itemId_ = id;
    itemType_ = itemTypeOf(id);
    switch (itemType_) {
        case ItemType::PetChip: itemTemplate_ = findRow<PetChipModel>(id); break;
        case ItemType::Tool: itemTemplate_ = findRow<ToolModel>(id); break;
        case ItemType::SkillBook: itemTemplate_ = findRow<SkillBookModel>(id); break;
        case ItemType::SkillChip: itemTemplate_ = findRow<SkillChipModel>(id); break;
        case ItemType::EquipmentChip: itemTemplate_ = findRow<EquipmentChipModel>(id); break;
        // Equipment ids, which start with 2, also end here: the template stays null and
        // createWithParams gives no stack.
        default: logLine("[Error][ItemModel::initItemTemplateWithId] Unhandled Item type: %s", id);
    }
    if (itemTemplate_) set_id(itemTemplate_->id());
    return itemTemplate_ != nullptr;
}

void ItemModel::addItemCount(int count) {
    count_ = std::max(saturated(std::int64_t{count_} + count), 0);
    updateCanCompositeInfo();
}

void ItemModel::subItemCount(int count) {
    // Negated in 64 bits, because the lowest int has no positive counterpart.
    addItemCount(saturated(-std::int64_t{count}));
}

void ItemModel::updateCanCompositeInfo() {
    const std::optional<int> amount = itemTemplate_ ? itemTemplate_->composeAmount() : std::nullopt;
    canComposite_ = amount && count_ >= *amount;
}

}  // namespace Quillmoor
