/*
 * Reads the display part of a species row and builds resource paths from it. The paths are
 * resolved at each call, while the skeleton points are scaled once, on loading.
 */
#include "game/pets/tables/RaceLook.h"

#include "core/tables/Resources.h"

namespace Quillmoor {
namespace {

/// The table's points were measured on pictures half as large again as those that ship.
RaceLook::Skeleton skeletonOf(JsonView points) {
    RaceLook::Skeleton skeleton;
    for (const JsonView point : points) {
        // The point (300, 150) becomes (200, 100). The factor 2.0 keeps the division in floating
        // point, so 100 gives about 66.67 and not 66.
        skeleton.emplace_back(point[0].integer() * 2.0 / 3, point[1].integer() * 2.0 / 3);
    }
    return skeleton;
}

}  // namespace

bool RaceLook::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    chineseName_ = row["chinesename"].text();
    icon_ = row["icon"].text();
    pic_ = row["pic"].text();
    description_ = row["description"].text();
    appear_ = row["appear"].text();
    quality_ = row["quality"].integer();
    faction_ = row["faction"].integer();
    shadow_ = row["shadow"].real(1);
    frontSkeleton_ = skeletonOf(row["forward"]);
    backSkeleton_ = skeletonOf(row["backward"]);
    return true;
}

std::string RaceLook::iconPath() const {
    return findResource(ResourceKind::PetHead, icon_);
}

std::string RaceLook::frontIdlePlist() const {
    // A record named "abc" asks for "abc_Front_Idle.plist".
    return findResource(ResourceKind::PetAnimation, name() + "_Front_Idle.plist");
}

}  // namespace Quillmoor
