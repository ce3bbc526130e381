#pragma once

#include "game/player/conditions/ConditionList.h"

namespace Quillmoor {

/// One step of the new player's guide.
class GuideModel : public Record<GuideModel> {
public:
    static std::string getModelCacheFileName() { return "guide"; }

    bool initWithJson(const Json::Value& value) override;

    /// The player can do nothing but what the step asks.
    bool isForced() const { return isForced_; }
    /// Of the hand.
    int direction() const { return direction_; }
    /// A place on this device's screen, in percent of its width and height.
    double percentX() const { return percentX_; }
    double percentY() const { return percentY_; }
    /// What must hold for the step to be offered. Null when the row asks nothing.
    ConditionList* pickCondition() const { return pickCondition_; }
    const std::vector<std::string>& messages() const { return messages_; }
    int guideType() const { return guideType_; }

private:
    bool isForced_ = false;
    int direction_ = 0;
    double percentX_ = 0;
    double percentY_ = 0;
    Retained<ConditionList> pickCondition_;
    std::vector<std::string> messages_;
    int guideType_ = 0;
};

}  // namespace Quillmoor
