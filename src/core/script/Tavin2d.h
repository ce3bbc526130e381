#pragma once

#include <string>

namespace Quillmoor::Utils::Tavin2d {

/// Shows a toast, and writes it to the run log.
void showMessage(const std::string& text);
/// What the two numbers mean is the toast script's matter.
void showMessage(const std::string& text, int first, int second);

}  // namespace Quillmoor::Utils::Tavin2d
