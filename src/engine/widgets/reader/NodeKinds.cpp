/*
 * Maps a kind's key to the function that builds that widget. A caller asks findNodeKind for the
 * maker and then hands it the NodeKeys to read from; nothing is kept between calls. The read
 * helpers hold the keys that several kinds share, so a panel, a text field and a scrolling view
 * take size, fill and picture in the same way. Where kinds differ, the maker passes its own
 * fallback or reads the extra keys itself.
 */
#include "engine/widgets/reader/NodeKinds.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/reader/NodeKeys.h"

namespace Tavin {
namespace {

// For a text field without a "size" key; unlike a panel, it does not take its parent's size.
constexpr Size kTextFieldSize{200, 40};

// Touches the size only when the key is present, so that the widget otherwise keeps the size it
// already has. It returns the concrete type, which lets makeLabel go on calling Text's own
// methods.
template <class T>
T* withGivenSize(T* node, NodeKeys& keys) {
    if (keys.has("size")) node->setContentSize(keys.size("size"));
    return node;
}

// Also serves text fields and both scrolling kinds, which pass as a Layout. They differ only in
// usualSize, the size used without a "size" key.
void readPanel(Layout* panel, NodeKeys& keys, Size usualSize) {
    panel->setContentSize(keys.size("size", usualSize));
    panel->setBackgroundColor(keys.color("fill", Colors::Clear), keys.number("radius"));
    panel->setBackgroundPicture(keys.text("picture"), keys.flag("slice"));
    // The fallback is the widget's present setting, so a kind keeps its own clipping default
    // unless the key says otherwise.
    panel->setClipping(keys.flag("clip", panel->isClipping()));
}

// A template, so the two widget types need only the same setter names and no common base with
// them.
template <class ImageOrButton>
void readFace(ImageOrButton* widget, NodeKeys& keys) {
    widget->setFill(keys.color("fill", Colors::Clear), keys.number("radius"));
    widget->setNineSlice(keys.flag("slice"));
}

void readFont(Text* label, NodeKeys& keys) {
    label->setFontName(keys.text("font"));
    label->setFontSize(keys.number("fontSize", TextLabel::kDefaultFontSize));
    label->setOutline(keys.color("outlineColor", Colors::Black), keys.integer("outline"));
}

void readScrolling(ScrollView* view, NodeKeys& keys) {
    using enum ScrollDirection;
    readPanel(view, keys, keys.parentSize());
    view->setDirection(keys.choice<ScrollDirection>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}}));
    view->setBounces(keys.flag("bounce"));
    // Inertia is on unless the key turns it off.
    view->setInertia(keys.flag("inertia", true));
}

Node* makeNode(NodeKeys& keys) {
    auto* node = Node::create();
    node->setContentSize(keys.size("size", keys.parentSize()));
    return node;
}

Node* makePanel(NodeKeys& keys) {
    auto* panel = Layout::create();
    readPanel(panel, keys, keys.parentSize());
    return panel;
}

Node* makeImage(NodeKeys& keys) {
    auto* image = ImageView::create(keys.text("picture"));
    readFace(image, keys);
    return withGivenSize(image, keys);
}

Node* makeButton(NodeKeys& keys) {
    auto* button = Button::create(keys.text("picture"), keys.text("highlighted"), keys.text("dimmed"));
    readFace(button, keys);
    button->setHighlightedFill(keys.color("highlightedFill", Colors::Clear));
    // The title answers to the same font and outline keys as a label, written straight to the
    // button's own title label.
    readFont(button->titleLabel(), keys);
    button->setTitle(keys.text("title"));
    button->setTitleColor(keys.color("titleColor", Colors::White));
    return withGivenSize(button, keys);
}

Node* makeLabel(NodeKeys& keys) {
    auto* label = withGivenSize(Text::create(), keys);
    readFont(label, keys);
    label->setAlignment(keys.choice<TextAlignment>(
        "align", {{"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}}));
    label->setVerticalAlignment(keys.choice<VerticalAlignment>("valign", {{"top", VerticalAlignment::Top},
                                                                          {"center", VerticalAlignment::Center},
                                                                          {"bottom", VerticalAlignment::Bottom}}));
    label->setText(keys.text("text"));
    return label;
}

// Only these two keys are read here: size, colour and outline play no part in this kind.
Node* makeBitmapLabel(NodeKeys& keys) {
    return BitmapText::create(keys.text("text"), keys.text("font"));
}

Node* makeAtlasLabel(NodeKeys& keys) {
    const std::string first = keys.text("first", "0");
    // The length is counted in bytes, so "10" is refused, and so is a single character that takes
    // several bytes in UTF-8.
    if (first.size() != 1) keys.refuse("first", "is not one character");
    return AtlasText::create(keys.text("text"), keys.text("picture"), keys.size("glyph"), first.front());
}

Node* makeTextField(NodeKeys& keys) {
    auto* field = TextField::create();
    readPanel(field, keys, kTextFieldSize);
    // Read once and given to both the typed text and the placeholder, so the two always match.
    const std::string font = keys.text("font");
    const float fontSize = keys.number("fontSize", TextLabel::kDefaultFontSize);
    field->setFont(font, fontSize);
    field->setPlaceholderFont(font, fontSize);
    field->setTextColor(keys.color("textColor", Colors::White));
    field->setPlaceholder(keys.text("placeholder"));
    field->setPassword(keys.flag("password"));
    field->setMaxLength(keys.integer("maxLength"));
    // The text goes in last, when password mode and the length limit are already set.
    field->setText(keys.text("text"));
    return field;
}

Node* makeScroll(NodeKeys& keys) {
    auto* view = ScrollView::create();
    readScrolling(view, keys);
    view->setInnerSize(keys.size("innerSize"));
    return view;
}

Node* makeList(NodeKeys& keys) {
    auto* list = ListView::create();
    readScrolling(list, keys);
    list->setItemMargin(keys.number("margin"));
    return list;
}

// A new kind needs a maker above and a row here. Keys must be unique, since the search stops at
// the first match.
constexpr std::pair<std::string_view, NodeMaker> kKinds[] = {
    {"node", makeNode},
    {"panel", makePanel},
    {"image", makeImage},
    {"button", makeButton},
    {"label", makeLabel},
    {"bitmapLabel", makeBitmapLabel},
    {"atlasLabel", makeAtlasLabel},
    {"textField", makeTextField},
    {"scroll", makeScroll},
    {"list", makeList},
};

}  // namespace

// The comparison is exact, case included: "textField" is found, "textfield" gives null.
NodeMaker findNodeKind(std::string_view key) {
    for (const auto& [kind, maker] : kKinds) {
        if (kind == key) return maker;
    }
    return nullptr;
}

}  // namespace Tavin
