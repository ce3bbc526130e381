/*
 * Describes an item that is a fragment of equipment: which template it belongs to, how many are
 * needed to compose it, and how its icon is drawn.
 */
#pragma once

#include "game/player/items/ItemBase.h"

namespace Quillmoor {

class EquipmentTemplateModel;

/// A fragment of a piece of equipment.
class EquipmentChipModel : public Record<EquipmentChipModel, ItemBase> {
public:
    /// The script that draws a fragment.
    static constexpr const char* kIconModule = "gui.ui.equipment.EquipmentChipIcon";

    static std::string getModelCacheFileName() { return "equipchip"; }

    bool initWithJson(const Json::Value& value) override;

    // The key of the template row, kept as decimal text.
    const std::string& equipmentId() const { return equipmentId_; }
    int amount() const { return amount_; }
    // Null when no template row has that id.
    EquipmentTemplateModel* equipTemplate() const { return equipTemplate_; }

    Node* getIconNode() override;
    // The type makes no difference, so both calls draw the same icon.
    Node* getIconNode(int /*type*/) override { return getIconNode(); }
    std::optional<int> composeAmount() const override { return amount_; }

private:
    std::string equipmentId_;
    int amount_ = 0;
    Retained<EquipmentTemplateModel> equipTemplate_;
};

}  // namespace Quillmoor
