#pragma once

#include "game/TileTypes.h"
#include "screens/common/tiles/BasicTuBiaoNode.h"

namespace Quillmoor {

class ItemBase;

/// The tile of an item. A tap opens the dialog that describes it.
class WuPinTuBiaoPanel : public Creatable<WuPinTuBiaoPanel, BasicTuBiaoNode> {
public:
    using Type = WuPinTuBiaoType;

    using Creatable::init;
    bool init(Type type);
    void initComponents() override;

    ItemBase* item() const { return item_; }
    void set_item(ItemBase* item);
    bool isGrey() const { return isGrey_; }
    /// Whether a count of 0 turns the tile grey.
    bool autoGrey() const { return autoGrey_; }
    void set_autoGrey(bool autoGrey) { autoGrey_ = autoGrey; }

    void updateWithData(ItemBase* item);
    /// A tool of a mission also gets its tag.
    void updateWithData(ItemBase* item, int need);
    /// A tool with another picture and quality, and how many the player has of those needed.
    void initAsItem(const std::string& id, const std::string& iconName, int quality, int need);

    /// The frame.
    void setWaiKuang(int quality);
    /// The count, as the tile's type writes it.
    void setShuLiang(int owned, int need);
    void setCountVisible(bool visible) override;
    void setMaskVisible(bool visible);
    void setPureMode() override;
    void doGrey();
    void undoGrey();

    // The tile has one look.
    void setHighlighted(bool /*highlighted*/) override {}
    void setBright(bool /*bright*/) override {}
    void setSelected(bool /*selected*/) override {}

    /// The layout's children. Scripts reach each through an accessor pair of its name.
    struct Parts : IconParts {};
    Parts& parts() { return parts_; }

private:
    bool showItem(ItemBase* item, int need);
    void showPictures(const std::string& icon, int quality);

    Type type_{};
    Parts parts_;

    Retained<ItemBase> item_;
    bool isGrey_ = false;
    bool autoGrey_ = false;
};

}  // namespace Quillmoor
