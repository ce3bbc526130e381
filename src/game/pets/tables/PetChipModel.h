#pragma once

#include "game/TileTypes.h"
#include "game/player/items/ItemBase.h"

namespace Quillmoor {

class RaceModel;

/// A fragment of a species; enough of them make a pet.
class PetChipModel : public Record<PetChipModel, ItemBase> {
public:
    static std::string getModelCacheFileName() { return "petchip"; }

    bool initWithJson(const Json::Value& value) override;

    /// The id of the species.
    const std::string& petId() const { return petId_; }
    /// May be null.
    RaceModel* race() const { return race_; }
    int amount() const { return amount_; }

    Node* getIconNode() override { return getIconNode(static_cast<int>(JingLingTouXiangType::Chip)); }
    Node* getIconNode(int type) override;
    std::optional<int> composeAmount() const override { return amount_; }

private:
    std::string petId_;
    Retained<RaceModel> race_;
    int amount_ = 0;
};

}  // namespace Quillmoor
