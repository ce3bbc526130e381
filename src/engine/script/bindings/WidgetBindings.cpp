/*
 * Registers the widgets with the script module: panels, pictures, buttons, texts, input fields,
 * scrolling views and the layout reader. Classes are added from the base down, so a derived widget
 * lists only what it adds, and `bindWidgets` keeps that order between the binders. Enumerations
 * used by a widget's handlers or setters are registered in the same binder as the widget.
 * `TextStyle` is no class for scripts but crosses over as a table, by the conversion defined
 * first.
 */
#include "engine/script/Module.h"
#include "engine/script/bindings/EngineBindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace Tavin::Script {

// Lets a script write a text style as a table with these keys. It stands outside the unnamed
// namespace because a specialization must be declared in a namespace that encloses its template.
// It also has to come before its first use, which is `RichText::addText` below.
template <>
struct Convert<TextStyle> : AsTable<TextStyle> {
    // Names each field once, together with a reference to it. As `style` is deduced, the same list
    // fits a constant style that is read and a changeable one that is filled. A field added to
    // `TextStyle` needs a line here before scripts can use it.
    static void fields(auto& style, auto field) {
        field("fontName", style.fontName);
        field("fontSize", style.fontSize);
        field("color", style.color);
        field("outlineColor", style.outlineColor);
        field("outlineWidth", style.outlineWidth);
    }
};

namespace {

using String = const std::string&;

// The `using enum` is kept inside the function, because `EditEvent` in `bindTextFields` also has a
// `Began` and an `Ended`, and the names would clash in a shared scope.
void bindWidget(Module& tv) {
    using enum TouchPhase;
    tv.enumeration("TouchPhase", {{"Began", Began}, {"Moved", Moved}, {"Ended", Ended}, {"Cancelled", Cancelled}});

    // A pointer to a virtual method still calls the override. `setBright` and `setHighlighted`
    // bound here therefore run the versions of `Button` when the widget is a button, and need no
    // second entry there. `addTouchEventListener` without a listener passes null.
    tv.add<Widget, Node>("Widget")
        .creatable()
        .method("isTouchEnabled", &Widget::isTouchEnabled)
        .method("setTouchEnabled", &Widget::setTouchEnabled)
        .method("addTouchEventListener", &Widget::addTouchEventListener, nullptr)
        .method("onTap", &Widget::onTap)
        .method("setSwallowsTouches", &Widget::setSwallowsTouches)
        .method("touchStart", &Widget::touchStart)
        .method("touchPoint", &Widget::touchPoint)
        .method("touchTravel", &Widget::touchTravel)
        .method("hitTest", &Widget::hitTest)
        .method("isEnabled", &Widget::isEnabled)
        .method("setEnabled", &Widget::setEnabled)
        .method("isBright", &Widget::isBright)
        .method("setBright", &Widget::setBright)
        .method("isHighlighted", &Widget::isHighlighted)
        .method("setHighlighted", &Widget::setHighlighted)
        .method("isSelected", &Widget::isSelected)
        .method("setSelected", &Widget::setSelected)
        .method("isClipping", &Widget::isClipping)
        .method("doLayout", &Widget::doLayout);
}

// Binds the widgets that are made of a plain shape or a picture. The values after method pointers
// and in `creatable` fill in arguments from the right when a script leaves them out.
void bindPanelsAndPictures(Module& tv) {
    tv.add<Layout, Widget>("Layout")
        .creatable()
        .method("backgroundColor", &Layout::backgroundColor)
        .method("setBackgroundColor", &Layout::setBackgroundColor, 0)
        .method("setBackgroundPicture", &Layout::setBackgroundPicture, false)
        .method("setClipping", &Layout::setClipping);

    // Adds nothing to `Layout` but its own way of creation: a script may pass a colour, and
    // without one it gets `Colors::Clear`.
    tv.add<TouchShield, Layout>("TouchShield").creatable<Color>(Colors::Clear);

    tv.add<ImageView, Widget>("ImageView")
        .creatable<String>("")
        .method("picture", &ImageView::picture)
        .method("setPicture", &ImageView::setPicture)
        .method("setFill", &ImageView::setFill, 0)
        .method("isNineSlice", &ImageView::isNineSlice)
        .method("setNineSlice", &ImageView::setNineSlice)
        .method("usePictureSize", &ImageView::usePictureSize);

    // Up to three pictures can be given, in the order normal, highlighted, dimmed. The native
    // `init` demands the first, while here it may be left out as well. The 0 of `setFill` repeats
    // the default `cornerRadius` in `Button.h`, which is lost when the method is bound by pointer,
    // so the two have to be changed together.
    tv.add<Button, Widget>("Button")
        .creatable<String, String, String>("", "", "")
        .method("picture", &Button::picture)
        .method("setNormalPicture", &Button::setNormalPicture)
        .method("setHighlightedPicture", &Button::setHighlightedPicture)
        .method("setDimmedPicture", &Button::setDimmedPicture)
        .method("setNineSlice", &Button::setNineSlice)
        .method("setFill", &Button::setFill, 0)
        .method("setHighlightedFill", &Button::setHighlightedFill)
        .method("titleLabel", &Button::titleLabel)
        .method("title", &Button::title)
        .method("setTitle", &Button::setTitle)
        .method("titleColor", &Button::titleColor)
        .method("setTitleColor", &Button::setTitleColor);
}

void bindTexts(Module& tv) {
    // Has no `creatable`, as it only holds what `Text`, `BitmapText` and `AtlasText` have in
    // common.
    tv.add<TextWidget, Widget>("TextWidget").method("text", &TextWidget::text).method("setText", &TextWidget::setText);

    // The default size is taken from `TextLabel`, so a text made by a script without a size
    // follows the native constant when that changes.
    tv.add<Text, TextWidget>("Text")
        .creatable<String, String, float>("", "", TextLabel::kDefaultFontSize)
        .method("fontName", &Text::fontName)
        .method("setFontName", &Text::setFontName)
        .method("fontSize", &Text::fontSize)
        .method("setFontSize", &Text::setFontSize)
        .method("textColor", &Text::textColor)
        .method("setTextColor", &Text::setTextColor)
        .method("setOutline", &Text::setOutline)
        .method("setAlignment", &Text::setAlignment)
        .method("setVerticalAlignment", &Text::setVerticalAlignment);

    // Without defaults in `creatable`, so a script has to give both strings.
    tv.add<BitmapText, TextWidget>("BitmapText")
        .creatable<String, String>()
        .method("setFontFile", &BitmapText::setFontFile);

    // `create` is written out by hand because the native one wants a single character, which a
    // script can pass only as a string.
    tv.add<AtlasText, TextWidget>("AtlasText")
        .function("create", [](String text, String imageFile, Size glyphSize, String firstCharacter) {
            // Just the first byte is used: "0" and "09" both pass on '0'. For an empty string the
            // index 0 yields a null character.
            return AtlasText::create(text, imageFile, glyphSize, firstCharacter[0]);
        });

    // The width-like number for creation has no default and must be given. `addText` without a
    // style uses a default `TextStyle`; a style given as a table goes through the conversion at
    // the top.
    tv.add<RichText, Widget>("RichText")
        .creatable<float>()
        .method("addText", &RichText::addText, TextStyle{})
        .method("addPicture", &RichText::addPicture)
        .method("addNode", &RichText::addNode)
        .method("clear", &RichText::clear)
        .method("text", &RichText::text)
        .method("rowCount", &RichText::rowCount)
        .method("realSize", &RichText::realSize);
}

// Both enumerations can be opened in one scope, since they have no enumerator in common. One that
// repeats a name of the other would make that name ambiguous here.
void bindTextFields(Module& tv) {
    using enum EditEvent;
    using enum ReturnKey;
    tv.enumeration("EditEvent", {{"Began", Began}, {"Changed", Changed}, {"Ended", Ended}, {"Returned", Returned}});
    tv.enumeration("ReturnKey", {{"Default", Default}, {"Done", Done}, {"Send", Send}, {"Search", Search}});

    // As a `Layout`, the field takes its background and clipping from there. `setEditHandler`
    // without a handler passes null.
    tv.add<TextField, Layout>("TextField")
        .creatable()
        .method("text", &TextField::text)
        .method("setText", &TextField::setText)
        .method("isPassword", &TextField::isPassword)
        .method("setPassword", &TextField::setPassword)
        .method("setMaxLength", &TextField::setMaxLength)
        .method("setFont", &TextField::setFont)
        .method("setTextColor", &TextField::setTextColor)
        .method("setPlaceholder", &TextField::setPlaceholder)
        .method("setPlaceholderFont", &TextField::setPlaceholderFont)
        .method("setReturnKey", &TextField::setReturnKey)
        .method("setEditHandler", &TextField::setEditHandler, nullptr)
        .method("isEditing", &TextField::isEditing);

    // One default for two parameters belongs to the last, so the size is required and the string
    // may be left out. All else comes from `TextField`.
    tv.add<EditBox, TextField>("EditBox").creatable<Size, String>("");
}

// Opens both enumerations locally, which keeps short names such as `Both` and `Scrolling` out of
// the other binders.
void bindScrollView(Module& tv) {
    using enum ScrollDirection;
    using enum ScrollEvent;
    tv.enumeration("ScrollDirection", {{"Vertical", Vertical}, {"Horizontal", Horizontal}, {"Both", Both}});
    tv.enumeration("ScrollEvent", {{"ReachedTop", ReachedTop},
                                   {"ReachedBottom", ReachedBottom},
                                   {"ReachedLeft", ReachedLeft},
                                   {"ReachedRight", ReachedRight},
                                   {"Scrolling", Scrolling},
                                   {"BounceTop", BounceTop},
                                   {"BounceBottom", BounceBottom},
                                   {"BounceLeft", BounceLeft},
                                   {"BounceRight", BounceRight}});

    // The four scrolling methods end in two optional arguments. A script that leaves out both
    // passes 0 and true; one that gives a single extra value replaces the 0 and keeps the true.
    tv.add<ScrollView, Layout>("ScrollView")
        .creatable()
        .method("direction", &ScrollView::direction)
        .method("setDirection", &ScrollView::setDirection)
        .method("setBounces", &ScrollView::setBounces)
        .method("setInertia", &ScrollView::setInertia)
        .method("setScrollHandler", &ScrollView::setScrollHandler, nullptr)
        .method("innerContainer", &ScrollView::innerContainer)
        .method("innerSize", &ScrollView::innerSize)
        .method("setInnerSize", &ScrollView::setInnerSize)
        .method("scrollOffset", &ScrollView::scrollOffset)
        .method("scrollTo", &ScrollView::scrollTo, 0, true)
        .method("scrollToPercentVertical", &ScrollView::scrollToPercentVertical, 0, true)
        .method("scrollToPercentHorizontal", &ScrollView::scrollToPercentHorizontal, 0, true)
        .method("scrollToTop", &ScrollView::scrollToTop, 0, true);
}

/// Indices count from 0, as in native code.
void bindListView(Module& tv) {
    // Scrolling, direction and the scroll handler come from `ScrollView`. With three items the
    // valid indices are 0 to 2, unlike Lua's own sequences, which count from 1, so a loop in a
    // script has to end at `itemCount() - 1`.
    tv.add<ListView, ScrollView>("ListView")
        .creatable()
        .method("items", &ListView::items)
        .method("itemCount", &ListView::itemCount)
        .method("itemAt", &ListView::itemAt)
        .method("indexOf", &ListView::indexOf)
        .method("selectedIndex", &ListView::selectedIndex)
        .method("addItem", &ListView::addItem)
        .method("insertItem", &ListView::insertItem)
        .method("removeItem", &ListView::removeItem)
        .method("removeAllItems", &ListView::removeAllItems)
        .method("setItemMargin", &ListView::setItemMargin);
}

}  // namespace

// `bindPanelsAndPictures` has to stay before `bindTextFields` and `bindScrollView`, which derive
// from its `Layout`, and `bindListView` follows the `ScrollView` that it extends.
void bindWidgets(Module& tv) {
    bindWidget(tv);
    bindPanelsAndPictures(tv);
    bindTexts(tv);
    bindTextFields(tv);
    bindScrollView(tv);
    bindListView(tv);
    // The two readers become plain functions of the module, with no class for scripts to create
    // first.
    tv.function("readLayout", &LayoutReader::readLayout);
    tv.function("readScene", &LayoutReader::readScene);
}

}  // namespace Tavin::Script
