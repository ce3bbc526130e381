/*
 * Opens script-written dialogs through the script manager. The confirm dialog is built in two
 * layers: one function creates, configures and shows it, and the other adds the stacking order and
 * the handler of its button. A single key holds the confirm dialog, so each opening first pops
 * what the one before it pushed.
 */
#include "core/script/Dialog.h"

#include "core/script/LuaManager.h"
#include "engine/widgets/Widget.h"

namespace Quillmoor::Utils::Dialog {
namespace {

constexpr const char* kConfirmDialogKey = "ConfirmDialog";
constexpr int kConfirmDialogZOrder = 100000;

}  // namespace

void showAttributeDialog() {
    LuaManager::getInstance()->addNodeToScene("gui.ui.dialogs.AttributeDialog");
}

void showCharacterDialog(const std::string& key) {
    LuaManager::getInstance()->addNodeToScene("gui.ui.dialogs.CharacterDialog", {key});
}

Widget* openConfirmDialog(const std::string& message, const std::string& detail, bool hideCancel) {
    LuaManager* scripts = LuaManager::getInstance();
    scripts->popObject(kConfirmDialogKey);
    auto* dialog = dynamic_cast<Widget*>(scripts->createNode("gui.ui.dialogs.ConfirmDialog", {message}));
    // Also reached when the script's node is not a Widget. The earlier dialog has been popped from
    // the key by then.
    if (!dialog) return nullptr;

    const Script::Value script{dialog};
    // Both options are applied before "show" is called.
    if (hideCancel) script.callMethod("hideCancel");
    if (!detail.empty()) script.callMethod("showDetailedInfo", detail);
    scripts->pushObject(kConfirmDialogKey, dialog);
    script.callMethod("show");
    return dialog;
}

void showConfirmDialog(const std::string& message, const std::string& detail, bool hideCancel,
                       std::function<void()> onConfirm) {
    Widget* dialog = openConfirmDialog(message, detail, hideCancel);
    if (!dialog) return;
    dialog->setLocalZOrder(kConfirmDialogZOrder);

    auto* button = dialog->find<Widget>(kConfirmButton);
    if (!button) return;
    // The button belongs to the dialog, so a strong reference here would keep the dialog alive
    // through its own child. The weak one also turns null if `onConfirm` has already destroyed the
    // dialog, and the removal is then skipped.
    button->onTap([dialog = Weak{dialog}, onConfirm = std::move(onConfirm)] {
        if (onConfirm) onConfirm();
        if (dialog) dialog->removeFromParent();
    });
}

}  // namespace Quillmoor::Utils::Dialog
