/*
 * Fetches the player's nests and the dojos and swaps them into the manager's stored lists. Each
 * replace method empties its list before filling it, so the requests here check for success first.
 * The nest path ends in a posted message, the dojo path in a redraw of the annotations.
 */
#include "core/containers/ObjectVector.h"
#include "core/notifications/ObserverManager.h"
#include "game/map/MapManager.h"
#include "game/map/poi/NestPOIModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

void MapManager::refreshNestData() {
    NetworkManager::getInstance()->get("nest/all", {}, [this](NetworkResponse* reply) {
        // A refusal carries no nests, which is no reason to forget those the player has.
        if (reply->succeeded()) replaceNests(reply->data()["nest"]);
    });
}

void MapManager::reloadDaoguanData() {
    NetworkManager::getInstance()->get("dojo/all", {}, [this](NetworkResponse* reply) {
        if (!reply->succeeded()) return;
        replaceDaoguans(reply->data()["list"]);
        refreshDaoGuanAnnotations();
    });
}

void MapManager::replaceNests(JsonView nests) {
    myNests_->clear();
    for (const JsonView nest : nests) myNests_->push(NestPOIModel::createWithJson(nest));
    ObserverManager::postMessage(kMyNestUpdate);
}

// Returns how many entries were already battled; readMapData subtracts that from the day's
// allowance, while reloadDaoguanData ignores it.
int MapManager::replaceDaoguans(JsonView dojos) {
    daoguans_.clear();
    int battled = 0;
    for (const JsonView dojo : dojos) {
        const DaoGuan entry{dojo["id"].text(), dojo["owner"]["icon"].text(), dojo["owner"]["sex"].boolean(),
                            dojo["isBattled"].boolean()};
        daoguans_[dojo["province"].decimal()] = entry;
        if (entry.battled) ++battled;
    }
    return battled;
}

}  // namespace Quillmoor
