#pragma once

#include "core/records/BasicModel.h"
#include "game/player/user/Reputation.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// A currency or counter of the player's: gold, diamonds, energy, experience.
class ReputationModel : public Record<ReputationModel> {
public:
    static std::string getModelCacheFileName() { return "reputation"; }

    /// Like a lookup, but a missing row is logged.
    static ReputationModel* findForIcon(const std::string& id);

    bool initWithJson(const Json::Value& value) override;

    // Paths; empty when the file is missing.
    const std::string& smallIcon() const { return smallIcon_; }
    const std::string& icon() const { return icon_; }
    /// The key under which the player's record and the level-reward rows carry the amount.
    const std::string& field() const { return field_; }
    const std::string& description() const { return description_; }
    int quality() const { return quality_; }

    // Each is an empty node when its picture is missing, and never null.
    Node* getSmallIconNode() const;
    /// The icon in the frame of its quality. A tap opens its description.
    Node* getIconNode() const;

private:
    std::string smallIcon_;
    std::string icon_;
    std::string field_;
    std::string description_;
    int quality_ = 0;
};

}  // namespace Quillmoor
