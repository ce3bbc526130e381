/*
 * Checks how textures and sprite frames are cached, shared, replaced and dropped, with small
 * pictures and sheets written to a folder that serves as the package root. Both caches are shared
 * instances, and a texture stays in its cache as long as something uses it. Files that cannot be
 * read must give null or false and exactly one error line.
 */
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

/// No context: all of this works without one.
class CachesTest : public EngineTest {
protected:
    CachesTest() {
        Files::setPackageRoot(folder_.path());
        writePicture(folder_, "art/pets.png", Image{40, 20, Colors::Red});
    }

    void expectOneErrorNaming(const std::string& file) {
        // MatchesRegex must match the whole log, so a second line would fail it. The log is then
        // cleared for the next file.
        EXPECT_THAT(log(), ::testing::MatchesRegex("\\[Error\\][^\n]*" + file + "[^\n]*\n"));
        clearLog();
    }

    TextureCache* textures_ = TextureCache::getInstance();
    SpriteFrameCache* frames_ = SpriteFrameCache::getInstance();
};

TEST_F(CachesTest, APictureIsLoadedOnceAndKeptWhileItIsUsed) {
    Sprite* sprite = onStage(Sprite::create("art/pets.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
    // Another spelling of the same path has to find the same texture, not load a second one.
    EXPECT_EQ(textures_->load(folder_ / "art/../art/pets.png"), sprite->texture());
    // No file has this name: the texture can be found only because it was added under it.
    Texture* decoded = textures_->add("secret.png.gc", *Image::decode(contentOf(folder_ / "art/pets.png")));
    EXPECT_EQ(textures_->find("secret.png.gc"), decoded);

    runFrames();
    // Nothing uses the added texture, so it goes, while the sprite holds the other. The pointer in
    // decoded must not be followed after this.
    textures_->removeUnused();
    EXPECT_EQ(textures_->find("secret.png.gc"), nullptr);
    EXPECT_EQ(textures_->find("art/pets.png"), sprite->texture());
    EXPECT_TRUE(Stage::getInstance()->capture().empty());
}

TEST_F(CachesTest, AMissingOrDamagedPictureGivesNullAndOneLine) {
    folder_.write("empty.png", "");
    // A PNG's signature and header chunk take 33 bytes, so 50 bytes still tell the size but break
    // off before the end.
    folder_.write("torn.png", contentOf(folder_ / "art/pets.png").substr(0, 50));
    for (const char* file : {"absent.png", "empty.png", "torn.png"}) {
        EXPECT_EQ(Sprite::create(file), nullptr);
        expectOneErrorNaming(file);
    }
}

TEST_F(CachesTest, BackgroundLoadsReportLaterToEveryoneWhoAsked) {
    std::vector<Texture*> reported;
    const auto report = [&](Texture* texture) { reported.push_back(texture); };
    const auto finish = [&] { return waitUntil([&] { return !textures_->isLoading(); }); };
    for (const char* file : {"art/pets.png", "art/pets.png", "absent.png"}) textures_->loadInBackground(file, report);
    // Loads at once while the same file is still pending: the waiting callers must be given this
    // texture, not a copy of it.
    Texture* loadedMeanwhile = textures_->load("art/pets.png");
    ASSERT_TRUE(finish());
    EXPECT_THAT(reported, ::testing::ElementsAre(loadedMeanwhile, loadedMeanwhile, nullptr));

    reported.clear();
    textures_->loadInBackground("art/pets.png", report);
    textures_->loadInBackground(writePicture(folder_, "new.png", Image{3, 5}), report);
    // Even a picture that is already cached is reported later, never inside the call.
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(finish());
    EXPECT_THAT(reported, ::testing::ElementsAre(loadedMeanwhile, textures_->find("new.png")));
    EXPECT_EQ(reported.back()->size(), (Size{3, 5}));
}

TEST_F(CachesTest, SheetsComeAndGoWithoutTakingEachOthersFrames) {
    // Without an image attribute the sheet takes the picture of its own name beside it, here
    // art/pets.png.
    folder_.write("art/pets.plist", R"(<sheet><frame name="a" x="10" y="5" width="30" height="15"/>
                                              <frame name="b" width="1" height="1"/></sheet>)");
    folder_.write("other.plist", R"(<sheet image="unread.png"><frame name="a" width="2" height="2"/></sheet>)");
    ASSERT_TRUE(frames_->addSheet("art/pets.plist"));
    const Sprite* sprite = onStage(Sprite::createWithFrameName("a"));
    EXPECT_EQ(sprite->frame()->pixels(), (Rect{{10, 5}, {30, 15}}));

    Texture* brought = Texture::create(Image{2, 2});
    // The given texture is used in place of the image that the sheet names, which does not exist.
    // Its frame "a" now hides the first sheet's.
    ASSERT_TRUE(frames_->addSheet("other.plist", brought));
    EXPECT_EQ(frames_->frameOrFile("a")->texture(), brought);
    frames_->removeSheet(folder_ / "other.plist");
    // The first sheet's "a" comes back, the very frame that the sprite still shows.
    EXPECT_EQ(frames_->find("a"), sprite->frame());

    frames_->removeSheet("art/pets.plist");
    // With the sheet gone no frame has this name, so the whole file is taken as one.
    EXPECT_EQ(frames_->frameOrFile("art/pets.png")->size(), (Size{40, 20}));
    EXPECT_EQ(Sprite::createWithFrameName("b"), nullptr);
    expectOneErrorNaming("\"b\"");
}

TEST_F(CachesTest, ADamagedSheetAddsNothing) {
    const std::string start = R"(<sheet image="pets.png"><frame name="good" width="1" height="1"/>)";
    // The root is left open, a frame reaches 39 + 2 = 41 in a picture 40 wide, a frame has no
    // name, or the root is another element. In the first three "good" comes before the damage, so
    // nothing may be added until the whole sheet has been read.
    for (const std::string& content : {start, start + R"(<frame name="far" x="39" width="2" height="2"/></sheet>)",
                                       start + R"(<frame width="2" height="2"/></sheet>)", std::string{"<font/>"}}) {
        folder_.write("art/torn.plist", content);
        EXPECT_FALSE(frames_->addSheet("art/torn.plist"));
        EXPECT_EQ(frames_->find("good"), nullptr);
        expectOneErrorNaming("torn.plist");
    }
}

}  // namespace
}  // namespace Testing
