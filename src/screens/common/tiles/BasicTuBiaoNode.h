#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

/// The base of the icon tiles of items, pets, skills and equipment.
class BasicTuBiaoNode : public Creatable<BasicTuBiaoNode, UIWidget> {
public:
    virtual void setCountVisible(bool /*visible*/) {}
    /// Leaves only the icon and its frame.
    virtual void setPureMode() {}

    /// Takes the node as the root, without loading a layout.
    void initWithNode(Node* node) { setRoot(node); }

protected:
    /// The children that the item, skill and equipment layouts share, under their layouts' names.
    struct IconParts {
        Retained<ImageView> imageTuBiao;
        Retained<ImageView> imageWaiKuang;
        Retained<ImageView> imageBeiJing;
        Retained<ImageView> imageMask;
        Retained<Text> labelShuLiang;

        void bind(Node& tree);
    };

    // A tile's layout may lack any child, so each of these takes null.
    static void show(bool visible, std::initializer_list<Node*> nodes);
    /// An empty path leaves the picture as it is.
    static void showPicture(ImageView* image, const std::string& path);
    static void showText(Text* label, std::string text);
    static void outline(Text* label);

    /// Hides the node, and lays a grey copy of the picture over the tile's lower left corner.
    Node* addGreyCopy(Node* original, const std::string& path, int zOrder, const char* name = "");
    /// The same for a badge, whose copy keeps its place and size.
    void addGreyBadge(Node* badge, const std::string& path, const char* name);
    /// Shows the picture in the holder, cut to the shape of a fragment and in place of the last one.
    void showFragment(Node* holder, const std::string& path);

    /// The background of items and equipment.
    static std::string plainBackground();
    /// Opens the script's dialog about an item.
    static void describeItem(const std::string& itemId);

private:
    Retained<Node> fragment_;
};

}  // namespace Quillmoor
