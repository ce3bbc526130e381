#include "core/utils/EncryptManager.h"

#include "core/utils/Encoding.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/CoreTest.h"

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

}  // namespace
}  // namespace Testing
