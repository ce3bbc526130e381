/*
 * Runs one Lua script that takes the scene and a red 10 x 10 picture as its arguments, builds a
 * small tree of drawn nodes from them, and then checks pixels of a screenshot. The script returns
 * the story's line count, so one run covers text wrapping as well as drawing.
 */
#include "engine/script/Interpreter.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

using ScriptedDrawingTest = DrawingTest;

TEST_F(ScriptedDrawingTest, AScriptBuildsACardFromEveryKindOfPicture) {
    // The semicolon after setPosition is needed: the next line opens with a parenthesis, which Lua
    // would otherwise read as a call on the result.
    const char* source = R"(
        local scene, red = ...
        local function place(node, x, y, parent)
            node:setAnchorPoint(0, 0)
            node:setPosition(x, y);
            (parent or scene):addChild(node)
            return node
        end
        place(tv.ColorLayer:create({r = 0, g = 100, b = 200}), 0, 0)
        place(tv.Sprite:create(red), 0, 0):setBlend(tv.Blends.Additive)
        place(tv.AtlasLabel:create("ab", red, {width = 5, height = 5}, "a"), 20, 0)

        local clip = place(tv.ClipNode:create(), 40, 0)
        clip:setStencilRect({x = 0, y = 0, width = 30, height = 5})
        place(tv.NineSlice:create(red), 0, 0, clip):setContentSize(100, 100)

        local story = place(tv.TextLabel:create("野生的精靈出現了！它有 Lv.12，快使用「精靈球」 and catch it today."), 20, 40)
        story:setFontSize(28)
        story:setOutline({r = 0, g = 0, b = 0}, 3)
        story:setDimensions({width = 340})
        story:setAlignment(tv.TextAlignment.Center)
        return story:lineCount())";
    const auto rows =
        Script::Interpreter::getInstance()->run(source, {scene(), picture("red.png", 10, 10, Colors::Red)});

    EXPECT_EQ(log(), "");
    EXPECT_EQ(rows.to<int>(), 3);
    const Screenshot shot = screenshot();
    // Additive blending sums the sprite and the layer below it: (255, 0, 0) plus (0, 100, 200).
    EXPECT_THAT(shot.at({5, 5}), looksLike({255, 100, 200}));
    // The label draws two 5 x 5 cells, 10 * 5 pixels, and the stencil cuts the 100 x 100 slice
    // down to 30 x 5.
    EXPECT_EQ(shot.count(Colors::Red, {{20, 0}, {200, 20}}), 10 * 5 + 30 * 5);
    EXPECT_GT(shot.count(Colors::White, {{20, 40}, {340, 100}}), 500);
}

}  // namespace
}  // namespace Testing
