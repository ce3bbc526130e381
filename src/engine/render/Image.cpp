#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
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

/// The two formats that pictures come in, and what a file claims before its pixels are known: its sides and, of a JPEG,
/// the scans that the library will decode.
struct Header {
    enum class Format { Png, Jpeg } format;
    std::uint32_t width;
    std::uint32_t height;
    std::size_t scans = 0;

    bool fits() const {
        return width > 0 && height > 0 && std::max(width, height) <= std::uint32_t{Image::kLongestSide} &&
               scans <= std::size_t{Image::kMostScans};
    }
};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The signature, then the header chunk, which must come first: length, name, width, height.
std::optional<Header> pngHeaderOf(std::string_view bytes) {
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (!bytes.starts_with(kSignature) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Header{Header::Format::Png, bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

// A restart or temporary marker, which has no segment.
bool standsAlone(unsigned marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// The markers other than a scan's whose segments the library knows.
bool hasLength(unsigned marker) {
    return (marker >= 0xc0 && marker <= 0xcf) || (marker >= 0xdb && marker <= 0xdd) ||
           (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
}

// The scans from `at`, past the frame header, to the end of the image or of the file, counted wherever the library
// will find one. From the frame on it looks for every marker alike, between segments as among a scan's coded data: it
// skips to a fill and takes fills followed by a zero for data, so that coded data and stray bytes are passed over
// together, and a restart marker among them stands alone like the others. It reads each segment by its length or
// refuses it. A marker that it does not know is refused here: the library refuses it too, except where a restart is
// due, where it passes over it to the next marker, behind which a scan may lie.
std::optional<std::size_t> jpegScansFrom(std::string_view bytes, std::size_t at) {
    constexpr char kFill = '\xff';
    constexpr unsigned kStuffed = 0x00;
    constexpr unsigned kEndOfImage = 0xd9;
    constexpr unsigned kScan = 0xda;
    std::size_t scans = 0;
    while (at < bytes.size()) {
        const std::size_t markerAt = bytes.find_first_not_of(kFill, bytes.find(kFill, at));
        if (markerAt == std::string_view::npos) break;
        const unsigned marker = static_cast<unsigned char>(bytes[markerAt]);
        at = markerAt + 1;
        if (marker == kStuffed || standsAlone(marker)) continue;
        if (marker == kEndOfImage) break;  // the library reads nothing after it
        if (marker == kScan) {
            ++scans;
        } else if (!hasLength(marker)) {
            return std::nullopt;
        }
        if (at + 2 > bytes.size()) break;  // cut off, where the library reads an end of image in place of the rest
        const std::size_t length = bigEndian(bytes.substr(at, 2));
        if (length < 2) return std::nullopt;
        at += length;
    }
    return scans;
}

// The markers after the start of image, up to the first frame header, which holds precision, height and width; then
// the scans after it. Read as the library reads them: a restart or temporary marker stands alone, and the others that
// it knows carry the length of their segment. It refuses any other marker, and skips stray bytes and a fill followed
// by a zero, which this walk refuses before the frame, lest the two find different frame headers.
std::optional<Header> jpegHeaderOf(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    constexpr unsigned kFill = 0xff;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto isFrame = [](unsigned marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    };
    // Of the frames, those in arithmetic coding, which cameras and common encoders do not write. The library decodes
    // every block of such a scan even when it holds no data, at up to sixteen times the cost: 64 scans of nothing of a
    // picture of the longest sides would hold it for eight seconds.
    const auto isArithmeticallyCoded = [](unsigned marker) { return marker >= 0xc9; };
    for (std::size_t at = 2; at + 1 < bytes.size();) {
        const unsigned marker = byteAt(at + 1);
        if (byteAt(at) != kFill) return std::nullopt;
        if (marker == kFill) {
            ++at;
            continue;
        }
        at += 2;
        if (standsAlone(marker)) continue;
        if (!hasLength(marker) || at + 2 > bytes.size()) return std::nullopt;
        const std::size_t length = bigEndian(bytes.substr(at, 2));
        if (isFrame(marker)) {
            if (isArithmeticallyCoded(marker) || length < 7 || at + 7 > bytes.size()) return std::nullopt;
            const std::optional<std::size_t> scans = jpegScansFrom(bytes, at + length);
            if (!scans) return std::nullopt;
            return Header{Header::Format::Jpeg, bigEndian(bytes.substr(at + 5, 2)), bigEndian(bytes.substr(at + 3, 2)),
                          *scans};
        }
        if (length < 2) return std::nullopt;
        at += length;
    }
    return std::nullopt;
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
    // A file of a few bytes can claim gigabytes of pixels, which the library would allocate before it finds out.
    const std::optional<Header> header = bytes.starts_with('\xff') ? jpegHeaderOf(bytes) : pngHeaderOf(bytes);
    if (!header || !header->fits()) return std::nullopt;
    startCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const Surface decoded{header->format == Header::Format::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source)};
    SDL_RWclose(source);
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
