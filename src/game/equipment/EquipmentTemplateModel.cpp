/*
 * Reads one row of the equipment table into a template: its grouping, its texts, two sets of stats
 * and the limits on its growth.
 */
#include "game/equipment/EquipmentTemplateModel.h"

#include "core/tables/Resources.h"
#include "game/pets/PropertyModel.h"

namespace Quillmoor {

bool EquipmentTemplateModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].integer();
    quality_ = row["quality"].integer();
    type_ = row["type"].integer();
    // Stores the result of the lookup, not the table's own text.
    icon_ = findResource(ResourceKind::EquipmentIcon, row["icon"].text());
    description_ = row["des"].text();
    baseProperty_ = PropertyModel::createWithKeySuffix(row, "base");
    starProperty_ = PropertyModel::createWithKeySuffix(row, "star");
    // The plain "star" column is the highest stair; as a suffix, one line up, the same word
    // selects the stats gained by each stair.
    maxStair_ = row["star"].integer();
    rebuildLock_ = row["rebuildlock"].integers();
    return true;
}

}  // namespace Quillmoor
