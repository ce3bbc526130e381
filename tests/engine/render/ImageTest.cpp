#include "engine/render/Image.h"

#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using ImageTest = EngineTest;

constexpr std::size_t kFewMegabytes = std::size_t{4} << 20;

// A picture's header tells its sides in a few bytes, and the library would allocate them all before it read a pixel:
// 65535 x 65535 takes 17 GB, a real 20000 x 20000 picture of 1.5 MB takes 1.6 GB. So the sides are checked first.
TEST_F(ImageTest, APictureWhoseHeaderClaimsTooMuchIsRefusedBeforeItsPixels) {
    constexpr std::size_t kLargestPicture = std::size_t{Image::kLongestSide} * Image::kLongestSide * 4;
    const struct {
        const char* file;
        std::string content;
        std::size_t mayTake;
    } cases[] = {
        {"claims.png", pngClaiming(65535, 65535, 0), 0},
        {"claims.jpg", jpegClaiming(65500, 65500), 0},
        // The temporary marker has no length, and a fill followed by a zero is no marker: the library reads the frame
        // header of 60000 x 60000 right after either, and the small one in the comment is none.
        {"temporary.jpg", jpegClaimingBehind('\x01', 60000, 60000), 0},
        {"stuffed.jpg", jpegClaimingBehind('\x00', 60000, 60000), 0},
        {"real.png", pngClaiming(20000, 20000, 20000), 0},
        {"wide.png", pngClaiming(Image::kLongestSide + 1, 1, 1), 0},
        // A header that the engine takes, over too few rows: the library stops at what the header claims.
        {"cut.png", pngClaiming(Image::kLongestSide, Image::kLongestSide, 1), kLargestPicture},
    };
    for (const auto& [file, content, mayTake] : cases) {
        const std::string path = folder_.write(file, content);
        clearLog();
        const MemoryWatch watch;

        EXPECT_FALSE(Image::load(path)) << file;

        EXPECT_THAT(log(), ::testing::MatchesRegex("\\[Error\\]\\[Image::load\\] Damaged picture \"[^\n]*" +
                                                   std::string{file} + "\"\n"));
        // What the picture may take, with the eighth more that the address sanitizer keeps beside it.
        const std::size_t bound = mayTake + mayTake / 8 + kFewMegabytes;
        EXPECT_LT(watch.largestAsked(), bound) << file << " of " << content.size() << " bytes";
        EXPECT_LT(watch.peakGrowth(), bound) << file << " of " << content.size() << " bytes";
    }

    const auto longest = Image::decode(pngClaiming(Image::kLongestSide, 2, 2));
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->size(), (Size{Image::kLongestSide, 2}));
    EXPECT_EQ(longest->pixel(Image::kLongestSide - 1, 1), Colors::Clear);
}

// A progressive picture is decoded whole once a scan, and a scan of no data takes a dozen bytes: 20,000 scans of
// 4096 x 4096 make a file of 280 KB that held the decoder for about a minute. So the scans are counted before any
// pixel is decoded, wherever the library would find one: past coded data, fills, restart markers, other segments and
// stray bytes, up to the end of the image or of the file.
TEST_F(ImageTest, APictureOfTooManyScansIsRefusedBeforeItsPixels) {
    const auto expectRefused = [this](const char* file, const std::string& content) {
        const std::string path = folder_.write(file, content);
        clearLog();
        EXPECT_FALSE(Image::load(path)) << file;
        EXPECT_THAT(log(), ::testing::MatchesRegex("\\[Error\\]\\[Image::load\\] Damaged picture \"[^\n]*" +
                                                   std::string{file} + "\"\n"));
    };
    expectRefused("scans.jpg", jpegOfScans(Image::kLongestSide, 20000));

    constexpr std::string_view kEnd{"\xff\xd9"};
    const struct {
        const char* file;
        std::string afterEachScan;
        std::string_view end;
    } cases[] = {
        {"empty.jpg", "", kEnd},
        {"stuffed.jpg", {"\x12\xff\x00\x34", 4}, kEnd},  // coded data, where a fill followed by a zero is a byte of it
        {"restarts.jpg", "\x56\xff\xd0\x78\xff\xd1", kEnd},
        {"filled.jpg", "\xff\xff", kEnd},
        {"temporary.jpg", "\xff\x01", kEnd},
        {"commented.jpg", {"\xff\xfe\x00\x04no stray bytes", 18}, kEnd},
        {"cut.jpg", "", ""},
    };
    for (const auto& [file, afterEachScan, end] : cases) {
        const auto most = Image::decode(jpegOfScans(16, Image::kMostScans, afterEachScan, end));
        ASSERT_TRUE(most) << file;
        EXPECT_EQ(most->size(), (Size{16, 16})) << file;

        expectRefused(file, jpegOfScans(16, Image::kMostScans + 1, afterEachScan, end));
    }

    // Where a restart is due, the library passes over a marker that it does not know to the next one.
    std::string reserved = jpegOfScans(16, Image::kMostScans + 1, {"\x00\xff\x05", 3});
    reserved.insert(2, std::string{"\xff\xdd\x00\x04\x00\x01", 6});  // a restart due after every 8 x 8 pixels
    expectRefused("reserved.jpg", reserved);

    // In arithmetic coding a scan of nothing costs the library many times as much, so such a frame is refused at once.
    std::string arithmetic = jpegOfScans(16, 1);
    arithmetic.replace(arithmetic.find("\xff\xc2"), 2, "\xff\xca");
    expectRefused("arithmetic.jpg", arithmetic);

    // After the end of the image the library reads nothing.
    const std::string behindTheEnd = "\xff\xd9" + jpegOfScans(Image::kLongestSide, 20000);
    EXPECT_TRUE(Image::decode(jpegOfScans(16, Image::kMostScans, "", behindTheEnd)));
}

// Common encoders write about ten scans, as the JPEG library's own progression does, and cameras put restart markers
// among the coded data: such a picture decodes as ever.
TEST_F(ImageTest, AProgressivePictureOfOrdinaryScansDecodes) {
    const std::string file = progressiveJpeg(96, 64);
    std::size_t scans = 0;
    for (std::size_t at = file.find("\xff\xda"); at != std::string::npos; at = file.find("\xff\xda", at + 2)) ++scans;
    ASSERT_EQ(scans, 10U);

    const auto image = Image::decode(file);

    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (Size{96, 64}));
    const std::pair<int, int> points[] = {{0, 0}, {95, 0}, {0, 63}, {95, 63}, {48, 32}};
    for (const auto& [x, y] : points) {
        const Color pixel = image->pixel(x, y);
        EXPECT_NEAR(pixel.r, 255.0 * x / 95, 8) << x << ", " << y;
        EXPECT_NEAR(pixel.g, 255.0 * y / 63, 8) << x << ", " << y;
        EXPECT_NEAR(pixel.b, 64, 8) << x << ", " << y;
        EXPECT_EQ(pixel.a, 255);
    }
}

}  // namespace
}  // namespace Testing
