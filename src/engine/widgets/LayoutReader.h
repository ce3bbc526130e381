#pragma once

#include <string>

#include "engine/widgets/Widget.h"

/// Builds node trees from layout and scene files, which docs/formats.md describes. The file's extension does not
/// matter. A missing or damaged file gives null and one log line that names it.
namespace Tavin::LayoutReader {

/// A tree whose root is a widget.
Widget* readLayout(const std::string& file);

/// A tree with any root.
Node* readScene(const std::string& file);

}  // namespace Tavin::LayoutReader
