#pragma once

#include "engine/scene/labels/TextLabel.h"
#include "engine/widgets/Widget.h"

namespace Tavin {

class AtlasLabel;
class BitmapLabel;

/// A widget that shows a text in any kind of font, and takes its size.
class TextWidget : public Widget {
public:
    const std::string& text() const;
    void setText(std::string text);

protected:
    /// Called once, by the constructor of the kind.
    template <class T>
    T* makeLabel() {
        T* label = makePart<T>();
        label->setAnchorPoint({0, 0});
        label_ = label;
        return label;
    }
    void fitLabel() {
        if (label_) Widget::setContentSize(label_->getContentSize());
    }

private:
    Label* label_ = nullptr;
};

/// A text in a TrueType font. The letters are white, so `setColor` gives them their colour.
class Text : public Creatable<Text, TextWidget> {
public:
    Text();

    using Widget::init;
    bool init(std::string text, std::string fontName, float fontSize);

    const std::string& fontName() const { return label_->fontName(); }
    void setFontName(std::string name);
    float fontSize() const { return label_->fontSize(); }
    void setFontSize(float size);
    /// Unlike `setColor`, it leaves the outline and the children alone.
    Color textColor() const { return label_->textColor(); }
    void setTextColor(Color color) { label_->setTextColor(color); }
    Color outlineColor() const { return label_->outlineColor(); }
    int outlineWidth() const { return label_->outlineWidth(); }
    void setOutline(Color color, int width);
    void setAlignment(TextAlignment alignment) { label_->setAlignment(alignment); }
    void setVerticalAlignment(VerticalAlignment alignment) { label_->setVerticalAlignment(alignment); }

    /// The text wraps at the width and is cut off at the height; a side of 0 follows the text.
    void setContentSize(Size size) override;

private:
    TextLabel* label_;
};

/// A text in a bitmap font.
class BitmapText : public Creatable<BitmapText, TextWidget> {
public:
    BitmapText();

    using Widget::init;
    /// A font that does not load is logged and leaves the widget empty.
    bool init(std::string text, const std::string& fontFile);

    void setFontFile(const std::string& fontFile);

private:
    BitmapLabel* label_;
};

/// A text in the glyphs of an atlas, such as a row of stars.
class AtlasText : public Creatable<AtlasText, TextWidget> {
public:
    AtlasText();

    using Widget::init;
    /// An atlas that does not load is logged and leaves the widget empty.
    bool init(std::string text, const std::string& imageFile, Size glyphSize, char firstCharacter);

    void setAtlas(const std::string& imageFile, Size glyphSize, char firstCharacter);

private:
    AtlasLabel* label_;
};

}  // namespace Tavin
