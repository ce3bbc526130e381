#pragma once

#include "engine/scene/NineSlice.h"

namespace Tavin {

/// The face of a widget: a picture, or while there is none a plain shape. It keeps the size that it is given.
class Backdrop : public Creatable<Backdrop, NineSlice> {
public:
    Backdrop() { Node::setAnchorPoint({0, 0}); }

    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& picture);
    /// Nothing without a picture.
    Size pictureSize() const { return pictureFrame_ ? pictureFrame_->size() : Size{}; }
    bool slicesPicture() const { return slicesPicture_; }
    void setSlicesPicture(bool slices);
    /// Tints the picture.
    void setShade(Color shade);

    Color fill() const { return fill_; }
    void setFill(Color color, float cornerRadius);

private:
    void refresh();

    std::string picture_;
    Retained<SpriteFrame> pictureFrame_;
    bool slicesPicture_ = false;
    Color shade_;
    Color fill_ = Colors::Clear;
    int cornerRadius_ = 0;
};

}  // namespace Tavin
