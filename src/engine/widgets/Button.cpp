/*
 * Runs a button by turning its state into a picture, a shade and a fill for its `Backdrop`.
 * Setters that touch the look store their value and call `showState`, which picks anew from the
 * stored values. Dimmed goes before highlighted throughout. Size takes a separate path through
 * `resize`, which keeps face and title in step with the widget.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Backdrop.h"
#include "engine/widgets/Text.h"

namespace Tavin {
namespace {

constexpr Color kHighlightedShade{205, 205, 205};
constexpr Color kDimmedShade{120, 120, 120};
constexpr float kHighlightShare = 0.3F;
constexpr float kDimShare = 0.75F;

/// Keeps the opacity.
Color movedToward(Color color, Color goal, float share) {
    // Moving 200 toward 120 with share 0.75 gives 200 - 60 = 140.
    const auto mix = [share](float from, float to) { return static_cast<std::uint8_t>(from + (to - from) * share); };
    return {mix(color.r, goal.r), mix(color.g, goal.g), mix(color.b, goal.b), color.a};
}

}  // namespace

Button::Button() : face_(makePart<Backdrop>()), title_(makePart<Text>()) {
    Widget::setTouchEnabled(true);
}

bool Button::init(const std::string& normal, const std::string& highlighted, const std::string& dimmed) {
    // Stored before `setNormalPicture`, whose `showState` already reads them.
    highlightedPicture_ = highlighted;
    dimmedPicture_ = dimmed;
    setNormalPicture(normal);
    return true;
}

void Button::setNormalPicture(const std::string& picture) {
    normalPicture_ = picture;
    // The face takes the normal picture for a moment so that its size can be measured, even if the
    // button is dimmed or highlighted. `showState` then brings back the picture of the state.
    if (!hasOwnSize_) {
        face_->setPicture(normalPicture_);
        resize(face_->pictureSize());
    }
    showState();
}

void Button::setHighlightedPicture(const std::string& picture) {
    highlightedPicture_ = picture;
    showState();
}

void Button::setDimmedPicture(const std::string& picture) {
    dimmedPicture_ = picture;
    showState();
}

const std::string& Button::picture() const {
    return face_->picture();
}

void Button::setNineSlice(bool nineSlice) {
    face_->setSlicesPicture(nineSlice);
}

void Button::setFill(Color color, float cornerRadius) {
    fill_ = color;
    cornerRadius_ = cornerRadius;
    showState();
}

void Button::setHighlightedFill(Color color) {
    highlightedFill_ = color;
    showState();
}

const std::string& Button::title() const {
    return title_->text();
}

void Button::setTitle(const std::string& title) {
    title_->setText(title);
}

Color Button::titleColor() const {
    return title_->color();
}

void Button::setTitleColor(Color color) {
    title_->setColor(color);
}

void Button::setBright(bool bright) {
    Widget::setBright(bright);
    showState();
}

void Button::setHighlighted(bool highlighted) {
    Widget::setHighlighted(highlighted);
    showState();
}

void Button::setContentSize(Size size) {
    // Nothing clears this again, so later normal pictures no longer change the size. `resize`
    // calls the `Widget` version to avoid setting it.
    hasOwnSize_ = true;
    resize(size);
}

void Button::resize(Size size) {
    Widget::setContentSize(size);
    face_->setContentSize(size);
    title_->setPosition(size.center());
}

void Button::showState() {
    const std::string& picture = pictureOfState();
    const Color shade = !isBright() ? kDimmedShade : isHighlighted() ? kHighlightedShade : Colors::White;
    // A state with a picture of its own is shown unshaded; the shade only marks a state that
    // borrows the normal picture.
    face_->setPicture(picture.empty() ? normalPicture_ : picture);
    face_->setShade(picture.empty() ? shade : Colors::White);
    face_->setFill(fillOfState(), cornerRadius_);
}

const std::string& Button::pictureOfState() const {
    if (!isBright()) return dimmedPicture_;
    return isHighlighted() ? highlightedPicture_ : normalPicture_;
}

Color Button::fillOfState() const {
    if (!isBright()) return movedToward(fill_, kDimmedShade, kDimShare);
    if (!isHighlighted()) return fill_;
    // An alpha of 0 means that no highlighted fill was set. The fill is then moved 30 percent
    // toward white, and a clear fill stays clear, as the opacity is kept.
    return highlightedFill_.a > 0 ? highlightedFill_ : movedToward(fill_, Colors::White, kHighlightShare);
}

}  // namespace Tavin
