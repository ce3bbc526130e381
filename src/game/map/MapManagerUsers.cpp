// The players near the position in force, which the Java map draws with their avatars.

#include "game/map/MapManager.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/view/MapView.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

void MapManager::showNearUser() {
    if (nearUsersShown_) return;
    const Location here = location();
    NetworkManager::getInstance()->get("friend/near", {{"lat", here.latitude}, {"lng", here.longitude}},
                                       [this](NetworkResponse* reply) {
                                           // A refusal leaves the flag down, so that the next press asks again.
                                           if (reply->succeeded()) showUsersOnMap(reply->data()["near"]);
                                       });
}

void MapManager::showUsersOnMap(JsonView users) {
    nearUsersShown_ = true;
    MapView::getInstance()->showUsers(users);
}

}  // namespace Quillmoor
