#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Text.h"

namespace Tavin {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr char kMask = '*';
constexpr Vec2 kMiddleLeft{0, 0.5F};

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

}  // namespace

TextField::TextField() : label_(makePart<Text>()), placeholder_(makePart<Text>()), caret_(makePart<Layout>()) {
    Node::setAnchorPoint({0.5F, 0.5F});
    Widget::setTouchEnabled(true);
    setClipping(true);
    label_->setAnchorPoint(kMiddleLeft);
    placeholder_->setAnchorPoint(kMiddleLeft);
    placeholder_->setColor(Colors::Grey);
    caret_->setAnchorPoint(kMiddleLeft);
    caret_->setBackgroundColor(Colors::White);
    refresh();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

const std::string& TextField::shownText() const {
    return label_->text();
}

void TextField::setPassword(bool isPassword) {
    isPassword_ = isPassword;
    refresh();
}

void TextField::setFont(const std::string& name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
    refresh();
}

void TextField::setTextColor(Color color) {
    label_->setColor(color);
    caret_->setColor(color);
}

const std::string& TextField::placeholder() const {
    return placeholder_->text();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_->setText(placeholder);
}

void TextField::setPlaceholderFont(const std::string& name, float size) {
    placeholder_->setFontName(name);
    placeholder_->setFontSize(size);
}

bool TextField::isEditing() const {
    return Keyboard::getInstance()->field() == this;
}

void TextField::setContentSize(Size size) {
    Layout::setContentSize(size);
    refresh();
}

void TextField::onTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended) Keyboard::getInstance()->focus(this);
}

void TextField::onLeaveStage() {
    if (isEditing()) Keyboard::getInstance()->focus(nullptr);
}

void TextField::insert(std::string_view typed) {
    const std::size_t sizeBefore = text_.size();
    int length = characterCount(text_);
    for (const char byte : typed) {
        if (isControl(byte)) continue;
        if (startsCharacter(byte) && ++length > maxLength_ && maxLength_ > 0) break;
        text_ += byte;
    }
    if (text_.size() != sizeBefore) announce(EditEvent::Changed);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    while (text_.size() > 1 && !startsCharacter(text_.back())) text_.pop_back();
    text_.pop_back();
    announce(EditEvent::Changed);
}

void TextField::announce(EditEvent event) {
    refresh();
    if (const EditHandler handler = editHandler_) {
        FramePool::keep(this);
        handler(event);
    }
}

void TextField::refresh() {
    label_->setText(isPassword_ ? std::string(characterCount(text_), kMask) : text_);
    const Size size = getContentSize();
    const float textWidth = label_->getContentSize().width;
    // While a long text is edited, it is its end that shows.
    const float left = isEditing() ? std::min(kPadding, size.width - kPadding - textWidth) : kPadding;
    label_->setPosition({left, size.height / 2});
    placeholder_->setPosition({kPadding, size.height / 2});
    placeholder_->setVisible(text_.empty());
    caret_->setContentSize({kCaretWidth, label_->fontSize()});
    caret_->setPosition({left + textWidth, size.height / 2});
    caret_->setVisible(isEditing());
}

bool EditBox::init(Size size, const std::string& backgroundPicture) {
    setContentSize(size);
    setBackgroundPicture(backgroundPicture, true);
    return true;
}

}  // namespace Tavin
