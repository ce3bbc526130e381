/*
 * Lends an image's bytes to SDL without a copy: freeing the surface leaves them, and the image
 * must outlive it with its storage unmoved.
 */
#include "engine/render/Surface.h"

#include <SDL_surface.h>

#include "engine/render/Image.h"

namespace Tavin {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface surfaceOf(Image& image) {
    constexpr int kDepth = 32;
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(image.bytes(), image.width(), image.height(), kDepth,
                                                      image.bytesPerRow(), SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace Tavin
