#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

/// [1, 12, step]: the player has finished that step of the guide.
class GuideCondition : public Record<GuideCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;
    bool check() override;

    const std::string& guideId() const { return guideId_; }

private:
    std::string guideId_;
};

}  // namespace Quillmoor
