#pragma once

#include "engine/widgets/Layout.h"

namespace Tavin {

class Text;

/// What the host writes on its return key.
enum class ReturnKey { Default = 0, Done = 1, Send = 2, Search = 3 };

enum class EditEvent { Began = 0, Changed = 1, Ended = 2, Returned = 3 };

/// One line that the player edits at its end, after tapping it. Anchored at its centre.
class TextField : public Creatable<TextField, Layout> {
public:
    using EditHandler = std::function<void(EditEvent event)>;

    TextField();

    const std::string& text() const { return text_; }
    /// Tells no handler.
    void setText(std::string text);
    /// The text as the player sees it: masked in password mode.
    const std::string& shownText() const;
    bool isPassword() const { return isPassword_; }
    void setPassword(bool isPassword);
    /// In characters, for typing only; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }

    void setFont(const std::string& name, float size);
    void setTextColor(Color color);
    /// Shown while the text is empty.
    const std::string& placeholder() const;
    void setPlaceholder(const std::string& placeholder);
    void setPlaceholderFont(const std::string& name, float size);

    ReturnKey returnKey() const { return returnKey_; }
    void setReturnKey(ReturnKey key) { returnKey_ = key; }
    /// Replaces the last one.
    void setEditHandler(EditHandler handler) { editHandler_ = std::move(handler); }
    bool isEditing() const;

    void setContentSize(Size size) override;

protected:
    void onTouch(TouchPhase phase) override;
    void onLeaveStage() override;

private:
    friend class Keyboard;

    void insert(std::string_view typed);
    void deleteBackward();
    void announce(EditEvent event);
    void refresh();

    Text* label_;
    Text* placeholder_;
    Layout* caret_;
    std::string text_;
    EditHandler editHandler_;
    ReturnKey returnKey_ = ReturnKey::Default;
    int maxLength_ = 0;
    bool isPassword_ = false;
};

/// A text field of a size on a picture that is stretched as a nine-slice.
class EditBox : public Creatable<EditBox, TextField> {
public:
    bool init() override { return true; }
    bool init(Size size, const std::string& backgroundPicture);
};

}  // namespace Tavin
