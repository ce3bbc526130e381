/*
 * Gives the icon tiles their shared drawing steps: binding common children, writing pictures and
 * texts, laying grey copies and cutting fragments. Helpers that write to a child check it for null
 * first, so a tile can pass on whatever its layout gave it. The state kept here is fragment_, the
 * masked sprite now shown.
 */
#include "screens/common/tiles/BasicTuBiaoNode.h"

#include "core/nodes/ExtraEffectSprite.h"
#include "core/nodes/MaskedSprite.h"
#include "core/script/LuaManager.h"
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace Quillmoor {

void BasicTuBiaoNode::IconParts::bind(Node& tree) {
    imageTuBiao = tree.find<ImageView>("Image_TuBiao");
    imageWaiKuang = tree.find<ImageView>("Image_WaiKuang");
    imageBeiJing = tree.find<ImageView>("Image_BeiJing");
    imageMask = tree.find<ImageView>("Image_MaskImage");
    labelShuLiang = tree.find<Text>("Label_ShuLiang");
}

void BasicTuBiaoNode::show(bool visible, std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        if (node) node->setVisible(visible);
    }
}

void BasicTuBiaoNode::showPicture(ImageView* image, const std::string& path) {
    if (image && !path.empty()) image->setPicture(path);
}

void BasicTuBiaoNode::showText(Text* label, std::string text) {
    if (label) label->setText(std::move(text));
}

void BasicTuBiaoNode::outline(Text* label) {
    if (label) label->setOutline(Colors::Black, 3);
}

Node* BasicTuBiaoNode::addGreyCopy(Node* original, const std::string& path, int zOrder, const char* name) {
    // The original is hidden even when no copy can be made, for instance on an empty path, so its
    // place then stays blank.
    show(false, {original});
    Node* copy = original && root() && !path.empty() ? ExtraEffectSprite::createGreySprite(path) : nullptr;
    if (!copy) return nullptr;
    copy->setName(name);
    copy->setAnchorPoint({0, 0});
    // Beside the original, so that the z-order sets it among the tile's labels and marks.
    root()->addChild(copy, zOrder);
    return copy;
}

void BasicTuBiaoNode::addGreyBadge(Node* badge, const std::string& path, const char* name) {
    Node* copy = addGreyCopy(badge, path, 2, name);
    if (!copy) return;
    // The copy is anchored at its lower left corner, so it takes the corner of the badge's box and
    // not the badge's own position.
    copy->setPosition(badge->boundingBox().origin);
    copy->setContentSize(badge->getContentSize());
}

void BasicTuBiaoNode::showFragment(Node* holder, const std::string& path) {
    if (!holder || path.empty()) return;
    // The last sprite goes only once the new path is known not to be empty; an empty path keeps
    // it.
    if (fragment_) fragment_->removeFromParent();
    fragment_ = MaskedSprite::create(path, findResource(ResourceKind::CommonPicture, "PinZhi/SuiPianMengBan.png"));
    if (!fragment_) return;
    fragment_->setAnchorPoint({0, 0});
    holder->addChild(fragment_);
}

std::string BasicTuBiaoNode::plainBackground() {
    return findResource(ResourceKind::CommonPicture, "PinZhi/SuiPianWuPinJiNengDi.png");
}

void BasicTuBiaoNode::describeItem(const std::string& itemId) {
    LuaManager::getInstance()->addNodeToScene("gui/ui/dialogs/ToolInfoDialog", {itemId});
}

}  // namespace Quillmoor
