/*
 * Breaks text into label runs and lines them up with other nodes in rows. addText splits at
 * newlines, addLine cuts what is left to the room in the row, and append adds each piece as a part
 * and enlarges its row. Public changes end in doLayout, which sets the widget's size and moves the
 * pieces into place from the recorded row sizes.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/scene/labels/TextLabel.h"
#include "engine/widgets/ImageView.h"

namespace Tavin {
namespace {

TextLabel* makeRun(std::string_view text, const TextStyle& style) {
    auto* label = TextLabel::create(std::string{text}, style.fontName, style.fontSize);
    label->setTextColor(style.color);
    label->setOutline(style.outlineColor, style.outlineWidth);
    return label;
}

}  // namespace

bool RichText::init(float width) {
    width_ = width;
    doLayout();
    return true;
}

void RichText::addText(const std::string& text, const TextStyle& style) {
    text_ += text;
    std::string_view rest = text;
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        addLine(rest.substr(0, end), style);
        // An empty line has no piece to give it height, so it takes the font's: "a\n\nb" makes
        // three rows, the middle one blank. A newline at the very end leaves a last row of height
        // 0.
        if (lastRow().pieces.empty()) {
            lastRow().size.height = static_cast<float>(Font::get(style.fontName, style.fontSize).lineHeight());
        }
        rows_.emplace_back();
        rest.remove_prefix(end + 1);
    }
    addLine(rest, style);
    doLayout();
}

void RichText::addLine(std::string_view line, const TextStyle& style) {
    const Font& font = Font::get(style.fontName, style.fontSize);
    while (!line.empty()) {
        // The outline takes its width on both sides of the run. At least 1 remains, so the font is
        // never asked to fit text into nothing.
        const float room = std::max(1.F, width_ - lastRow().size.width - 2 * static_cast<float>(style.outlineWidth));
        // Zero means that nothing fits beside the pieces already in the row; the line is then
        // tried again on a new row. There at least one byte is taken, so the loop ends.
        std::size_t length = width_ > 0 ? font.fittingLength(line, room) : line.size();
        // What does not fit on a row of its own is cut.
        if (length == 0 && lastRow().pieces.empty()) length = std::max<std::size_t>(1, font.wrap(line, room)[0].size());
        if (length > 0) append(makeRun(line.substr(0, length), style));
        line.remove_prefix(length);
        if (!line.empty()) rows_.emplace_back();
    }
}

void RichText::addPicture(const std::string& picture) {
    addNode(ImageView::create(picture));
}

void RichText::addNode(Node* node) {
    if (!node) return;
    // With a width of 300, a row of 250 and a node of 80, the node starts a new row. On an empty
    // row it stays, however wide, since another row would give no more room.
    const bool overflows = width_ > 0 && lastRow().size.width + node->boundingBox().size.width > width_;
    if (overflows && !lastRow().pieces.empty()) rows_.emplace_back();
    append(node);
    doLayout();
}

void RichText::append(Node* piece) {
    addPart(piece);
    const Size size = piece->boundingBox().size;
    Row& row = lastRow();
    row.pieces.emplace_back(piece);
    row.size = {row.size.width + size.width, std::max(row.size.height, size.height)};
}

// Makes the first row on demand, so untouched text counts none. The reference is valid only until
// another row is added.
RichText::Row& RichText::lastRow() {
    return rows_.empty() ? rows_.emplace_back() : rows_.back();
}

void RichText::clear() {
    // The rows are moved out first: rows_ is empty while the parts go, and the local rows keep the
    // pieces retained until the loop is done.
    for (const Row& row : std::exchange(rows_, {})) {
        for (Node* piece : row.pieces) removePart(piece);
    }
    text_.clear();
    doLayout();
}

Size RichText::realSize() const {
    Size size;
    for (const Row& row : rows_) size = {std::max(size.width, row.size.width), size.height + row.size.height};
    return size;
}

void RichText::doLayout() {
    const Size size = realSize();
    setContentSize({width_ > 0 ? width_ : size.width, size.height});
    // The pen starts at the top and drops by each row's height to that row's bottom: rows of 30
    // and 20 stand at 20 and 0.
    Vec2 pen{0, size.height};
    for (const Row& row : rows_) {
        pen = {0, pen.y - row.size.height};
        for (Node* piece : row.pieces) {
            const Rect box = piece->boundingBox();
            // Moves by the difference between the pen and the box's corner, so a piece's anchor
            // and scale need no special care.
            piece->moveBy(pen - box.origin);
            pen.x += box.size.width;
        }
    }
}

}  // namespace Tavin
