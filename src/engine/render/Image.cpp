#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

namespace Tavin {
namespace {

// The library would start each codec on first use, which is not safe from two threads.
void startCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::clamp(width, 0, kLongestSide)),
      height_(std::clamp(height, 0, kLongestSide)),
      bytes_(static_cast<std::size_t>(bytesPerRow()) * height_) {
    if (fill == Colors::Clear || empty()) return;
    const Surface surface = surfaceOf(*this);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || !std::in_range<int>(bytes.size())) return std::nullopt;
    startCodecs();
    const Surface decoded{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)};
    if (!decoded || std::max(decoded->w, decoded->h) > kLongestSide) return std::nullopt;

    Image image{decoded->w, decoded->h};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = Files::read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) logLine("[Error][Image::load] %s picture \"%s\"", bytes ? "Damaged" : "Missing", path);
    return image;
}

std::optional<std::size_t> Image::offsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    return y * bytesPerRow() + x * kBytesPerPixel;
}

Color Image::pixel(int x, int y) const {
    const auto offset = offsetOf(x, y);
    if (!offset) return Colors::Clear;
    const std::uint8_t* channels = bytes() + *offset;
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Image::setPixel(int x, int y, Color color) {
    static_assert(sizeof color == kBytesPerPixel);
    if (const auto offset = offsetOf(x, y)) std::memcpy(bytes() + *offset, &color, sizeof color);
}

void Image::flipVertically() {
    if (empty()) return;
    const std::size_t row = bytesPerRow();
    std::vector<std::uint8_t> flipped(bytes_.size());
    for (int y = 0; y < height_; ++y) std::memcpy(&flipped[(height_ - 1 - y) * row], &bytes_[y * row], row);
    bytes_ = std::move(flipped);
}

void Image::premultiply() {
    if (std::exchange(isPremultiplied_, true) || empty()) return;
    // The one format that the library takes. Its alpha lies where ours does, and the colours' order does not matter.
    constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
    static_assert(kFormat == SDL_PIXELFORMAT_BGRA32);
    SDL_PremultiplyAlpha(width_, height_, kFormat, bytes(), bytesPerRow(), kFormat, bytes(), bytesPerRow());
}

bool Image::savePng(const std::string& path) const {
    startCodecs();
    Image copy = *this;
    const bool isSaved = !empty() && IMG_SavePNG(surfaceOf(copy).get(), path.c_str()) == 0;
    if (!isSaved) logLine("[Error][Image::savePng] Cannot write \"%s\"", path);
    return isSaved;
}

}  // namespace Tavin
