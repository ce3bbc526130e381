#pragma once

#include "core/ui/UINode.h"

namespace Quillmoor {

/// A screen or panel made from a layout file, or from a piece of a larger layout. It is anchored at its corner.
class UIWidget : public Creatable<UIWidget, UINode> {
public:
    /// What lies behind the panel, keeps touches from the screen below and closes the panel when tapped.
    enum class Backing { None = -1, DialogBackground = 1, DarkMask = 2 };

    /// A name that is no absolute path is looked up among the resources. A second call replaces the root.
    bool initWithJson(const std::string& file) override;
    /// Our compiled layouts have the format of the plain ones.
    bool initWithBinary(const std::string& file) { return UIWidget::initWithJson(file); }
    /// Takes the tree's place in its parent and becomes its parent. False when the tree is no widget.
    bool initWithWidget(Node* tree);
    void initComponents() override {}

    /// This widget when the root came from a file, else the root.
    Node* node() override { return isLoaded_ ? this : root(); }
    Widget* widget() { return this; }

    /// A widget at any depth.
    Node* getChildByName(std::string_view name) const override;

    void setType(Backing type);
    /// Runs in place of closing when the backing is tapped.
    void setCloseCallBack(std::function<void()> callback) { closeCallback_ = std::move(callback); }

    /// The handler is the root's.
    void addTouchEventListener(TouchHandler handler) override;
    /// Of the root too.
    void setTouchEnabled(bool enabled) override;

protected:
    /// Puts the picture of that backing behind all else in the root. Null when it has none, or there is no root.
    Widget* addBacking(Backing type);

private:
    Widget* rootWidget() const { return dynamic_cast<Widget*>(root()); }
    void takeRoot(Widget* tree, bool isLoaded);
    void onBackingTapped();

    bool isLoaded_ = false;
    std::function<void()> closeCallback_;
};

}  // namespace Quillmoor
