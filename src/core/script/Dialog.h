#pragma once

#include "core/Engine.h"

namespace Tavin {
class Widget;
}

/// Dialogs that are written as scripts. When a script fails, nothing opens.
namespace Quillmoor::Utils::Dialog {

void showAttributeDialog();
void showCharacterDialog(const std::string& key);

/// A tap on the confirm button calls `onConfirm`, which may be empty, and closes the dialog.
void showConfirmDialog(const std::string& message, const std::string& detail, bool hideCancel,
                       std::function<void()> onConfirm);

/// The button of a confirm dialog that says yes.
inline constexpr const char* kConfirmButton = "Button_QueDing";

/// Shows the confirm dialog for a caller that dresses it and handles its button itself. Null when the script fails.
Widget* openConfirmDialog(const std::string& message, const std::string& detail, bool hideCancel);

}  // namespace Quillmoor::Utils::Dialog
