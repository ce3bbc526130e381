/*
 * Puts the guide overlay on a screen and passes its data through the script registry. Both
 * `setGuide` forms first let `offerStep` decide, which stores the step under a shared key. They
 * then store the target or the end points of the drag and load the overlay last, so the values are
 * in place when its file loads. `finishGuide` takes the step out again and hands the id to
 * `GuideManager`.
 */
#include "game/social/guide/GuideHelper.h"

#include <algorithm>

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"

namespace Quillmoor {
namespace {

constexpr const char* kStepKey = "[model]GuideModel";
constexpr const char* kTargetKey = "[node]GuideHandNode";

LuaManager& scripts() {
    return *LuaManager::getInstance();
}

/// Leaves the step in the registry when the parent is to show it now.
bool offerStep(const std::string& guideId, const Node* parent) {
    // The overlay is a direct child, even of a screen, whose own lookup searches its layout.
    if (!parent || parent->Node::getChildByName(GuideHelper::kOverlayName)) return false;
    if (!GuideManager::getInstance()->isAvailable(guideId)) return false;

    GuideModel* step = findRow<GuideModel>(guideId);
    if (!step) {
        logLine("[Error][GuideHelper::setGuide] guideModel is a nullptr,新手引导 %s 无法执行!!!", guideId);
        return false;
    }
    scripts().pushObject(kStepKey, step);
    return true;
}

void addOverlay(Node* parent, int zOrder) {
    Node* overlay = scripts().loadNodeFromFile("gui/ui/guide/Full");
    if (!overlay) return;
    overlay->setName(GuideHelper::kOverlayName);
    parent->addChild(overlay, zOrder);
}

}  // namespace

void GuideHelper::setGuide(Node* target, const std::string& guideId, Node* parent, int zOrder) {
    if (!offerStep(guideId, parent)) return;
    // Takes out the target that an earlier step left, so that this step starts with its own.
    scripts().popObject(kTargetKey);
    scripts().pushObject(kTargetKey, target);
    addOverlay(parent, zOrder);
}

void GuideHelper::setGuide(Vec2 start, Vec2 end, const std::string& guideId, Node* parent, int zOrder) {
    if (!offerStep(guideId, parent)) return;
    scripts().pushDouble("[Double]GuideHandStartPos_X", start.x);
    scripts().pushDouble("[Double]GuideHandStartPos_Y", start.y);
    scripts().pushDouble("[Double]GuideHandEndPos_X", end.x);
    scripts().pushDouble("[Double]GuideHandEndPos_Y", end.y);
    addOverlay(parent, zOrder);
}

bool GuideHelper::finishGuide(const std::string& guideId) {
    // Taking the step out makes this work once per offer: a second call returns false and reports
    // nothing until another step is stored.
    if (!scripts().popObject(kStepKey)) return false;
    GuideManager::getInstance()->finishGuide(guideId);
    return true;
}

void GuideHelper::removeChild(Node* node, const std::string& name) {
    if (!node) return;
    const auto& children = node->children();
    // Of children a, b, a this picks the second a. The iterator is not used after the removal,
    // which changes the list.
    const auto last =
        std::find_if(children.rbegin(), children.rend(), [&name](const Node* child) { return child->name() == name; });
    if (last != children.rend()) (*last)->removeFromParent();
}

}  // namespace Quillmoor
