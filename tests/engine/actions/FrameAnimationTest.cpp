#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using FrameAnimationTest = EngineTest;

TEST_F(FrameAnimationTest, ShowsEachFrameForItsTimeAndStaysOnTheLast) {
    RetainedVector<SpriteFrame> frames;
    for (int width : {1, 2, 3}) frames.emplace_back(SpriteFrame::create(Texture::create(Image{width, 1, Colors::Red})));
    Sprite* sprite = onStage(Sprite::create());
    sprite->runAction(Actions::repeat(Actions::animate(frames, 0.1), 2));
    scene()->runAction(Actions::animate(frames, 0.1));
    sprite->runAction(Actions::animate({}, 0.1));

    std::vector<float> widths;
    runFrames(3);
    for (int i = 0; i < 8; ++i, runFrames(6)) widths.push_back(sprite->getContentSize().width);
    EXPECT_THAT(widths, ::testing::ElementsAre(1, 2, 3, 1, 2, 3, 3, 3));
}

}  // namespace
}  // namespace Testing
