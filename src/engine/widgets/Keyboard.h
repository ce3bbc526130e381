#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Retained.h"
#include "engine/base/Singleton.h"

namespace Tavin {

class TextField;
class Widget;

/// Brings typed text to the field that was tapped last. Without one, keys do nothing. Main thread only.
class Keyboard : public Singleton<Keyboard> {
public:
    /// UTF-8.
    void type(std::string_view text);
    void deleteBackward();
    /// Ends the editing.
    void pressReturn();

    /// The field being edited, or null.
    TextField* field() const { return field_; }
    /// Null ends the editing.
    void focus(TextField* field);
    /// For the host, which shows and hides its keys: called with the field that now takes them, or null.
    void setFocusHandler(std::function<void(TextField* field)> handler) { focusHandler_ = std::move(handler); }

    /// A touch that begins anywhere but on the field ends the editing.
    void noteTouch(const Widget* touched);

private:
    Weak<TextField> field_;
    std::function<void(TextField*)> focusHandler_;
};

}  // namespace Tavin
