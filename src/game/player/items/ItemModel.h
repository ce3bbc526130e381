#pragma once

#include "game/player/items/ItemBase.h"

namespace Quillmoor {

/// A stack of one item.
class ItemModel : public Record<ItemModel> {
public:
    /// Null when the id has no template.
    static ItemModel* createWithParams(const std::string& id, int count);

    const std::string& itemId() const { return itemId_; }
    ItemType itemType() const { return itemType_; }
    /// Null only in a record that was made empty.
    ItemBase* itemTemplate() const { return itemTemplate_; }
    int count() const { return count_; }
    /// Whether there are enough to make a whole.
    bool canComposite() const { return canComposite_; }
    void set_canComposite(bool canComposite) { canComposite_ = canComposite; }

    void addItemCount(int count);
    /// Stops at 0.
    void subItemCount(int count);
    void updateCanCompositeInfo();

    Node* getIconNode() const { return itemTemplate_ ? itemTemplate_->getIconNode() : nullptr; }
    Node* getIconNode(int type) const { return itemTemplate_ ? itemTemplate_->getIconNode(type) : nullptr; }

private:
    bool initItemTemplateWithId(const std::string& id);

    std::string itemId_;
    ItemType itemType_{};
    Retained<ItemBase> itemTemplate_;
    int count_ = 0;
    bool canComposite_ = false;
};

}  // namespace Quillmoor
