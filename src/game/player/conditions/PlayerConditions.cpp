/*
 * Tests the player's levels, counters, passed provinces and equipment against limits from a JSON
 * entry. Each initWithJson has initWithSize accept the entry, then reads fields by position from
 * element 2 on. The tests take two shapes: a value inside a closed range, or a total that reaches
 * a minimum. Totals are worked out anew on each call from the current user or the equipment cache.
 * The task and arena score types only hold their values and do not override check.
 */
#include "game/player/conditions/PlayerConditions.h"

#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"

namespace Quillmoor {
namespace {

constexpr std::string_view kAnyProvince = "99";
constexpr std::string_view kAnyEquipment = "999999";

// Both ends belong to the range: 10 to 20 accepts 10 and 20. If lowest is above highest, no value
// fits.
bool isWithin(int value, int lowest, int highest) {
    return lowest <= value && value <= highest;
}

}  // namespace

bool UserLevelCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "user condition format error. %s")) return false;
    const JsonView entry{value};
    minLevel_ = entry[2].integer();
    maxLevel_ = entry[3].integer();
    return true;
}

bool UserLevelCondition::check() {
    return isWithin(currentUserLevel(), minLevel_, maxLevel_);
}

bool VipLevelCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "vip condition format error. %s")) return false;
    const JsonView entry{value};
    minLevel_ = entry[2].integer();
    maxLevel_ = entry[3].integer();
    return true;
}

bool VipLevelCondition::check() {
    return isWithin(currentVipLevel(), minLevel_, maxLevel_);
}

bool TaskAccomplishCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 3, "TaskAccomplishCondition format error. %s")) return false;
    const JsonView entry{value};
    taskId_ = entry[2].decimal();
    return true;
}

bool ArenaScoreCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "user condition format error. %s")) return false;
    const JsonView entry{value};
    minVal_ = entry[2].integer();
    maxVal_ = entry[3].integer();
    return true;
}

bool DotCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 6, "dotcount condition format error. %s")) return false;
    const JsonView entry{value};
    dotType_ = entry[2].integer();
    minCount_ = entry[3].integer();
    maxCount_ = entry[4].integer();
    cleanType_ = entry[5].integer();
    return true;
}

bool DotCondition::check() {
    return isWithin(getTotalCount(), minCount_, maxCount_);
}

// The counter is looked up by its number as text. Without a user it reads as 0, so a range that
// starts at 0 then holds.
int DotCondition::getTotalCount() const {
    return currentUser() ? currentUser()->getDotCount(std::to_string(dotType_)) : 0;
}

bool ProvincePassCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "province pass condition format error. %s")) return false;
    const JsonView entry{value};
    provinceId_ = entry[2].decimal();
    count_ = entry[3].integer();
    return true;
}

int ProvincePassCondition::getTotalCount() const {
    const ObjectVector* passed = currentUser() ? currentUser()->passedProvinces() : nullptr;
    if (!passed) return 0;
    // The any-province id counts the whole list, which is right only while a province is in it
    // once; passProvince in EventManager.cpp keeps out duplicates.
    if (provinceId_ == kAnyProvince) return passed->size();
    // A named province gives at most 1, so a required count above 1 can only be met with the
    // any-province id.
    return passed->at<BasicModel>(provinceId_) ? 1 : 0;
}

bool EquipmentCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 7, "Equipment condition format error. %s")) return false;
    const JsonView entry{value};
    equipmentTemplateId_ = entry[2].decimal();
    minCount_ = entry[3].integer();
    minLevel_ = entry[4].integer();
    minStair_ = entry[5].integer();
    minQuality_ = entry[6].integer();
    return true;
}

int EquipmentCondition::getTotalCount() const {
    // One piece has to meet all the limits itself. The template row may be null, and such a piece
    // does not count; its test must stay ahead of the quality read. The any-equipment id skips
    // only the template comparison, so level, stair and quality still apply.
    const auto counts = [this](const EquipmentModel* piece) {
        return (equipmentTemplateId_ == kAnyEquipment || piece->templateId() == equipmentTemplateId_) &&
               piece->level() >= minLevel_ && piece->stair() >= minStair_ && piece->equipment() &&
               piece->equipment()->quality() >= minQuality_;
    };
    return static_cast<int>(std::ranges::count_if(EquipmentCache::getInstance()->getAllEquipments(), counts));
}

}  // namespace Quillmoor
