#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}  // namespace Tavin

namespace Quillmoor {

/// The first digit of an item's id. Equipment has such an id and is no item.
enum class ItemType { None = 0, PetChip = 1, Equipment = 2, Tool = 3, SkillBook = 4, SkillChip = 5, EquipmentChip = 6 };

inline ItemType itemTypeOf(std::string_view id) {
    return !id.empty() && id[0] >= '1' && id[0] <= '9' ? ItemType{id[0] - '0'} : ItemType::None;
}

/// What the templates of all kinds of item share.
class ItemBase : public Record<ItemBase> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& chineseName() const { return chineseName_; }
    int quality() const { return quality_; }
    /// A path, in every class that has a table.
    const std::string& icon() const { return icon_; }
    const std::string& description() const { return description_; }

    /// The item's usual tile; null for a template of no kind.
    virtual Node* getIconNode() { return nullptr; }
    /// The type is that of the kind's tile.
    virtual Node* getIconNode(int /*type*/) { return nullptr; }
    /// How many make a whole; nothing for a kind that is not composed.
    virtual std::optional<int> composeAmount() const { return std::nullopt; }

protected:
    void setIcon(std::string path) { icon_ = std::move(path); }

private:
    std::string chineseName_;
    int quality_ = 0;
    std::string icon_;
    std::string description_;
};

}  // namespace Quillmoor
