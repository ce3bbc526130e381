#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Touches.h"
#include "screens/pets/PetListFrameworkPanel.h"
#include "screens/pets/PetListScene.h"
#include "support/ScriptTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Panel = PetListFrameworkPanel;

class HandbookScreenTest : public ScriptTest {
protected:
    /// Opens the screen as the scripts do: on the running scene, by its name.
    Panel* open() {
        scene_ = PetListScene::create();
        EXPECT_NE(scene_, nullptr);
        scene_->setName(Panel::kHostName);
        onStage(scene_.get());
        return scene_->panelFramework();
    }

    static Button* speciesButton(Panel* panel, int index) {
        return dynamic_cast<Button*>(panel->panelTuJian()->getChildByName("Button_JingLing" + std::to_string(index)));
    }

    /// Background, ball and introduction, as paths under the other pictures.
    static std::string picturesOf(const Panel* panel) {
        return panel->imageBeiJing()->picture() + " " + panel->imageJingLingQiu()->picture() + " " +
               panel->imageJingLingShuoMing()->picture();
    }

    static std::string expected(const char* background, const std::string& species) {
        return findResource(ResourceKind::OtherPicture, background) + " " +
               findResource(ResourceKind::OtherPicture, "pet/" + species + "球.png") + " " +
               findResource(ResourceKind::OtherPicture, "pet/" + species + "介绍.png");
    }

    Retained<PetListScene> scene_;
};

TEST_F(HandbookScreenTest, ReleasingASpeciesButtonShowsItsThreePictures) {
    Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::string opening = picturesOf(panel);
    EXPECT_EQ(opening, expected("pet/粉色底图.png", "万花螳螂"));

    struct Case {
        int button;
        const char* background;
        const char* species;
    };
    // In this order each release changes what shows, and the fourth species brings back the first one's pink.
    const Case cases[] = {
        {1, "pet/蓝色底图.png", "利牙贝"}, {3, "pet/粉色底图.png", "勾玉蝎"},   {2, "pet/橙色底图.png", "星斑豹"},
        {4, "pet/绿色底图.png", "窝头鹿"}, {5, "pet/橙色底图.png", "星辉翼龙"}, {0, "pet/粉色底图.png", "万花螳螂"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        Button* button = speciesButton(panel, each.button);
        ASSERT_NE(button, nullptr);
        tap(button);
        EXPECT_EQ(picturesOf(panel), expected(each.background, each.species));
    }
    // Every picture is in the package.
    EXPECT_FALSE(hasLogged("pet/"));
}

TEST_F(HandbookScreenTest, ACancelledOrOnlyPressedTouchChangesNothing) {
    Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::string opening = picturesOf(panel);

    press(speciesButton(panel, 1));
    Touches::getInstance()->cancelled();
    EXPECT_EQ(picturesOf(panel), opening);

    press(speciesButton(panel, 4));
    runFrames(3);
    EXPECT_EQ(picturesOf(panel), opening);
    Touches::getInstance()->cancelled();
    EXPECT_EQ(picturesOf(panel), opening);
    EXPECT_NE(scene()->getChildByName(Panel::kHostName), nullptr);
}

TEST_F(HandbookScreenTest, TheCloseButtonRemovesTheScreenFromTheRunningScene) {
    Panel* panel = open();
    ASSERT_NE(panel, nullptr);
    tap(panel->buttonGuanBi());
    EXPECT_EQ(scene()->getChildByName(Panel::kHostName), nullptr);
    EXPECT_EQ(scene_->parent(), nullptr);
    runFrames(2);
}

TEST_F(HandbookScreenTest, AScriptOpensTheScreenAndClosesIt) {
    lua(R"(
        handbook = qm.PetListScene:create()
        handbook:setName('PetList')
        tv.Stage:getInstance():runningScene():addChild(handbook)
    )");
    auto* panel = lua<Panel*>("return handbook:panelFramework()");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lua<int>("return #handbook:panelFramework():buttonsOfJingLing()"), 0);
    tap(speciesButton(panel, 2));
    EXPECT_EQ(lua<std::string>("return handbook:panelFramework():imageJingLingQiu():picture()"),
              findResource(ResourceKind::OtherPicture, "pet/星斑豹球.png"));

    // A second panel takes the first one's place.
    lua("handbook:set_panelFramework(qm.PetListFrameworkPanel:create())");
    auto* second = lua<Panel*>("return handbook:panelFramework()");
    ASSERT_NE(second, panel);
    EXPECT_EQ(lua<int>("return handbook:childCount()"), 1);
    tap(second->buttonGuanBi());
    EXPECT_EQ(scene()->getChildByName(Panel::kHostName), nullptr);
    EXPECT_EQ(takeScriptErrors(), "");
}

}  // namespace
}  // namespace Testing
