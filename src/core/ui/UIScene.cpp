#include "core/ui/UIScene.h"

#include "engine/widgets/LayoutReader.h"

namespace Quillmoor {

bool UIScene::initWithJson(const std::string& sceneFile) {
    dropRoot();
    Node* tree = LayoutReader::readScene(sceneFile);
    if (!tree) return false;
    attachRoot(tree);
    tree->setAnchorPoint({0, 0});
    initComponents();
    return true;
}

UIWidget* UIScene::getChildWidgetByName(std::string_view name) {
    const Node* holder = getChildByName(name);
    if (!holder || holder->children().empty()) return nullptr;
    return makeIf<UIWidget>(
        [tree = holder->children().front()](UIWidget& widget) { return widget.initWithWidget(tree); });
}

}  // namespace Quillmoor
