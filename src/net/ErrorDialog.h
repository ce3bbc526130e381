#pragma once

#include <functional>
#include <string>

namespace Quillmoor {

/// Shows the scripts' confirm dialog dressed as a network error, above everything and with one button, which closes it.
void showErrorDialog(const std::string& text, std::function<void()> onConfirm);

}  // namespace Quillmoor
