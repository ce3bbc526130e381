/*
 * Loads a folder's pictures into one sprite, attaches it beside or inside a reference node and
 * plays it once. Loading and attaching come first, then any offset, then `playAnimation`. Without
 * a sprite, the later steps do nothing.
 */
#include "core/ui/UIEffect.h"

#include "engine/actions/Actions.h"
#include "engine/io/Files.h"

namespace Quillmoor {

UIEffect::~UIEffect() {
    if (effect_) effect_->removeFromParent();
}

void UIEffect::loadTexture(const std::string& folder) {
    AnimationSprite::Frames frames;
    while (true) {
        const std::string file = formatText("%s/%03d.png", folder, frames.size());
        SpriteFrame* frame = Files::exists(file) ? SpriteFrame::create(file) : nullptr;
        // The first gap ends the list: with 000, 001 and 003 present, two frames load.
        if (!frame) break;
        frames.emplace_back(frame);
    }
    effect_ = AnimationSprite::createWithFrames(std::move(frames));
}

void UIEffect::initWithUINode(const std::string& folder, Node* node) {
    if (loadFor(folder, node)) coverRefNode(node->localZOrder() + 1);
}

void UIEffect::initWithImageNode(const std::string& folder, Node* imageView) {
    if (!loadFor(folder, imageView)) return;
    coverRefNode(imageView->localZOrder());
    effect_->setScale(imageView->scaleX(), imageView->scaleY());
}

void UIEffect::initInUINode(const std::string& folder, Node* node) {
    if (loadFor(folder, node)) node->addChild(effect_);
}

bool UIEffect::loadFor(const std::string& folder, Node* node) {
    if (!node) return false;
    loadTexture(folder);
    if (effect_) refNode_ = node;
    return effect_ != nullptr;
}

void UIEffect::coverRefNode(int zOrder) {
    // The position is copied as it stands, which fits only because the sprite goes under the same
    // parent. A node without a parent leaves the sprite unattached.
    effect_->setPosition(refNode_->position());
    effect_->setAnchorPoint(refNode_->anchorPoint());
    effect_->setContentSize(refNode_->getContentSize());
    if (Node* parent = refNode_->parent()) parent->addChild(effect_, zOrder);
}

void UIEffect::setOffset(float dx, float dy) {
    if (effect_) effect_->moveBy({dx, dy});
}

void UIEffect::playAnimation(std::function<void()> done) {
    if (!effect_) return;
    effect_->stopAnimation();
    // With `autoRelease_` set, the action holds the effect until it ends; otherwise losing the
    // last owner would run the destructor and take the sprite away midway.
    const auto finish = [held = Retained<UIEffect>{autoRelease_ ? this : nullptr}, done = std::move(done)] {
        if (done) done();
    };
    effect_->runActions({effect_->animation(), Actions::removeSelf(), Actions::call(finish)});
}

}  // namespace Quillmoor
