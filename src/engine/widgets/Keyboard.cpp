/*
 * Passes keys to one weakly held field and tells fields when their editing begins and ends.
 */
#include "engine/widgets/Keyboard.h"

#include "engine/widgets/TextField.h"

namespace Tavin {

void Keyboard::type(std::string_view text) {
    if (field_) field_->insert(text);
}

void Keyboard::deleteBackward() {
    if (field_) field_->deleteBackward();
}

void Keyboard::pressReturn() {
    // Retained because focus(nullptr) clears field_; the field hears Ended first, then Returned.
    const Retained edited{field()};
    focus(nullptr);
    if (edited) edited->announce(EditEvent::Returned);
}

void Keyboard::focus(TextField* field) {
    const Retained previous{field_.get()};
    if (field == previous) return;
    field_ = field;
    if (const auto handler = focusHandler_) handler(field);
    if (previous) previous->announce(EditEvent::Ended);
    // The handler or the Ended listener may have moved the focus again; then Began is skipped.
    if (field && field == field_) field->announce(EditEvent::Began);
}

void Keyboard::noteTouch(const Widget* touched) {
    if (touched != field()) focus(nullptr);
}

}  // namespace Tavin
