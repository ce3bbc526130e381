#pragma once

#include <string_view>

namespace Tavin {

class Node;
class NodeKeys;

/// Makes a node, with its size, from the keys that only its kind has.
using NodeMaker = Node* (*)(NodeKeys& keys);

/// Null when no kind has that key.
NodeMaker findNodeKind(std::string_view key);

}  // namespace Tavin
