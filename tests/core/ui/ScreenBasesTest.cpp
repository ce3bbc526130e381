#include "core/ui/UIActionHelper.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIEffectSprite.h"
#include "core/ui/UIScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "support/CoreTest.h"
#include "support/DrawingTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

class ScreenBasesTest : public CoreTest {
protected:
    UIWidget* openPanel() {
        UIWidget* panel = onStage(UIWidget::create());
        EXPECT_TRUE(panel->initWithJson(layout_));
        return panel;
    }

    const std::string layout_ = folder_.write("Panel.json", R"({"panel": "Root", "size": [400, 300], "children": [
        {"panel": "Inner", "at": [100, 50], "size": [80, 80], "children": [{"label": "Deep"}]}]})");
};

TEST_F(ScreenBasesTest, ASecondLoadReplacesTheRootAndAFailedOneLeavesNone) {
    UIWidget* panel = openPanel();
    EXPECT_EQ(panel->getContentSize().width, 400);
    EXPECT_NE(panel->getChildByName("Deep"), nullptr);

    EXPECT_TRUE(panel->initWithJson("resource/TongYongQueRenKuang.json"));
    EXPECT_EQ(panel->childCount(), 1);
    EXPECT_EQ(panel->getChildByName("Deep"), nullptr);

    EXPECT_FALSE(panel->initWithJson("resource/Missing.json"));
    EXPECT_EQ(panel->childCount(), 0);
    EXPECT_EQ(panel->getChildByName("Button_QueDing"), nullptr);
}

TEST_F(ScreenBasesTest, ARequiredChildOfAnotherKindIsLoggedAndStoodInFor) {
    EXPECT_NE(openPanel()->child<Button>("Deep"), nullptr);
    EXPECT_TRUE(hasLogged(R"(Layout "Root" lacks "Deep")"));
}

TEST_F(ScreenBasesTest, AnAdoptedTreeKeepsItsPlaceOnTheScreen) {
    UIWidget* panel = openPanel();
    Node* inner = panel->getChildByName("Inner");
    UIWidget* adopter = UIWidget::create();
    ASSERT_TRUE(adopter->initWithWidget(inner));
    EXPECT_EQ(adopter->parent(), panel->root());
    EXPECT_EQ(adopter->node(), inner);
    EXPECT_EQ(inner->userData(), adopter);
    EXPECT_EQ(inner->toWorld({0, 0}), Vec2(100, 50));

    EXPECT_FALSE(adopter->initWithWidget(Node::create()));
    EXPECT_EQ(adopter->childCount(), 0);
}

TEST_F(ScreenBasesTest, ASceneHandsOutTheTreesUnderItsNamedNodes) {
    auto* screen = make<UIScene>();
    ASSERT_TRUE(screen->initWithJson(folder_.write("Scene.json", R"({"node": "Scene", "children": [
        {"node": "Full", "children": [{"like": "Panel.json"}]}, {"node": "Empty"}]})")));
    EXPECT_NE(screen->getChildWidgetByName("Full")->getChildByName("Deep"), nullptr);
    EXPECT_EQ(screen->getChildWidgetByName("Empty"), nullptr);
    EXPECT_EQ(screen->getChildWidgetByName("Missing"), nullptr);
}

TEST_F(ScreenBasesTest, TheMaskClosesThePanelUnlessACallbackTakesOver) {
    UIWidget* panel = openPanel();
    panel->setType(UIWidget::Backing::DarkMask);
    int calls = 0;
    panel->setCloseCallBack([&] { ++calls; });
    tap(Vec2{900, 500});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel->isOnStage());

    panel->setCloseCallBack({});
    tap(Vec2{900, 500});
    EXPECT_FALSE(panel->isOnStage());
}

TEST_F(ScreenBasesTest, AFadingMoveSkipsTheMiddleOfItsWay) {
    Node* node = onStage(Node::create());
    UIActionHelper::getInstance()->moveWithFadeInAndFadeOut(node, {0, 0}, {60, 0});
    for (int frame = 0; frame < 19; ++frame) {
        runFrames();
        EXPECT_TRUE(node->position().x < 10.01F || node->position().x > 49.99F) << node->position().x;
    }
    EXPECT_FLOAT_EQ(node->position().x, 60);
    EXPECT_FLOAT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ScreenBasesTest, AnEffectHoldsItselfWhileItPlaysAndNoLonger) {
    for (const char* name : {"000.png", "001.png", "003.png"}) writePicture(folder_, name, Image{4, 4, Colors::White});

    for (const bool isCutShort : {false, true}) {
        UIWidget* panel = openPanel();
        bool done = false;
        const Weak effect = UIEffect::create();
        effect->set_autoRelease(true);
        effect->initWithUINode(folder_.path(), panel->getChildByName("Inner"));
        effect->playAnimation([&] { done = true; });
        runFrames(3);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->effect()->totalFrames(), 2);
        EXPECT_EQ(effect->effect()->position(), Vec2(100, 50));

        if (isCutShort) panel->removeFromParent();
        runFor(0.2);
        EXPECT_EQ(done, !isCutShort);
        EXPECT_FALSE(effect);
    }

    UIEffect* empty = UIEffect::create();
    empty->initInUINode("missing", scene());
    empty->playAnimation();
    EXPECT_EQ(empty->effect(), nullptr);
}

TEST_F(ScreenBasesTest, ASheetGivesItsNumberedFramesAndLeavesWithItsScreen) {
    const Weak panel = openPanel();
    const std::string sheet = panel->getPlist("resource/effects/samples/ring.plist", true);
    EXPECT_EQ(UIEffectSprite::create(sheet, "ring/%03d.png")->totalFrames(), 8);
    EXPECT_EQ(UIEffectSprite::create(sheet, "ring/000.png")->totalFrames(), 1);
    EXPECT_EQ(UIEffectSprite::create(sheet, "other/%03d.png"), nullptr);

    panel->removeFromParent();
    runFrames();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSheet(sheet));
}

}  // namespace
}  // namespace Testing
