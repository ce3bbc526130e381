#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace Tavin {
class Node;
}

/// Checks that a screen's parts can be read: none covers another, and each stands where it belongs.
namespace Testing {

/// In world points.
Tavin::Rect worldBoxOf(const Tavin::Node* node);
/// Touching edges count as overlapping.
bool overlap(const Tavin::Rect& one, const Tavin::Rect& other);

/// Fails for every two of the nodes that overlap, naming them.
void expectApart(std::span<const Tavin::Node* const> nodes);
/// Fails for every node that does not lie wholly within the area.
void expectWithin(std::span<const Tavin::Node* const> nodes, const Tavin::Rect& area);

}  // namespace Testing
