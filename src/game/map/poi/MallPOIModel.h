#pragma once

#include <map>

#include "core/containers/ObjectVector.h"
#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

/// The travelling merchant and the goods it offers.
class MallPOIModel : public Record<MallPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Of `MerchantModel`: the table's own rows, which carry the sold flags of the last place read.
    ObjectVector* goods() const { return goods_; }

    /// What was sold here since the place was read; the server's flags go to the rows.
    bool isSold(const std::string& goodsId) const;
    void sellGood(const std::string& goodsId) { sold_[goodsId] = true; }

private:
    Retained<ObjectVector> goods_;
    std::map<std::string, bool> sold_;
};

}  // namespace Quillmoor
