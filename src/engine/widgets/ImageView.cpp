/*
 * Shows its picture or fill through a single Backdrop part, to which the calls are passed on. A
 * flag remembers whether the caller fixed a size, and so whether a new picture may resize the
 * view.
 */
#include "engine/widgets/ImageView.h"

#include "engine/widgets/Backdrop.h"

namespace Tavin {

ImageView::ImageView() : face_(makePart<Backdrop>()) {}

bool ImageView::init(const std::string& picture) {
    setPicture(picture);
    return true;
}

void ImageView::setPicture(const std::string& picture) {
    face_->setPicture(picture);
    if (!hasOwnSize_) resize(face_->pictureSize());
}

const std::string& ImageView::picture() const {
    return face_->picture();
}

void ImageView::setFill(Color color, float cornerRadius) {
    face_->setFill(color, cornerRadius);
}

void ImageView::setNineSlice(bool nineSlice) {
    face_->setSlicesPicture(nineSlice);
}

bool ImageView::isNineSlice() const {
    return face_->slicesPicture();
}

void ImageView::setContentSize(Size size) {
    hasOwnSize_ = true;
    resize(size);
}

void ImageView::usePictureSize() {
    hasOwnSize_ = false;
    resize(face_->pictureSize());
}

// Sets widget and part together and leaves hasOwnSize_ alone, so following a picture's size does
// not count as fixing one.
void ImageView::resize(Size size) {
    Widget::setContentSize(size);
    face_->setContentSize(size);
}

}  // namespace Tavin
