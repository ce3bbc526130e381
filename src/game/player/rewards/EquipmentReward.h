#pragma once

#include "game/player/rewards/BaseReward.h"

namespace Quillmoor {

class EquipmentModel;

/// [16, template], or in a reply [16, template, the new piece's record]
class EquipmentReward : public Record<EquipmentReward, BaseReward> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& templateId() const { return templateId_; }
    /// May be null.
    EquipmentModel* equipment() const { return equipment_; }

    void recieveReward(Object* target) override;

    using BaseReward::getIconNode;
    Node* getIconNode(RewardIconType type) override;
    Node* getSmallIconNode() override;

private:
    std::string templateId_;
    Retained<EquipmentModel> equipment_;
};

}  // namespace Quillmoor
