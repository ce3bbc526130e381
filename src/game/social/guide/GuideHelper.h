#pragma once

#include "core/notifications/ObserverManager.h"
#include "engine/base/Geometry.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// How a screen shows a step of the new player's guide. It asks for each of its steps when it opens, and again on every
/// `GuideManager::messageKey()`; only a step that the player is due appears. Main thread only.
///
///     GuideHelper::getInstance()->setGuide(confirmButton, "503", this, 100);
class GuideHelper : public ObserverListener, public Singleton<GuideHelper> {
public:
    /// A parent has at most one child of this name.
    static constexpr const char* kOverlayName = "node_guide_exist";

    /// A hand points at the target. A step without one only has something to say.
    void setGuide(Node* target, const std::string& guideId, Node* parent, int zOrder);
    /// A hand drags from one world point to another.
    void setGuide(Vec2 start, Vec2 end, const std::string& guideId, Node* parent, int zOrder);

    /// Finishes that step if any step has been shown, and tells whether one has.
    bool finishGuide(const std::string& guideId);
    /// Removes the last child of that name. The node may be null.
    void removeChild(Node* node, const std::string& name);
};

}  // namespace Quillmoor
