#include "bindings/Areas.h"
#include "core/containers/ObjectVector.h"
#include "game/map/places/NestTables.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossTables.h"

namespace Quillmoor {

void bindPlaces(Module& qm) {
    addRecord<BasicPOIModel>(qm, "BasicPOIModel")
        .property("modelType", &BasicPOIModel::modelType, &BasicPOIModel::set_modelType)
        .property("longitude", &BasicPOIModel::longitude, &BasicPOIModel::set_longitude)
        .property("latitude", &BasicPOIModel::latitude, &BasicPOIModel::set_latitude)
        .method("poiType", &BasicPOIModel::poiType)
        .method("poiName", &BasicPOIModel::poiName)
        .method("disappearTime", &BasicPOIModel::disappearTime)
        .method("fightScene", &BasicPOIModel::fightScene);

    addRecord<PetPOIModel, BasicPOIModel>(qm, "PetPOIModel")
        .method("pets", &PetPOIModel::pets)
        .method("appearId", &PetPOIModel::appearId)
        .method("majorPetRaceId", &PetPOIModel::majorPetRaceId)
        .method("mission", &PetPOIModel::mission)
        .method("scanId", &PetPOIModel::scanId)
        .method("openDiffStair", &PetPOIModel::openDiffStair)
        .method("getEvolutionPet", &PetPOIModel::getEvolutionPet)
        .method("evolutionPetId", &PetPOIModel::evolutionPetId)
        .method("star", &PetPOIModel::star)
        .method("energyCost", &PetPOIModel::energyCost)
        .method("sweepType", &PetPOIModel::sweepType)
        .method("speciality", &PetPOIModel::speciality)
        .method("specialityTypeName", &PetPOIModel::specialityTypeName)
        .method("sweepCost", &PetPOIModel::sweepCost);

    addRecord<EventPOIModel, BasicPOIModel>(qm, "EventPOIModel")
        .function("describe", &EventPOIModel::describe)
        .method("description", &EventPOIModel::description)
        .method("rewards", &EventPOIModel::rewards)
        .method("petHeadImage", &EventPOIModel::petHeadImage);

    addRecord<MallPOIModel, BasicPOIModel>(qm, "MallPOIModel")
        .method("goods", &MallPOIModel::goods)
        .method("isSold", &MallPOIModel::isSold)
        .method("sellGood", &MallPOIModel::sellGood);

    addRecord<NestPOIModel, BasicPOIModel>(qm, "NestPOIModel")
        .method("floor", &NestPOIModel::floor)
        .property("nextFightTime", &NestPOIModel::nextFightTime, &NestPOIModel::set_nextFightTime)
        .method("userName", &NestPOIModel::userName)
        .method("data", &NestPOIModel::data)
        .method("isComplete", &NestPOIModel::isComplete)
        .property("cdBuyNumber", &NestPOIModel::cdBuyNumber, &NestPOIModel::set_cdBuyNumber)
        .property("isAttacked", &NestPOIModel::isAttacked, &NestPOIModel::set_isAttacked)
        .method("petHeads", &NestPOIModel::petHeads)
        .method("items", &NestPOIModel::items);

    addRecord<MarketPOIModel, BasicPOIModel>(qm, "MarketPOIModel")
        .method("marketPoiType", &MarketPOIModel::marketPoiType)
        .method("marketId", &MarketPOIModel::marketId);
    addRecord<PetTrainPOIModel, BasicPOIModel>(qm, "PetTrainPOIModel")
        .method("trainId", &PetTrainPOIModel::trainId)
        .method("trainNum", &PetTrainPOIModel::trainNum);
    addRecord<WorkPOIModel, BasicPOIModel>(qm, "WorkPOIModel").method("placeId", &WorkPOIModel::placeId);
    addRecord<BossPOIModel, BasicPOIModel>(qm, "BossPOIModel")
        .method("bossSoulId", &BossPOIModel::bossSoulId)
        .method("bossSoulModel", &BossPOIModel::bossSoulModel);
    addRecord<TreasurePOIModel, BasicPOIModel>(qm, "TreasurePOIModel");
}

}  // namespace Quillmoor
