/*
 * Reads two tables that belong together: kinds of nest, with their pictures and faction, and the
 * reward items shown for each floor, which point back to a kind by its id.
 */
#include "game/map/places/NestTables.h"

#include <algorithm>

#include "core/tables/Resources.h"
#include "game/QualityPictures.h"

namespace Quillmoor {
namespace {

constexpr const char* kBubbles = "images/iOS/QiPao/ChaoXue/";

}  // namespace

bool NestPOIDataModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["des"].text());
    // Kept as written; just the frame below is limited, so a 9 stays 9 here but takes frame 6.
    quality_ = row["quality"].integer(1);
    mapIcon_ = findResource(ResourceKind::Armature, kBubbles + row["icon"].text());
    itemIcon_ = findResource(ResourceKind::Armature, kBubbles + row["title"].text());
    // A quality that the table got wrong still gets a frame.
    qualityIcon_ = QualityPictures::frame(std::clamp(quality_, 1, 6));
    faction_ = row["faction"].integer(1);
    return true;
}

bool NestRewardModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    level_ = row["level"].integer(1);
    // Held as decimal text because it is compared with a record's id.
    nestId_ = row["pid"].decimal();
    for (const JsonView item : row["rewardshow"]) items_.push_back(item.decimal());
    return true;
}

}  // namespace Quillmoor
