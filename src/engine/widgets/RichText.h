#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace Tavin {

/// How a run of rich text looks.
struct TextStyle {
    std::string fontName;
    float fontSize = 20;
    Color color;
    Color outlineColor = Colors::Black;
    int outlineWidth = 0;
};

/// Runs of text, pictures and other nodes that flow into rows of one width, standing on the bottom of their row.
/// It grows to the height of its rows, and is anchored at its lower left corner.
class RichText : public Creatable<RichText, Widget> {
public:
    RichText() { Node::setAnchorPoint({0, 0}); }

    using Widget::init;
    /// With a width of 0 only a newline begins a row.
    bool init(float width);

    void addText(const std::string& text, const TextStyle& style);
    /// Named as for an `ImageView`.
    void addPicture(const std::string& picture);
    /// Takes the room of its bounding box, and is never broken.
    void addNode(Node* node);
    void clear();

    /// All runs, without their styles.
    const std::string& text() const { return text_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// The widest row by the height of all.
    Size realSize() const;

    void doLayout() override;

private:
    struct Row {
        RetainedVector<Node> pieces;
        Size size;
    };

    void addLine(std::string_view line, const TextStyle& style);
    void append(Node* piece);
    Row& lastRow();

    float width_ = 0;
    std::vector<Row> rows_;
    std::string text_;
};

}  // namespace Tavin
