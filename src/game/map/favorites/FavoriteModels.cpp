/*
 * Fills favourite places and tags from the server's JSON, overwriting earlier values so that a
 * model can be filled again.
 */
#include "game/map/favorites/FavoriteModels.h"

namespace Quillmoor {

bool FavoritePlaceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView place{value};
    poiName_ = place["poiname"].text();
    latitude_ = place["lat"].real();
    longitude_ = place["lng"].real();
    // The server leaves both out of a place that it could not put in a province.
    province_.clear();
    city_.clear();
    // The city is read only together with a province, so a city alone is dropped.
    if (place["province"].isText()) {
        province_ = place["province"].text();
        city_ = place["city"].text();
    }
    snapshot_ = place["icon"].text();
    tags_.clear();
    for (const JsonView tag : place["tags"]) {
        // Tags are kept as text, 12 as "12"; entries that are not integers are skipped.
        if (tag.isInteger()) tags_.push_back(std::to_string(tag.integer64()));
    }
    return true;
}

bool FavoriteTagModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    icon_ = row["bgpic"].text();
    sort_ = row["sort"].integer();
    return true;
}

}  // namespace Quillmoor
