#include "server/Call.h"

namespace Sandbox {

namespace {

/// As many as the map keeps.
constexpr Json::ArrayIndex kMostFavorites = 5;

/// A place that the map's save panel names, with the tags that the player chose.
void addFavorite(Call& call) {
    Json::Value& list = call.player()["private"]["map"]["favoriteList"];
    if (!list.isArray()) list = array();
    require(list.size() < kMostFavorites, "收藏已滿");
    const std::string name = call.text("poiname");
    require(!name.empty(), "請為這個地點取個名字");
    const Json::Value tags = call.json("tags");
    Json::Value place = object({{"id", "f" + call.player().nextId()},
                                {"poiname", name},
                                {"lat", call.real("lat")},
                                {"lng", call.real("lng")},
                                {"province", call.text("province")},
                                {"city", call.text("city")},
                                {"icon", ""},
                                {"tags", tags.isArray() ? tags : array()}});
    call.data["favorite"] = list.append(std::move(place));
    call.data["favoriteList"] = list;
}

}  // namespace

void addFavoritesHandlers(Routes& routes) {
    routes.add("favorite/add", addFavorite);
}

}  // namespace Sandbox
