#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// The stock motions of the screens' elements.
class UIActionHelper : public Singleton<UIActionHelper> {
public:
    /// Starts where the node is, whatever `from` says.
    void move(Node* node, Vec2 from, Vec2 to) const;
    void fadeIn(Node* node) const;
    void fadeOut(Node* node) const;
    /// The node fades out over the first sixth of the way and in over the last; then `callFunc` runs.
    void moveWithFadeInAndFadeOut(Node* node, Vec2 from, Vec2 to, Action* callFunc = nullptr) const;
};

}  // namespace Quillmoor
