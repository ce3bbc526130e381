/*
 * Turns rows of the equipment tables into typed records. Each record lets its base read the row
 * first, then copies its own columns through a JsonView. Stats and prices become retained objects
 * that live as long as the record.
 */
#include "game/equipment/EquipmentTables.h"

#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

bool EquipmentGrowByQuality::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    quality_ = row["quality"].integer();
    // The whole row is passed, not a nested object: the suffix picks the stat columns out of it.
    addProperty_ = PropertyModel::createWithKeySuffix(row, "add");
    return true;
}

bool EquipmentStarModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    star_ = row["star"].integer();
    quality_ = row["quality"].integer();
    costCondition_ = ConditionList::createWithJson(row["evolutioncost"]);
    return true;
}

bool EquipmentUpgradeCost::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    level_ = row["level"].integer();
    costCondition_ = ConditionList::createWithJson(row["cost"]);
    // Reads the list stored one line above, so the order matters; the full condition list stays
    // available beside this plain figure.
    cost_ = ConditionList::firstCount(costCondition_);
    return true;
}

bool EquipmentForge::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // The column is called "star" although the field counts stairs.
    stair_ = row["star"].integer();
    maxProperty_ = PropertyModel::createWithKeySuffix(row, "extract");
    return true;
}

bool EquipmentForgeCost::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    cost_ = ConditionList::createWithJson(row["extractcost"]);
    return true;
}

bool EquipmentRebuildModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    type_ = row["type"].integer();
    quality_ = row["quality"].integer();
    levelLock_ = row["levellock"].integer();
    des_ = row["des"].text();
    // Kept as the table spells it, with no resource lookup.
    icon_ = row["icon"].text();
    attribute_ = PropertyField{row["attribute"].integer()};
    rebuildfun_ = row["function"].integers();
    part_ = row["part"].integers();
    return true;
}

}  // namespace Quillmoor
