#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tavin {

/// Pixels in memory: four bytes each (red, green, blue, alpha), row by row from the top. Any thread may use one.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    /// The longest side that every phone's graphics processor takes.
    static constexpr int kLongestSide = 4096;
    /// The most scans that a JPEG may have. The library passes over every block of a scan's components once a scan,
    /// even a scan of no data, which takes a dozen bytes, so that a file of a few hundred kilobytes could hold the
    /// decoder for minutes. Encoders write about ten: the JPEG library's own progressive script writes ten for three
    /// components, eighteen for four. Of a picture of the longest sides in Huffman coding, which encoders write,
    /// decoding the picture takes 0.3 s on a desktop processor; a scan of no data adds up to 6.5 ms, and the dearest
    /// scan, which refines the other 63 coefficients of every block of a component in some thirty bytes, up to 15 ms:
    /// 64 keep the dearest picture that we could make, of 2.5 KB, near 1.3 s.
    static constexpr int kMostScans = 64;

    Image() = default;
    /// The sides are clamped to what an image can have.
    Image(int width, int height, Color fill = Colors::Clear);

    /// From the content of a PNG or JPEG file, whose format is told by its bytes. A picture whose header claims a side
    /// longer than kLongestSide, or a JPEG of more than kMostScans scans or in arithmetic coding, is refused before any
    /// of its pixels are. Logs nothing.
    static std::optional<Image> decode(std::string_view bytes);
    /// From a file on the search paths. A missing or damaged one is logged.
    static std::optional<Image> load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool empty() const { return bytes_.empty(); }
    int bytesPerRow() const { return width_ * kBytesPerPixel; }
    std::uint8_t* bytes() { return bytes_.data(); }
    const std::uint8_t* bytes() const { return bytes_.data(); }

    /// Counted from the upper left corner. Outside the image it reads as clear, and writing does nothing.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    void flipVertically();
    /// Multiplies each colour by its alpha, which is how textures hold their pixels. A second call does nothing.
    void premultiply();

    /// A failure is logged.
    bool savePng(const std::string& path) const;

private:
    std::optional<std::size_t> offsetOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
    bool isPremultiplied_ = false;
};

}  // namespace Tavin
