#pragma once

#include "game/TileTypes.h"
#include "game/player/items/ItemBase.h"

namespace Quillmoor {

class ConditionList;
class RewardList;

/// An item that is used up: experience, tickets, materials.
class ToolModel : public Record<ToolModel, ItemBase> {
public:
    static std::string getModelCacheFileName() { return "tool"; }

    bool initWithJson(const Json::Value& value) override;

    int money() const { return money_; }
    int useAtOnce() const { return useAtOnce_; }
    /// Such a tool belongs to its mission and is never put into the bag.
    bool isMissionItem() const { return isMissionItem_; }
    /// What using it gives.
    RewardList* rewardList() const { return rewardList_; }
    /// Where it can be had; may be null.
    ConditionList* jumpFunction() const { return jumpFunction_; }
    /// The pet or skill experience that it gives.
    int exp() const { return exp_; }

    Node* getIconNode() override { return getIconNode(static_cast<int>(WuPinTuBiaoType::Owned)); }
    Node* getIconNode(int type) override;

private:
    int money_ = 0;
    int useAtOnce_ = 0;
    bool isMissionItem_ = false;
    Retained<RewardList> rewardList_;
    Retained<ConditionList> jumpFunction_;
    int exp_ = 0;
};

}  // namespace Quillmoor
