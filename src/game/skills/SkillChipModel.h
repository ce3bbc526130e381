/*
 * Describes a chip by the book it belongs to and an amount, which also serves as the item's
 * compose amount. The book is kept both as an id and as a row, so the id can still be read when
 * the row was not found.
 */
#pragma once

#include "game/TileTypes.h"
#include "game/player/items/ItemBase.h"

namespace Quillmoor {

class FactionModel;
class SkillBookModel;

/// A fragment of a skill book.
class SkillChipModel : public Record<SkillChipModel, ItemBase> {
public:
    static std::string getModelCacheFileName() { return "skillchip"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& skillBookId() const { return skillBookId_; }
    int amount() const { return amount_; }
    /// May be null, and so may the book.
    FactionModel* factionModel() const { return factionModel_; }
    SkillBookModel* skillBook() const { return skillBook_; }

    Node* getIconNode() override { return getIconNode(static_cast<int>(JiNengTuBiaoType::Chip)); }
    Node* getIconNode(int type) override;
    // Holds a value for every chip, even when the amount is 0.
    std::optional<int> composeAmount() const override { return amount_; }

private:
    std::string skillBookId_;
    int amount_ = 0;
    Retained<FactionModel> factionModel_;
    Retained<SkillBookModel> skillBook_;
};

}  // namespace Quillmoor
