/*
 * Manages the loaded tree under a screen and the sheet and armature files the screen has asked
 * for. Paths are remembered as they are resolved, and the destructor unloads them.
 */
#include "core/ui/UINode.h"

#include "core/tables/Resources.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"

namespace Quillmoor {
namespace {

std::string resolve(const std::string& name, bool remember, std::set<std::string>& remembered) {
    std::string path = findResource(ResourceKind::None, name);
    // A set, so a file asked for twice is unloaded once.
    if (remember) remembered.insert(path);
    return path;
}

}  // namespace

void Detail::addStandIn(Node* tree, std::string_view name, Node* standIn) {
    logLine("[Error][requireChild] Layout \"%s\" lacks \"%s\", or it is of another kind", tree ? tree->name() : "",
            name);
    standIn->setName(std::string{name});
    if (tree) tree->addChild(standIn);
}

UINode::~UINode() {
    for (const std::string& file : sheetFiles_) SpriteFrameCache::getInstance()->removeSheet(file);
    for (const std::string& file : armatureFiles_) ArmatureCache::getInstance()->removeFile(file);
}

Node* UINode::getChildByName(std::string_view name) const {
    // Searches the loaded root, not this widget, whose own child is the root itself.
    return root_ ? root_->getChildByName(name) : nullptr;
}

std::string UINode::getPlist(const std::string& name, bool remember) {
    return resolve(name, remember, sheetFiles_);
}

std::string UINode::getArmature(const std::string& name, bool remember) {
    return resolve(name, remember, armatureFiles_);
}

void UINode::attachRoot(Node* root) {
    root_ = root;
    addChild(root);
    setContentSize(root->getContentSize());
}

void UINode::dropRoot() {
    // `setRoot` may have noted a node that was never added here, so only a real child is removed.
    if (root_ && root_->parent() == this) removeChild(root_);
    root_.reset();
}

}  // namespace Quillmoor
