/*
 * Builds a confirm dialog that pops in, runs a callback on a tap and shrinks away before it
 * removes itself. The create functions load the layout, whose parts initComponents looks up and
 * wires, and then attach the caller's callbacks. Each closing tap goes through closeOnTap to
 * releasePlaneEffect, where isClosing_ shuts out further taps.
 */
#include "screens/common/TongYongQueRenKuang.h"

#include "core/config/Config.h"
#include "core/services/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace Quillmoor {
namespace {

constexpr float kCaptionSize = 20;
constexpr float kMessageSize = 25;
constexpr float kSwollen = 1.1F;
/// Between nothing and the swollen size, and between that and the true size.
constexpr double kGrowSeconds = 0.12;
constexpr double kSettleSeconds = 0.08;

void addCaption(Button& button, const char* caption, Color color) {
    Text* label = Text::create(caption, Config::Font::fzzy, kCaptionSize);
    const Size size = button.getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
    label->setColor(color);
    button.addChild(label);
}

}  // namespace

TongYongQueRenKuang* TongYongQueRenKuang::createWithCallbacks(QueRenKuangType type, Callback onConfirm) {
    return makeIf<TongYongQueRenKuang>([&](TongYongQueRenKuang& dialog) {
        // Must come before init, which picks the layout file by type.
        dialog.set_type(type);
        if (!dialog.init()) return false;
        // Only after init, because the button pointer is null until initComponents has found it.
        dialog.closeOnTap(dialog.buttonQueRen_, std::move(onConfirm));
        return true;
    });
}

TongYongQueRenKuang* TongYongQueRenKuang::createWithExit(Callback onConfirm, Callback onCancel) {
    TongYongQueRenKuang* dialog = createWithCallbacks(QueRenKuangType::Standard, std::move(onConfirm));
    if (dialog) dialog->closeOnTap(dialog->buttonQuXiao_, std::move(onCancel));
    return dialog;
}

bool TongYongQueRenKuang::init() {
    return initWithJson(type_ == QueRenKuangType::Standard ? "resource/TongYongQueRenKuang.json"
                                                           : "resource/TongYongQueRenKuang2.json");
}

void TongYongQueRenKuang::initComponents() {
    buttonQueRen_ = child<Button>("Button_QueDing");
    buttonQuXiao_ = child<Button>("Button_QuXiao");
    labelText_ = child<Text>("Label_DaWenZi");
    backGound_ = child<ImageView>("Image_Background");

    closeOnTap(addBacking(Backing::DarkMask));
    // Closes without a callback; createWithExit later calls closeOnTap for this button again with
    // the cancel callback.
    closeOnTap(buttonQuXiao_);

    addCaption(*buttonQuXiao_, "取消", Colors::White);
    buttonQuXiao_->moveBy({-20, 10});
    addCaption(*buttonQueRen_, "確定", Colors::Black);
    buttonQueRen_->moveBy({20, 10});
    labelText_->moveBy({0, 10});
    labelText_->setFontSize(kMessageSize);

    popPlaneEffect(backGound_);
}

void TongYongQueRenKuang::setText(std::string text) {
    labelText_->setText(std::move(text));
}

void TongYongQueRenKuang::closeOnTap(Widget* widget, Callback first) {
    // The handler holds the dialog weakly, since a strong reference kept by the dialog's own child
    // would stop it from ever being freed.
    widget->onTap([self = Weak{this}, first = std::move(first)] {
        const Retained<TongYongQueRenKuang> dialog = self.get();
        // The buttons are still there while the dialog shrinks, and what they confirm must happen only once.
        if (!dialog || dialog->isClosing_) return;
        // Runs before the shrinking starts. The retained pointer above keeps the dialog alive even
        // if the callback removes it from its parent.
        if (first) first();
        dialog->releasePlaneEffect(dialog->backGound_);
    });
}

void TongYongQueRenKuang::popPlaneEffect(Node* image) {
    // Grows from 0 to 1.1 in 0.12 seconds and settles at 1 in another 0.08; releasePlaneEffect
    // plays the same steps backwards.
    image->setScale(0);
    playSound(Sound::kPopUp);
    image->runAction(
        Actions::sequence({Actions::scaleTo(kGrowSeconds, kSwollen), Actions::scaleTo(kSettleSeconds, 1)}));
}

void TongYongQueRenKuang::releasePlaneEffect(Node* image) {
    // Set before the animation, so taps during its 0.2 seconds are ignored.
    isClosing_ = true;
    playSound(Sound::kPopUp);
    image->runAction(Actions::sequence({
        Actions::scaleTo(kSettleSeconds, kSwollen),
        Actions::scaleTo(kGrowSeconds, 0),
        Actions::call([self = Weak{this}] {
            if (self) self->removeFromParent();
        }),
    }));
}

}  // namespace Quillmoor
