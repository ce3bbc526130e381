/*
 * Reads a campaign city from its table row: its place on the picture and on the globe, its
 * rewards, its battle scene and stories, and the city that follows it.
 */
#include "game/map/tables/CityModel.h"

#include "core/tables/Resources.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

/// Of the linked stages, those whose id ends in 0 are cities.
std::string nextCityOf(JsonView links) {
    // The first match wins: links 11, 20 and 30 give "20". With no multiple of ten the result is
    // empty.
    for (const int link : links.integers()) {
        if (link % 10 == 0) return std::to_string(link);
    }
    return {};
}

}  // namespace

bool CityModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    provinceId_ = row["pid"].decimal();
    nextCityId_ = nextCityOf(row["link"]);
    icon_ = findResource(ResourceKind::OtherIcon, "city/" + row["icon"].text());
    description_ = row["des"].text();
    position_ = {row["left"].integer(), row["floor"].integer()};
    coordinate_ = {row["lat"].real(), row["lng"].real()};
    rewards_ = RewardList::createWithJson(row["dropgroup"]);
    fightScene_ = row["scene"].text();
    // Each story is read only if the row has it, so that a missing one is an empty string.
    preStory_ = row.has("forward") ? row["forward"].decimal() : "";
    postStory_ = row.has("behind") ? row["behind"].decimal() : "";
    return true;
}

}  // namespace Quillmoor
