/*
 * Reads a work place row, putting usable values where the table has gaps: common pictures for
 * absent ones and a very high limit for an absent experience cap.
 */
#include "game/map/places/WorkPlaceModel.h"

#include "engine/base/Format.h"

namespace Quillmoor {
namespace {

/// Stands for a work place whose row lacks it.
constexpr int kNoExpLimit = 90000000;

std::string pictureOf(JsonView row, const char* key, const char* common) {
    // The row gives a bare file name: "a.png" becomes "icon/lbs_work_place/a.png".
    return formatText("icon/lbs_work_place/%s", row[key].text(common));
}

}  // namespace

bool WorkPlaceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].decimal();
    description_ = row["des"].text();
    leaderName_ = row["nameleader"].text();
    iconImage_ = pictureOf(row, "icon", "work_icon.png");
    bgImage_ = pictureOf(row, "bgimage", "work_bg.png");
    mapIconImage_ = pictureOf(row, "mapicon", "work_mapicon.png");
    star_ = row["star"].integer();
    maxExp_ = row["rev"].integer();
    // Zero and negative values count as no limit too, which keeps maxExp() at 1 or more.
    if (maxExp_ < 1) maxExp_ = kNoExpLimit;
    return true;
}

}  // namespace Quillmoor
