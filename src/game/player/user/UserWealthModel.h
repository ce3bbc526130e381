#pragma once

#include <array>

#include "core/records/BasicModel.h"
#include "game/player/user/Reputation.h"

namespace Quillmoor {

/// How much the player has of each resource. An id that is no `ReputationModel` is logged and reads as 0.
class UserWealthModel : public Record<UserWealthModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int getReputation(int id) const;
    /// A negative amount spends. Answers what there is afterwards, which is never less than 0.
    int addReputation(int id, int amount);

    int gold() const { return getReputation(Reputation::kGold); }
    int diamond() const { return getReputation(Reputation::kDiamonds); }

private:
    bool hasSlot(int id) const { return id >= 0 && id < std::ssize(amounts_); }

    std::array<int, 100> amounts_{};
};

}  // namespace Quillmoor
