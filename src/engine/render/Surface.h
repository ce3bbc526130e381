#pragma once

#include <memory>

struct SDL_Surface;

namespace Tavin {

class Image;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// Pixels in the form that the picture and font libraries work on.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A view of the image's own pixels.
Surface surfaceOf(Image& image);

}  // namespace Tavin
