#include "net/ErrorDialog.h"

#include <algorithm>

#include "core/script/Dialog.h"
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace Quillmoor {

namespace {

constexpr int kDialogZOrder = 200000;
// Where the error's own background has room for them.
constexpr Vec2 kTextShift{-170, 20};
constexpr Vec2 kButtonShift{-200, 30};
// The room left of the picture's figure: the moved text wraps within it and stays on the background.
constexpr float kTextWidth = 340;

}  // namespace

void showErrorDialog(const std::string& text, std::function<void()> onConfirm) {
    Widget* dialog = Utils::Dialog::openConfirmDialog(text, "", /*hideCancel=*/true);
    if (!dialog) return;

    dialog->setLocalZOrder(kDialogZOrder);
    if (auto* background = dialog->find<ImageView>("Image_Background")) {
        background->setPicture(findResource(ResourceKind::OtherPicture, "LBS/WangLuoBuHaoTiShiTanBan.png"));
    }
    if (Node* label = dialog->find("Label_DaWenZi")) {
        if (auto* message = dynamic_cast<Text*>(label)) {
            message->setContentSize({std::min(message->getContentSize().width, kTextWidth), 0});
        }
        label->moveBy(kTextShift);
    }
    if (auto* button = dialog->find<Widget>(Utils::Dialog::kConfirmButton)) {
        button->moveBy(kButtonShift);
        button->onTap([dialog = Weak{dialog}, onConfirm = std::move(onConfirm)] {
            if (dialog) dialog->removeFromParent();
            onConfirm();
        });
    }
}

}  // namespace Quillmoor
