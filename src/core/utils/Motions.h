#pragma once

#include "core/Engine.h"
#include "engine/base/Geometry.h"

namespace Tavin {
class Action;
class Node;
}  // namespace Tavin

/// Motions that name their own targets: run them on any node, such as the targets' parent.
namespace Quillmoor::Utils::Action {

/// Slides both nodes by `offset`. The new one takes the old one's anchor and, when `place`, starts so that it ends
/// where the old one is now.
Tavin::Action* replaceNode(Node* oldNode, Node* newNode, Vec2 offset, float seconds, bool place = true);
/// The same, overshooting a little before it settles.
Tavin::Action* replaceNodeWithRebound(Node* oldNode, Node* newNode, Vec2 offset, float seconds);

/// Shakes the node at random, by up to `reach` each way, and leaves it where it was.
Tavin::Action* rock(Node* node, Size reach, float seconds);

}  // namespace Quillmoor::Utils::Action
