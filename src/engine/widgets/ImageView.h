#pragma once

#include "engine/widgets/Widget.h"

namespace Tavin {

class Backdrop;

/// Shows a picture. It takes the size of each picture until it is given a size, to which pictures are then stretched.
class ImageView : public Creatable<ImageView, Widget> {
public:
    ImageView();

    using Widget::init;
    /// A missing picture is logged and leaves the view empty.
    bool init(const std::string& picture);

    /// The name of a cached sprite frame, or else a file. An empty name shows nothing.
    void setPicture(const std::string& picture);
    const std::string& picture() const;
    /// A plain shape, shown while there is no picture.
    void setFill(Color color, float cornerRadius = 0);

    /// Stretches only the middle third of the picture each way.
    void setNineSlice(bool nineSlice);
    bool isNineSlice() const;

    void setContentSize(Size size) override;
    /// Goes back to taking the size of the picture.
    void usePictureSize();

private:
    void resize(Size size);

    Backdrop* face_;
    bool hasOwnSize_ = false;
};

}  // namespace Tavin
