#pragma once

#include "game/player/shops/ShopGoods.h"

namespace Quillmoor {

/// An offer of the trial merchant, with the item that it gives.
class TrialGoodsModel : public Record<TrialGoodsModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "trialmerchant"; }

    bool initWithJson(const Json::Value& value) override;
};

/// The trial merchant's offer, as the server or a script last handed it over.
class TrialManager : public Singleton<TrialManager> {
public:
    /// From the server's [id, flag] pairs, only the flag 1 meaning sold.
    void initGoodsWithJson(const Json::Value& pairs);
    /// Text that is not JSON changes nothing.
    void initGoodsWithString(const std::string& text);
    /// The offer under "ids"; false for null.
    bool initWithJson(const Json::Value& data);
    RetainedVector<TrialGoodsModel> trialGoods() const { return goods_; }

private:
    RetainedVector<TrialGoodsModel> goods_;
};

}  // namespace Quillmoor
