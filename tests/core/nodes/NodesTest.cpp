/*
 * Puts the game's own nodes and sprites on a stage and checks their timing by running frames, and
 * their look by reading pixels from a test window. Pictures and shaders are written to the test's
 * folder as plain colours, so the expected pixels can be worked out by hand. The timing tests need
 * no window; those that take a screenshot create one first.
 */
#include "core/nodes/AnimationSprite.h"
#include "core/nodes/BasicNode.h"
#include "core/nodes/ExtraEffectSprite.h"
#include "core/nodes/MaskedSprite.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "support/CoreTest.h"
#include "support/DrawingTest.h"
#include "support/RecordedSounds.h"

namespace Testing {
namespace {

class NodesTest : public CoreTest {
protected:
    std::string picture(const std::string& name, const Image& image) const {
        return writePicture(folder_, name, image);
    }

    AnimationSprite* threeFrames() {
        for (const char* name : {"0.png", "1.png", "2.png"}) {
            frames_.emplace_back(SpriteFrame::create(picture(name, Image{4, 4, Colors::White})));
        }
        return onStage(AnimationSprite::createWithFrames(frames_));
    }

    // Kept so that a test can compare the frame a sprite shows with the one it was built from.
    AnimationSprite::Frames frames_;
};

TEST_F(NodesTest, CallbacksFollowTheirDelayAndTheirAction) {
    BasicNode* node = onStage(BasicNode::create());
    std::string order;
    // The delay comes before the action: the move starts at 0.5 seconds and ends at 1.0, and only
    // then is "c" added. At about 0.45 seconds the node must therefore still be at 0.
    node->runActionOnCompleteAfterDelay(Actions::moveBy(0.5, {10, 0}), [&] { order += "c"; }, 0.5);
    node->callFunctionAfterDelay([&] { order += "b"; }, 0.2);
    // A negative delay counts as none, but the call still waits for the next frame and is not made
    // from inside this function.
    node->callFunctionAfterDelay([&] { order += "a"; }, -1);
    EXPECT_EQ(order, "");
    runFrames();
    EXPECT_EQ(order, "a");
    runFor(0.45);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(node->position().x, 0);
    runFor(0.6);
    EXPECT_EQ(order, "abc");
    EXPECT_FLOAT_EQ(node->position().x, 10);
}

TEST_F(NodesTest, AnEntranceIsHiddenUntilItsCoverLeaves) {
    struct Hall : BasicNode {
        Hall() { setMusic(Sound::kBack); }
    };
    const RecordedSounds sounds;
    Node* first = onStage(Node::create());
    Node* hall = onStage(make<Hall>());
    BasicNode* cover = onStage(BasicNode::create());

    cover->setEntrance(first);
    // A cover has one entrance at a time. Setting another shows the earlier one again, which would
    // otherwise stay hidden for good.
    cover->setEntrance(hall);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(hall->isVisible());

    cover->removeFromParent();
    EXPECT_TRUE(hall->isVisible());
    EXPECT_EQ(sounds.effects.size(), 1U);
}

TEST_F(NodesTest, FramesPlayOnceAtNormalSpeedAndStayOnTheLast) {
    EXPECT_EQ(AnimationSprite::createWithFrames({}), nullptr);
    AnimationSprite* sprite = threeFrames();
    bool done = false;
    sprite->playAnimationOnce([&] { done = true; });
    // Each of the three pictures lasts about four frames of the game: after 6 the second is
    // showing, after 11 the run is not yet over, and after 13 it is.
    runFrames(6);
    EXPECT_EQ(sprite->frame(), frames_[1]);
    runFrames(5);
    EXPECT_FALSE(done);
    runFrames(2);
    EXPECT_TRUE(done);

    // Indices on either side of the valid range 0 to 2 are ignored, and the last picture stays.
    sprite->showFrameOfIndex(-1);
    sprite->showFrameOfIndex(3);
    EXPECT_EQ(sprite->frame(), frames_[2]);
}

TEST_F(NodesTest, ANewSpeedTurnsASingleRunIntoALoop) {
    AnimationSprite* sprite = threeFrames();
    // A speed set while nothing plays is only remembered; it starts no animation.
    sprite->setSpeed(ActionSpeed::Fast.factor());
    EXPECT_EQ(sprite->runningActionCount(), 0);

    // The change of speed below replaces the single run with a loop, so this callback must never
    // be called. After two seconds one action is still running, until it is stopped.
    sprite->playAnimationOnce([] { FAIL(); });
    sprite->setSpeed(ActionSpeed::VeryFast.factor());
    runFor(2);
    EXPECT_EQ(sprite->runningActionCount(), 1);
    sprite->stopAnimation();
    EXPECT_EQ(sprite->runningActionCount(), 0);

    // Speeds are compared with a small tolerance: 1.5009 still equals Normal, 1.502 no longer
    // does.
    EXPECT_EQ(ActionSpeed{1.5009}, ActionSpeed::Normal);
    EXPECT_NE(ActionSpeed{1.502}, ActionSpeed::Normal);
}

TEST_F(NodesTest, AMaskKeepsThePictureUprightWhereItIsOpaque) {
    TestWindow window;
    const std::string red = picture("red.png", Image{40, 40, {255, 0, 0}});
    EXPECT_EQ(MaskedSprite::create(red, "missing.png"), nullptr);

    // Only the mask's alpha counts, not its blue: 128 of 255 brings the red down to 128. The mask
    // covers half the height of the picture, so (20, 10) is inside it and (20, 30) is outside,
    // where nothing is drawn.
    Sprite* masked = onStage(MaskedSprite::create(red, picture("mask.png", Image{40, 20, {0, 0, 255, 128}})));
    masked->setAnchorPoint({0, 0});
    const Screenshot shot = window.screenshot();
    EXPECT_THAT(shot.at({20, 10}), looksLike({128, 0, 0}));
    EXPECT_THAT(shot.at({20, 30}), looksLike(Colors::Black));
}

TEST_F(NodesTest, AGreySpriteStaysGreyAfterTheContextWasLost) {
    TestWindow window;
    EXPECT_EQ(ExtraEffectSprite::createGreySprite("missing.png"), nullptr);
    onStage(ExtraEffectSprite::createGreySprite(picture("red.png", Image{40, 40, {255, 0, 0}})));
    EXPECT_THAT(window.screenshot().at({5, 5}), looksLike({76, 76, 76}));

    // What was made in the old context is gone after this, so the effect has to be set up again
    // before the sprite can be grey in the second screenshot.
    Renderer::getInstance()->detachContext();
    Renderer::getInstance()->attachContext();
    EXPECT_THAT(window.screenshot().at({5, 5}), looksLike({76, 76, 76}));
}

TEST_F(NodesTest, WithoutAWorkingShaderAGreySpriteIsDrawnPlain) {
    TestWindow window;
    const std::string folder = DataManager::getInstance()->resourcePath() + "/resource/effects/Shaders";
    Utils::Path::ensurePathExist(folder);
    // Text that cannot be compiled takes the place of the grey shader. The effect then cannot be
    // created, but the sprite still is, and it keeps its own colours.
    Utils::File::saveData("not a shader", folder + "/greyScale.fsh");

    EXPECT_EQ(GreyEffect::create(), nullptr);
    onStage(ExtraEffectSprite::createGreySprite(picture("red.png", Image{40, 40, {255, 0, 0}})));
    EXPECT_THAT(window.screenshot().at({5, 5}), looksLike({255, 0, 0}));
}

TEST_F(NodesTest, ExtraEffectsAreDrawnAroundTheSpriteByTheirOrder) {
    TestWindow window;
    // Makes an effect that paints one constant colour. The colours are already multiplied by their
    // alpha, so half-transparent red is (0.5, 0, 0, 0.5).
    const auto veil = [this](const std::string& name, const std::string& color) {
        auto* effect = make<BasicEffect>();
        EXPECT_TRUE(effect->initGLProgramState(folder_.write(name, "void main() { gl_FragColor = " + color + "; }")));
        return effect;
    };
    ExtraEffectSprite* sprite = onStage(ExtraEffectSprite::create(picture("black.png", Image{40, 40, {0, 0, 0, 128}})));
    // The order decides, not the sequence of the calls: -1 is drawn below the sprite, 0 and 2
    // above it. Blue starts at 255 and is halved by the sprite, by green and by red to 32; green
    // is halved once, from 128 to 64; red comes last and stays 128.
    sprite->addEffect(veil("red.fsh", "vec4(0.5, 0.0, 0.0, 0.5)"), 2);
    sprite->addEffect(veil("blue.fsh", "vec4(0.0, 0.0, 1.0, 1.0)"), -1);
    sprite->addEffect(veil("green.fsh", "vec4(0.0, 0.5, 0.0, 0.5)"), 0);
    // Neither null may disturb the three effects already added, as the pixel below still shows
    // them all.
    sprite->addEffect(nullptr, 1);
    sprite->setEffect(nullptr);

    // Each later pass halves what is there.
    EXPECT_THAT(window.screenshot().at({5, 5}), looksLike({128, 64, 32}));
    EXPECT_FALSE(make<BasicEffect>()->initGLProgramState("missing.fsh"));
}

}  // namespace
}  // namespace Testing
