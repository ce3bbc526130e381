#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/base/Unicode.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Text.h"

namespace Tavin {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr char kMask = '*';
constexpr Vec2 kMiddleLeft{0, 0.5F};

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

int characterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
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
    while (!typed.empty() && (maxLength_ <= 0 || characterCount(text_) < maxLength_)) {
        const char32_t character = takeCharacter(typed);
        if (!isControl(character)) appendCharacter(text_, character);
    }
    if (text_.size() != sizeBefore) announce(EditEvent::Changed);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    std::size_t lastLength = 0;
    for (std::string_view rest = text_; !rest.empty(); takeCharacter(rest)) lastLength = rest.size();
    text_.resize(text_.size() - lastLength);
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
