#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Testing {

/// A PNG of 8-bit red, green, blue and alpha whose header claims the sides, with proper checksums, and whose image data
/// holds the first `rows` rows of clear pixels, deflated: a large picture takes few bytes.
std::string pngClaiming(std::uint32_t width, std::uint32_t height, std::uint32_t rows);
/// A grey JPEG whose frame and scan headers claim the sides, with no tables and no image data.
std::string jpegClaiming(std::uint16_t width, std::uint16_t height);
/// The same with the byte pair 0xff `marker` before the frame header, and a comment after it that holds a frame header
/// of 16 x 16 where a walk would land that took the frame's marker for the length of a segment after that pair.
std::string jpegClaimingBehind(char marker, std::uint16_t width, std::uint16_t height);
/// A progressive JPEG of three components and the given sides whose every scan is of the first coefficient of all three
/// with no coded data, each followed by `afterEach`; then `end`. A hundred scans take a kilobyte or two.
std::string jpegOfScans(std::uint16_t side, int scans, std::string_view afterEach = {},
                        std::string_view end = "\xff\xd9");
/// A real progressive JPEG of good quality, written by the JPEG library in its own progression of ten scans, with a
/// restart marker after each row of blocks. Red grows from 0 at the left to 255 at the right, green likewise from the
/// top to the bottom, and blue is 64.
std::string progressiveJpeg(int width, int height);

/// What the process spends on pictures while this lives. Pixels are allocated through the window library's memory
/// functions, which meanwhile refuse any block larger than `refusedAbove` bytes, so that a picture that would take
/// gigabytes fails at once in place of filling the machine.
class MemoryWatch {
public:
    explicit MemoryWatch(std::size_t refusedAbove = std::size_t{256} << 20);
    MemoryWatch(const MemoryWatch&) = delete;
    ~MemoryWatch();

    /// Bytes by which the process's peak resident size has grown since this was made.
    std::size_t peakGrowth() const;
    /// The largest block asked of those functions, refused or not.
    std::size_t largestAsked() const;
};

}  // namespace Testing
