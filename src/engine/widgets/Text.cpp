#include "engine/widgets/Text.h"

#include "engine/scene/labels/AtlasLabel.h"
#include "engine/scene/labels/BitmapLabel.h"

namespace Tavin {

// A screen puts a bare one in the place of a text that its layout lacks, and that one has no label to show.
const std::string& TextWidget::text() const {
    static const std::string kNone;
    return label_ ? label_->text() : kNone;
}

void TextWidget::setText(std::string text) {
    if (!label_) return;
    label_->setText(std::move(text));
    fitLabel();
}

Text::Text() : label_(makeLabel<TextLabel>()) {}

bool Text::init(std::string text, std::string fontName, float fontSize) {
    setFontName(std::move(fontName));
    setFontSize(fontSize);
    setText(std::move(text));
    return true;
}

void Text::setFontName(std::string name) {
    label_->setFontName(std::move(name));
    fitLabel();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    fitLabel();
}

void Text::setOutline(Color color, int width) {
    label_->setOutline(color, width);
    fitLabel();
}

void Text::setContentSize(Size size) {
    label_->setDimensions(size);
    fitLabel();
}

BitmapText::BitmapText() : label_(makeLabel<BitmapLabel>()) {}

bool BitmapText::init(std::string text, const std::string& fontFile) {
    setFontFile(fontFile);
    setText(std::move(text));
    return true;
}

void BitmapText::setFontFile(const std::string& fontFile) {
    label_->setFontFile(fontFile);
    fitLabel();
}

AtlasText::AtlasText() : label_(makeLabel<AtlasLabel>()) {}

bool AtlasText::init(std::string text, const std::string& imageFile, Size glyphSize, char firstCharacter) {
    setAtlas(imageFile, glyphSize, firstCharacter);
    setText(std::move(text));
    return true;
}

void AtlasText::setAtlas(const std::string& imageFile, Size glyphSize, char firstCharacter) {
    label_->setAtlas(imageFile, glyphSize, firstCharacter);
    fitLabel();
}

}  // namespace Tavin
