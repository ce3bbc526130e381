/*
 * Reads the simple kinds of map place from the server's JSON. Each reader lets the base take the
 * shared fields first and gives up if that fails, then sets its model type and the few fields of
 * its own.
 */
#include "game/map/poi/PlainPOIModels.h"

#include "core/tables/DataManager.h"
#include "game/social/bosses/BossTables.h"

namespace Quillmoor {

bool MarketPOIModel::initWithJson(const Json::Value& value) {
    const JsonView place{value};
    // The shared fields lie under "data", but the market's type lies beside it in the outer
    // object.
    if (!place.isObject() || !BasicPOIModel::initWithJson(place["data"])) return false;
    set_modelType(POIModelType::Market);
    marketPoiType_ = place["type"].integer();
    return true;
}

bool PetTrainPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::PetTrain);
    // The id is there to copy only once the base has read the place.
    trainId_ = id();
    trainNum_ = JsonView{value}["num"].integer();
    return true;
}

bool WorkPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::WorkPlace);
    placeId_ = JsonView{value}["wid"].decimal();
    return true;
}

bool BossPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::BossSoul);
    bossSoulId_ = JsonView{value}["id"].decimal();
    // Looked up once, here; a soul without a row leaves this null and the read still succeeds.
    bossSoulModel_ = findRow<BossSoulModel>(bossSoulId_);
    return true;
}

bool TreasurePOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::Treasure);
    const JsonView id = JsonView{value}["id"];
    // Replaces the id that the base left. An "id" sent as a number is not text, so it gives an
    // empty id.
    set_id(id.isText() ? id.text() : "");
    return true;
}

}  // namespace Quillmoor
