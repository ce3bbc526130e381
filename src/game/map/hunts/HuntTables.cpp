/*
 * Reads the hunt panel's rows from JSON, with the base reader first and each model's own fields
 * after it.
 */
#include "game/map/hunts/HuntTables.h"

namespace Quillmoor {

bool HuntRecordModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // Reading a row again drops its counts until they are set anew.
    todayCount_ = 0;
    totalCount_ = 0;
    unit_ = row["unit"].text();
    icon_ = row["icon"].text();
    return true;
}

bool HuntTipModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    tip_ = JsonView{value}["tips"].text();
    return true;
}

bool HuntNavitagModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    type_ = row["type"].text();
    // Only the first place type counts: [3, 5] gives 3.
    poiType_ = row["poi"][0].integer();
    sort_ = row["sort"].integer();
    bgpic_ = row["bgpic"].text();
    return true;
}

}  // namespace Quillmoor
