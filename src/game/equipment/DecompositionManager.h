#pragma once

#include "game/player/shops/ShopGoods.h"

namespace Quillmoor {

/// What the shop sells for the material of decomposed equipment.
class DecompositionGoodsModel : public Record<DecompositionGoodsModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "resolvemerchant"; }

    bool initWithJson(const Json::Value& value) override;
};

/// That shop's offer, as the server last reported it.
class DecompositionManager : public Object, public Singleton<DecompositionManager> {
public:
    /// The refreshes that are left.
    int refreshMallNum() const { return refreshMallNum_; }
    void set_refreshMallNum(int refreshMallNum) { refreshMallNum_ = refreshMallNum; }
    const RetainedVector<DecompositionGoodsModel>& goods() const { return goods_; }

    void updateMallInfoWithJson(const Json::Value& login);
    void updateMallInfoWithString(const std::string& text);

private:
    int refreshMallNum_ = 0;
    RetainedVector<DecompositionGoodsModel> goods_;
};

}  // namespace Quillmoor
