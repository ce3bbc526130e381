#pragma once

#include <set>

#include "core/Engine.h"
#include "engine/widgets/Widget.h"

namespace Quillmoor {

namespace Detail {
void addStandIn(Node* tree, std::string_view name, Node* standIn);
}

/// A child that a screen cannot do without, at any depth of the tree. Layouts are downloaded, so one may lack it: that
/// is logged, and a blank `T` takes its place. The result is never null. For an optional child use `Node::find`.
template <class T = Widget>
T* requireChild(Node* tree, std::string_view name) {
    if (T* child = tree ? tree->find<T>(name) : nullptr) return child;
    T* standIn = make<T>();
    Detail::addStandIn(tree, name, standIn);
    return standIn;
}

/// The base of the native screens and panels: a widget around a tree that comes from a file.
///
///     bool ShopPanel::init() { return initWithJson(findResource(ResourceKind::Layout, "Shop.json")); }
///
///     void ShopPanel::initComponents() {
///         price_ = child<Text>("Label_Price");
///         child<Button>("Button_Buy")->onTap([this] { buy(); });
///     }
class UINode : public Widget {
public:
    /// Unloads the sheets and armatures that were remembered.
    ~UINode() override;

    /// What to add to a parent in order to show the screen.
    virtual Node* node() { return this; }

    /// Loads the tree and then runs `initComponents`. False when the file gives none.
    virtual bool initWithJson(const std::string& file) = 0;
    /// Where a screen fetches its named children.
    virtual void initComponents() = 0;

    /// A direct child of the root.
    Node* getChildByName(std::string_view name) const override;

    /// The path of a sprite sheet. A remembered one is unloaded with this screen.
    std::string getPlist(const std::string& name, bool remember = true);
    /// The same for an armature file.
    std::string getArmature(const std::string& name, bool remember = true);

    /// Null before a tree was loaded.
    Node* root() const { return root_; }
    /// See `requireChild`.
    template <class T = Widget>
    T* child(std::string_view name) const {
        return requireChild<T>(root_, name);
    }

protected:
    /// Only notes which node is the root.
    void setRoot(Node* root) { root_ = root; }
    /// Makes the tree this widget's child and gives this widget its size.
    void attachRoot(Node* root);
    void dropRoot();

private:
    Retained<Node> root_;
    std::set<std::string> sheetFiles_;
    std::set<std::string> armatureFiles_;
};

}  // namespace Quillmoor
