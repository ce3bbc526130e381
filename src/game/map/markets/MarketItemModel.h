#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class ReputationModel;

/// A kind of goods that a market trades, in lots of `volume` units, for the currency `reputationId`. Its name is
/// always "goods".
class MarketItemModel : public Record<MarketItemModel> {
public:
    static std::string getModelCacheFileName() { return "market"; }

    bool initWithJson(const Json::Value& value) override;

    int pid() const { return pid_; }
    const std::string& bussinessMan() const { return bussinessMan_; }
    /// Path.
    const std::string& icon() const { return icon_; }
    /// The currency paid and received.
    int reputationId() const { return reputationId_; }
    /// Null when the currency has no row.
    ReputationModel* reputationModel() const { return reputationModel_; }
    const std::string& description() const { return description_; }
    int minPrice() const { return minPrice_; }
    int maxPrice() const { return maxPrice_; }
    /// Units a trade moves.
    int volume() const { return volume_; }
    /// Seconds between two trades of a kind.
    int buycd() const { return buycd_; }
    int sellcd() const { return sellcd_; }
    int quality() const { return kQuality; }

    /// 100 by 100: the goods on the common backing, in the frame of their quality.
    Node* getIconNode() const;

private:
    static constexpr int kQuality = 4;

    int pid_ = 0;
    std::string bussinessMan_;
    std::string icon_;
    int reputationId_ = 0;
    Retained<ReputationModel> reputationModel_;
    std::string description_;
    int minPrice_ = 0;
    int maxPrice_ = 0;
    int volume_ = 0;
    int buycd_ = 0;
    int sellcd_ = 0;
};

}  // namespace Quillmoor
