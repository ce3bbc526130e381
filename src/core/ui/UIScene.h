#pragma once

#include "core/ui/UIWidget.h"

namespace Quillmoor {

/// A screen made from a scene file, which keeps each of its widget trees as the first child of a named node.
class UIScene : public UINode {
public:
    UIScene() { Node::setAnchorPoint({0, 0}); }

    bool initWithJson(const std::string& sceneFile) override;
    void initComponents() override {}

    /// A new widget that adopts, in place, the tree under that child of the root. Null when there is none.
    UIWidget* getChildWidgetByName(std::string_view name);
};

}  // namespace Quillmoor
