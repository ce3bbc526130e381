#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/labels/Label.h"

namespace Tavin {

class Font;

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// A text in a TrueType font. The node's colour tints the letters and their outline alike.
class TextLabel : public Creatable<TextLabel, Label> {
public:
    static constexpr float kDefaultFontSize = 20;

    bool init() override { return true; }
    bool init(std::string text, std::string fontName, float fontSize);

    /// A font file. The default font stands in for any other name, and for a font that lacks a glyph of the text.
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name) { change(fontName_, std::move(name)); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { change(fontSize_, size); }
    /// Of the letters without their outline.
    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { change(textColor_, color); }

    /// A width of 0 is none. The outline adds to the label's size on every side.
    void setOutline(Color color, int width);
    Color outlineColor() const { return outlineColor_; }
    int outlineWidth() const { return outlineWidth_; }

    /// The text wraps at the width and is cut off at the height; a side of 0 follows the text.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size size) { change(dimensions_, size); }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { change(alignment_, alignment); }
    void setVerticalAlignment(VerticalAlignment alignment) { change(verticalAlignment_, alignment); }

    int lineCount() const { return static_cast<int>(rows_.size()); }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Row {
        std::string_view text;
        int width = 0;
    };

    float textHeight() const;
    Image paint() const;
    void paintRows(Image& image, Color color, int outline) const;

    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color textColor_;
    Color outlineColor_ = Colors::Black;
    int outlineWidth_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;

    const Font* font_ = nullptr;
    std::vector<Row> rows_;
    Size laidOutSize_;
    /// Painted when it is first drawn.
    Retained<Texture> texture_;
};

}  // namespace Tavin
