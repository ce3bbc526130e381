/*
 * Turns the reply's map of goods ids to sold flags into a list of merchant rows, and separately
 * answers for sales made on this place.
 */
#include "game/map/poi/MallPOIModel.h"

#include "core/tables/DataManager.h"
#include "game/map/markets/MerchantModel.h"

namespace Quillmoor {

bool MallPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::Mall);
    goods_ = ObjectVector::create();
    for (const auto& [goodsId, soldFlag] : JsonView{value}["ids"].members()) {
        MerchantModel* goods = findRow<MerchantModel>(goodsId);
        // An id without a row is left out of the offer.
        if (!goods) continue;
        // Writes to the shared table row, so reading another place with the same goods changes the
        // flag seen here.
        goods->set_isSold(soldFlag.integer() != 0);
        goods_->push(goods);
    }
    return true;
}

bool MallPOIModel::isSold(const std::string& goodsId) const {
    const auto found = sold_.find(goodsId);
    return found != sold_.end() && found->second;
}

}  // namespace Quillmoor
