/*
 * Draws small scenes and compares pixels, pixel counts or the number of draw calls with values
 * worked out by hand. Nodes are placed by their lower left corner with y upwards, while pictures
 * count their rows from the top. The picture of four quarters, one of them clear, shows at once
 * whether something was flipped, turned or masked. Scenes cover order, blending, clipping, render
 * targets, programs and a lost context.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Events.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/labels/TextLabel.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

using namespace Colors;

// Only the alpha comes from the texture and the colour from u_tint, so clear parts stay clear.
constexpr const char* kTintingSource = R"(
varying vec2 v_texturePoint;
uniform sampler2D u_texture;
uniform vec3 u_tint;
void main() { gl_FragColor = vec4(u_tint, 1.0) * texture2D(u_texture, v_texturePoint).a; })";

/// Clips its children to its content, as a scroll view does.
class Pane : public Creatable<Pane, Node> {
    void drawTree(Renderer& renderer, const DrawState& state) override {
        // The clip lasts as long as this variable, so it covers the children and ends before the
        // next sibling. Without a name it would end at once.
        const Renderer::ClipScope clip{renderer, {{0, 0}, getContentSize()}, state.transform};
        Node::drawTree(renderer, state);
    }
};

class RendererTest : public DrawingTest {
protected:
    template <class T>
    static T* place(T* node, const Rect& area, Node* parent = scene()) {
        node->setAnchorPoint({0, 0});
        node->setPosition(area.origin);
        node->setContentSize(area.size);
        // A null parent keeps the node out of the scene, as stencils and pictures for a render
        // target need.
        if (parent) parent->addChild(node);
        return node;
    }

    static ColorLayer* fill(Color color, const Rect& area, Node* parent = scene()) {
        return place(ColorLayer::create(color), area, parent);
    }

    /// 20 x 20: red above on the left, green above on the right, blue below on the left, and clear.
    static Image quarters() {
        Image image{20, 20};
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                image.setPixel(x, y, Red);
                image.setPixel(x + 10, y, Green);
                image.setPixel(x, y + 10, Blue);
            }
        }
        return image;
    }

    Sprite* quarteredSprite() const { return Sprite::create(writePicture(folder_, "quarters.png", quarters())); }

    static constexpr Rect kCorner{{0, 0}, {200, 200}};
};

TEST_F(RendererTest, SpritesStandUprightFlipInPlaceAndTakeTheirParentsTransform) {
    place(quarteredSprite(), {{0, 0}, {20, 20}});
    place(quarteredSprite(), {{30, 0}, {20, 20}})->setFlippedX(true);
    place(quarteredSprite(), {{60, 0}, {20, 20}})->setFlippedY(true);
    // Turned clockwise and doubled about (100, 100), a child's point (x, y) lands at (100 + 2y,
    // 100 - 2x). The red quarter's middle (5, 15) comes to (130, 90), the green one's (15, 15) to
    // (130, 70).
    Node* turned = place(Node::create(), {{100, 100}, {}});
    turned->setRotation(90);
    turned->setScale(2);
    place(quarteredSprite(), {{0, 0}, {20, 20}}, turned);

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Red, {{0, 10}, {10, 10}}), 100);
    EXPECT_EQ(shot.at({15, 15}), Green);
    EXPECT_EQ(shot.at({15, 5}), Black);
    EXPECT_EQ(shot.at({45, 15}), Red);
    EXPECT_EQ(shot.at({65, 5}), Red);
    EXPECT_EQ(shot.at({130, 90}), Red);
    EXPECT_EQ(shot.at({130, 70}), Green);
    // All four share one picture, so their different transforms must not split the batch.
    EXPECT_EQ(Renderer::getInstance()->drawCallCount(), 1);
}

TEST_F(RendererTest, BlendsMixWithWhatIsThere) {
    struct Case {
        Color picture;
        int opacity;
        Blend blend;
        Color expected;
    };
    // The background is {0, 100, 200}. At half alpha 200 over 0 gives 100, and 100 and 200 are
    // halved; additive keeps the background whole. Replace at opacity 0 writes nothing but zeros.
    // The last case multiplies: 128 x 100 / 255 is 50.
    const Case cases[] = {
        {{200, 0, 0, 128}, 255, Blends::Normal, {100, 50, 100}},
        {{200, 0, 0}, 128, Blends::Normal, {100, 50, 100}},
        {{200, 0, 0}, 128, Blends::Additive, {100, 100, 200}},
        {{200, 0, 0}, 0, Blends::Replace, Black},
        {{255, 128, 0}, 255, {BlendFactor::DestinationColor, BlendFactor::Zero}, {0, 50, 0}},
    };
    for (const Case& test : cases) {
        scene()->removeAllChildren();
        fill({0, 100, 200}, kCorner);
        Sprite* sprite = place(Sprite::create(Texture::create(Image{2, 2, test.picture})), kCorner);
        sprite->setOpacity(test.opacity);
        sprite->setBlend(test.blend);
        EXPECT_THAT(screenshot().at({5, 5}), looksLike(test.expected));
    }
}

TEST_F(RendererTest, GlobalOrderLiftsANodeButNotItsChildren) {
    // Each layer is 10 wider than the one before, so the column tells who lies on top. Red is
    // lifted above all, its green child stays at order 0 and is covered by blue, and yellow at -1
    // shows only past 30.
    ColorLayer* lifted = fill(Red, {{0, 0}, {10, 10}});
    lifted->setGlobalZOrder(1);
    fill(Green, {{0, 0}, {20, 10}}, lifted);
    fill(Blue, {{0, 0}, {30, 10}});
    fill(Yellow, {{0, 0}, {40, 10}})->setGlobalZOrder(-1);

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.at({5, 5}), Red);
    EXPECT_EQ(shot.at({15, 5}), Blue);
    EXPECT_EQ(shot.at({35, 5}), Yellow);
}

TEST_F(RendererTest, RectangleClipsNestAndEndWithTheirNode) {
    // The outer pane covers 10 to 60 and the inner one 40 to 90 on both axes, so 20 x 20 is left
    // for red. Green is cut to the outer 50 x 10. Blue lies outside both and shows in full only if
    // the clips have ended.
    Pane* outer = place(Pane::create(), {{10, 10}, {50, 50}});
    Pane* inner = place(Pane::create(), {{30, 30}, {50, 50}}, outer);
    fill(Red, {{-100, -100}, {300, 300}}, inner);
    fill(Green, {{-100, 0}, {300, 10}}, outer);
    fill(Blue, {{100, 100}, {10, 10}});

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Red, {{40, 40}, {20, 20}}), 400);
    EXPECT_EQ(shot.count(Red, kCorner), 400);
    EXPECT_EQ(shot.count(Green, kCorner), 500);
    EXPECT_EQ(shot.count(Blue, kCorner), 100);
}

TEST_F(RendererTest, ATurnedClipKeepsItsShape) {
    Pane* pane = place(Pane::create(), {{50, 100}, {50, 50}});
    pane->setRotation(45);
    fill(Red, {{-100, -100}, {300, 300}}, pane);

    // The pane is 50 x 50, with some leeway for pixels on the slanted edges. An upright box around
    // it would show about 5000.
    EXPECT_NEAR(screenshot().count(Red, kCorner), 2500, 80);
}

TEST_F(RendererTest, StencilsNestFollowAPicturesShapeAndCanBeCleared) {
    // The picture's three filled quarters let 300 pixels through. The inner stencil leaves 15 x 10
    // of the picture's square, of which 50 fall in the clear quarter: 100 are yellow and the other
    // 200 white.
    ClipNode* outer = onStage(ClipNode::create(place(quarteredSprite(), {{0, 0}, {20, 20}}, nullptr)));
    ClipNode* inner = place(ClipNode::create(), {}, outer);
    inner->setStencilRect({{5, 5}, {50, 10}});
    fill(Yellow, kCorner, inner);
    fill(White, kCorner, outer)->setLocalZOrder(-1);
    fill(Blue, {{100, 100}, {10, 10}});

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Yellow, kCorner), 100);
    EXPECT_EQ(shot.count(White, kCorner), 200);
    EXPECT_EQ(shot.count(Blue, kCorner), 100);

    outer->setStencil(nullptr);
    // Without the outer stencil the inner rectangle counts alone: 50 x 10.
    EXPECT_EQ(screenshot().count(Yellow, kCorner), 500);
}

TEST_F(RendererTest, NineSlicesKeepTheirCornersUntilThereIsNoRoom) {
    Image framed{12, 12, Red};
    for (int y = 2; y < 8; ++y) {
        for (int x = 3; x < 9; ++x) framed.setPixel(x, y, Green);
    }
    // The borders are 3 on the left and right, 2 above and 4 below, so at 100 x 50 the middle
    // stretches to 94 x 44.
    NineSlice* slice = NineSlice::create(writePicture(folder_, "framed.png", framed), Rect{{3, 2}, {6, 6}});
    place(slice, {{0, 0}, {100, 50}});
    Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Green, {{3, 4}, {94, 44}}), 94 * 44);
    EXPECT_EQ(shot.count(Red, kCorner), 100 * 50 - 94 * 44);

    // Narrower than the two borders of 3 together: the middle disappears and the borders must
    // shrink to fit.
    slice->setContentSize({4, 50});
    shot = screenshot();
    EXPECT_EQ(shot.count(Red, kCorner), 4 * 50);
}

TEST_F(RendererTest, ARenderTargetCutsAPictureWithAMask) {
    Sprite* mask = place(quarteredSprite(), {{0, 0}, {20, 20}}, nullptr);
    mask->setBlend(Blends::Replace);
    Sprite* cut = place(Sprite::create(picture("yellow.png", 20, 20, Yellow)), {{0, 0}, {20, 20}}, nullptr);
    // Multiplies the picture by the alpha already in the target, so the mask has to be drawn
    // first. With Replace it has left its own alpha there.
    cut->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    RenderTarget* target = RenderTarget::create(Size{20, 20});
    target->draw(mask);
    target->draw(cut);
    EXPECT_EQ(target->image().pixel(15, 5), Yellow);
    EXPECT_EQ(target->image().pixel(15, 15), Clear);

    fill(Blue, kCorner);
    // The target's texture holds its rows the other way up. Without the flip the clear quarter
    // would show above instead of below.
    place(Sprite::create(target->texture()), {{0, 0}, {20, 20}})->setFlippedY(true);
    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Yellow, kCorner), 300);
    EXPECT_EQ(shot.at({15, 5}), Blue);
    EXPECT_EQ(RenderTarget::create(Size{0, 20}), nullptr);
}

TEST_F(RendererTest, ProgramsOfOneSourceKeepTheirOwnUniforms) {
    // Both programs are made before anything is drawn: if they shared the uniform, the first
    // sprite would be white too instead of magenta.
    for (const float green : {0.F, 1.F}) {
        Program* program = Program::create(kTintingSource);
        program->setUniform("u_tint", {1, green, 1});
        place(quarteredSprite(), {{green * 50, 0}, {20, 20}})->setProgram(program);
    }
    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.at({5, 5}), (Color{255, 0, 255}));
    EXPECT_EQ(shot.at({55, 5}), White);

    EXPECT_EQ(Program::create("void main() { nonsense; }"), nullptr);
    EXPECT_THAT(log(), ::testing::ContainsRegex(R"(\[Error\]\[Shaders::link\].*nonsense)"));
}

TEST_F(RendererTest, EverythingIsDrawnAgainAfterALostContext) {
    place(quarteredSprite(), {{0, 0}, {20, 20}});
    Sprite* tinted = place(Sprite::create(Texture::create(quarters())), {{30, 0}, {20, 20}});
    tinted->setProgram(Program::create(kTintingSource));
    tinted->program()->setUniform("u_tint", {1, 1, 0});
    // The target is drawn only once, so its content has to outlive the context as well.
    RenderTarget* target = RenderTarget::create(Size{20, 20});
    target->draw(ColorLayer::create(Color{0, 255, 0, 128}));
    place(Sprite::create(target->texture()), {{60, 0}, {20, 20}});
    onStage(TextLabel::create("精靈", "", 24))->setPosition({100, 100});
    runFrames();
    const Image before = screenshot().image;

    int announcements = 0;
    const auto listening = Events::listen(Events::kRendererRecreated, 0, [&] { ++announcements; });
    ASSERT_TRUE(window_->recreateContext());

    const Screenshot after = screenshot();
    EXPECT_EQ(announcements, 1);
    // Half green over black. Without this check two equally empty screens would pass the
    // comparison below.
    EXPECT_THAT(after.at({65, 5}), looksLike({0, 128, 0}));
    EXPECT_EQ(std::memcmp(before.bytes(), after.image.bytes(), before.bytesPerRow() * before.height()), 0);
}

TEST_F(RendererTest, ALetterboxedSceneAndItsClipsAreScaledBetweenBlackBars) {
    Stage::getInstance()->setDesignSize({320, 320}, ResolutionPolicy::Letterbox);
    // Wider than the design on both sides, so only the bars can keep column 247 black.
    fill(Blue, {{-500, 0}, {2000, 320}});
    fill(Red, kCorner, place(Pane::create(), {{0, 0}, {10, 10}}));

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.image.pixel(247, 0), Black);
    EXPECT_EQ(shot.image.pixel(248, 0), Blue);
    // The scene is drawn at twice its size, so the clip of 10 x 10 has to cover 20 x 20 pixels.
    EXPECT_EQ(shot.count(Red, {{0, 0}, {50, 50}}), 400);
}

TEST_F(RendererTest, WhatCannotBeSeenCostsNoDrawCall) {
    fill(Clear, kCorner);
    fill(Red, {{-300, 0}, {200, 200}});
    // Any ordered comparison with NaN is false, so a check that only asks whether a node lies
    // outside would let this one through.
    fill(Red, {{std::nanf(""), 0}, {200, 200}});
    // On the screen, but wholly outside the pane that clips it.
    fill(Red, {{50, 0}, {10, 10}}, place(Pane::create(), {{0, 0}, {10, 10}}));
    Stage::getInstance()->draw();
    EXPECT_EQ(Renderer::getInstance()->drawCallCount(), 0);
}

}  // namespace
}  // namespace Testing
