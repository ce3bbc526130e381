#pragma once

#include "engine/widgets/Widget.h"

namespace Tavin {

class Backdrop;

/// A panel that holds other nodes, anchored at its lower left corner. It shows nothing until it gets a background.
class Layout : public Creatable<Layout, Widget> {
public:
    Layout();

    /// The colour's opacity counts, and does not fade the children.
    void setBackgroundColor(Color color, float cornerRadius = 0);
    Color backgroundColor() const;
    /// A sprite frame or a file, stretched over the panel.
    void setBackgroundPicture(const std::string& picture, bool nineSlice = false);

    bool isClipping() const override { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

    void setContentSize(Size size) override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Backdrop* background_;
    bool clipping_ = false;
};

/// A layer as large as the screen that takes every touch, wherever it or its parent is placed.
class TouchShield : public Creatable<TouchShield, Layout> {
public:
    bool init() override { return init(Colors::Clear); }
    bool init(Color color);

    bool hitTest(Vec2 /*worldPoint*/) const override { return true; }
};

}  // namespace Tavin
