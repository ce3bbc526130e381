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

}  // namespace
}  // namespace Testing
