/*
 * Holds pixels until a context needs them. `bind` compares context ids and, for a new one, makes a
 * name and uploads; with a file, the pixels are then dropped and read again after a loss.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace Tavin {

Texture::~Texture() {
    const Device* device = Renderer::getInstance()->device();
    // In another context the same name may belong to another texture.
    if (device && device->contextId() == contextId_) glDeleteTextures(1, &name_);
}

bool Texture::init(Image image, std::string file) {
    size_ = image.size();
    pixels_ = std::move(image);
    file_ = std::move(file);
    return !pixels_.empty();
}

Quad Texture::quad(const Rect& area, const Rect& pixels) const {
    // In a 200 by 100 picture, a 100 by 50 rectangle at (50, 0) spans (0.25, 0) to (0.75, 0.5).
    return {area, pixels.origin / size_.extent(), (pixels.origin + pixels.size.extent()) / size_.extent()};
}

unsigned Texture::bind(unsigned contextId) {
    const bool isNewHere = std::exchange(contextId_, contextId) != contextId;
    if (isNewHere) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (isNewHere) upload();
    return name_;
}

void Texture::upload() {
    // If the file cannot be loaded, a 1 by 1 image stands in; `size_`, and so the quads, stay as
    // they were.
    if (pixels_.empty()) pixels_ = Image::load(file_).value_or(Image{1, 1});
    pixels_.premultiply();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width(), pixels_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.bytes());
    if (!file_.empty()) pixels_ = {};
}

}  // namespace Tavin
