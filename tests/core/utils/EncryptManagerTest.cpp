#include "core/utils/EncryptManager.h"

#include "core/utils/Encoding.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/CoreTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using EncryptManagerTest = EngineTest;

TEST_F(EncryptManagerTest, DeciphersOnlyMarkedPicturesAndCachesThem) {
    ASSERT_TRUE(Image(3, 2).savePng(folder_ / "plain.png"));
    const std::string envelope = Utils::Encoding::encrypt(contentOf(folder_ / "plain.png"));
    const std::string file = folder_.write("sheet.png.gc", envelope);
    EncryptManager* pictures = EncryptManager::getInstance();

    const Texture* texture = pictures->loadTexture(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size().width, 3);
    std::filesystem::remove(file);
    EXPECT_EQ(pictures->loadTexture(file), texture);

    for (const std::string& path :
         {folder_ / "plain.png", folder_ / "missing.png.gc", folder_.write("cut.png.gc", envelope.substr(0, 40))}) {
        EXPECT_EQ(pictures->loadTexture(path), nullptr) << path;
    }
    EXPECT_TRUE(hasLogged("cut.png.gc"));
}

// Deciphered, a picture is checked like any other: a header that claims gigabytes, or a picture of 20,000 scans that
// would hold the decoder for about a minute, costs nothing but its line.
TEST_F(EncryptManagerTest, AnEncipheredPictureWhoseHeaderClaimsTooMuchIsRefusedBeforeItsPixels) {
    constexpr std::size_t kFewMegabytes = std::size_t{4} << 20;
    const std::pair<std::string, std::string> pictures[] = {{"claims.png.gc", pngClaiming(65535, 65535, 0)},
                                                            {"claims.jpg.gc", jpegClaiming(65500, 65500)},
                                                            {"scans.jpg.gc", jpegOfScans(Image::kLongestSide, 20000)}};
    for (const auto& [file, picture] : pictures) {
        const std::string path = folder_.write(file, Utils::Encoding::encrypt(picture));
        clearLog();
        const MemoryWatch watch;

        EXPECT_EQ(EncryptManager::getInstance()->loadTexture(path), nullptr) << file;

        EXPECT_THAT(log(), ::testing::MatchesRegex("\\[Error\\]\\[EncryptManager::loadTexture\\] Cannot read [^\n]*" +
                                                   file + "\n"));
        EXPECT_LT(watch.largestAsked(), kFewMegabytes) << file;
        EXPECT_LT(watch.peakGrowth(), kFewMegabytes) << file;
    }
}

}  // namespace
}  // namespace Testing
