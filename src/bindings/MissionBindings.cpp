/*
 * Exposes the mission classes to scripts through a shared Module. bindMissions is the entry point:
 * it registers the record types first, then hands the same Module to bindMissionManager, which
 * adds the manager as a singleton. No mission logic runs here; an entry pairs a script-visible
 * string with a C++ member pointer. The compiler checks the pointer but not the string, so a
 * renamed C++ member stops the build, while a changed string shows up only when a script looks for
 * the old name.
 */
#include "bindings/Tables.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

// Members registered by their plain address must stay free of overloads. A second updateMission,
// say, would make &LBSMissionManager::updateMission ambiguous, and the entry would then need
// overload<> to pick one.
void bindMissionManager(Module& qm) {
    // getMissionConfig goes through function rather than method, so it is called on the class and
    // not on the manager instance. downloadMissionList carries an extra nullptr, which goes to the
    // registration call; no download starts here.
    qm.add<LBSMissionManager>("LBSMissionManager")
        .singleton()
        .method("init", &LBSMissionManager::init)
        .method("initWithJson", &LBSMissionManager::initWithJson)
        .method("downloadMissionList", &LBSMissionManager::downloadMissionList, nullptr)
        .method("initGoodsWithJson", &LBSMissionManager::initGoodsWithJson)
        .method("initGoodsWithString", &LBSMissionManager::initGoodsWithString)
        .method("addMissionWithString", &LBSMissionManager::addMissionWithString)
        .method("removeMission", &LBSMissionManager::removeMission)
        .method("getMission", &LBSMissionManager::getMission)
        .function("getMissionConfig", &LBSMissionManager::getMissionConfig)
        .method("missionGoods", &LBSMissionManager::missionGoods)
        .method("totalMissionCount", &LBSMissionManager::totalMissionCount)
        .method("finishedMissionCount", &LBSMissionManager::finishedMissionCount)
        .method("getMissionFinishEventCount", &LBSMissionManager::getMissionFinishEventCount)
        .method("popMissionFinishEvent", &LBSMissionManager::popMissionFinishEvent)
        .method("getMissionList", &LBSMissionManager::getMissionList)
        .method("getMissionState", &LBSMissionManager::getMissionState)
        .method("updateMission", &LBSMissionManager::updateMission)
        .method("finishMission", &LBSMissionManager::finishMission)
        .method("showProgressUpdate", &LBSMissionManager::showProgressUpdate)
        .method("clearMissionState", &LBSMissionManager::clearMissionState)
        .method("updateMissionState", &LBSMissionManager::updateMissionState);
}

}  // namespace

void bindMissions(Module& qm) {
    addRecord<LBSMissionConfigModel>(qm, "LBSMissionConfigModel")
        .method("pid", &LBSMissionConfigModel::pid)
        .method("title", &LBSMissionConfigModel::title)
        .method("acceptnpc", &LBSMissionConfigModel::acceptnpc)
        .method("acceptname", &LBSMissionConfigModel::acceptname)
        .method("acceptdes", &LBSMissionConfigModel::acceptdes)
        .method("completedes", &LBSMissionConfigModel::completedes)
        .method("sendnpc", &LBSMissionConfigModel::sendnpc)
        .method("sendname", &LBSMissionConfigModel::sendname)
        .method("senddes", &LBSMissionConfigModel::senddes)
        .method("tips", &LBSMissionConfigModel::tips)
        .method("target", &LBSMissionConfigModel::target)
        .method("star", &LBSMissionConfigModel::star)
        .method("reward", &LBSMissionConfigModel::reward)
        .method("targetPois", &LBSMissionConfigModel::targetPois)
        .method("isTargetPOI", &LBSMissionConfigModel::isTargetPOI);
    // Of the four records bound in this function, just this one and MissionGoodsModel also get a
    // table getter; LBSMissionModel and MissionPOIModel have none.
    addTableGetter<LBSMissionConfigModel>(qm, "getLBSMissionConfigModel");

    // The finished count is exposed as two plain methods, finishedCount and setFinishedCount,
    // while isScannable and currentDistance are getter and setter pairs under one name. Switching
    // an entry from one form to the other changes how scripts must write the access.
    addRecord<LBSMissionModel>(qm, "LBSMissionModel")
        .method("configModel", &LBSMissionModel::configModel)
        .method("stat", &LBSMissionModel::stat)
        .method("targetCount", &LBSMissionModel::targetCount)
        .method("finishedCount", &LBSMissionModel::finishedCount)
        .method("setFinishedCount", &LBSMissionModel::setFinishedCount)
        .method("isFinished", &LBSMissionModel::isFinished)
        .method("poi", &LBSMissionModel::poi)
        .method("poiName", &LBSMissionModel::poiName)
        .method("targetPoiName", &LBSMissionModel::targetPoiName)
        .method("targetPoiId", &LBSMissionModel::targetPoiId)
        .method("longitude", &LBSMissionModel::longitude)
        .method("latitude", &LBSMissionModel::latitude)
        .property("isScannable", &LBSMissionModel::isScannable, &LBSMissionModel::set_isScannable)
        .property("currentDistance", &LBSMissionModel::currentDistance, &LBSMissionModel::set_currentDistance)
        .method("getDistance", &LBSMissionModel::getDistance)
        .method("distanceString", &LBSMissionModel::distanceString);

    // Adds no members of its own here; the registration consists of the type, its pairing with
    // ShopGoods and the script name.
    addRecord<MissionGoodsModel, ShopGoods>(qm, "MissionGoodsModel");
    addTableGetter<MissionGoodsModel>(qm, "getMissionGoodsModel");

    addRecord<MissionPOIModel, BasicPOIModel>(qm, "MissionPOIModel")
        .method("missionId", &MissionPOIModel::missionId)
        .method("targetPoiName", &MissionPOIModel::targetPoiName)
        .method("targetPoiId", &MissionPOIModel::targetPoiId)
        .method("targetLongitude", &MissionPOIModel::targetLongitude)
        .method("targetLatitude", &MissionPOIModel::targetLatitude);

    bindMissionManager(qm);
}

}  // namespace Quillmoor
