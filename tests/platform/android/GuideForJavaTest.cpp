/*
 * Shows a guide story over the open map, then skips it, and checks both the scene's children and
 * the calls made to Java on the way in and out.
 */
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "platform/android/GuideHelperForJava.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

class GuideForJavaTest : public GameTest {};

TEST_F(GuideForJavaTest, AStoryOverTheMapLeavesItsMarkerModeAndOpensOnTheGamesView) {
    signInAsAdvanced();
    MapManager::getInstance()->enterLBS();
    // Counted with the map already open, so that the dialogue alone makes the difference.
    const std::size_t shown = scene()->children().size();
    java_.forgetCalls();

    GuideHelperForJava::getInstance()->showGuide("103");
    EXPECT_EQ(java_.callsTo("exitMapForMark").size(), 1U);
    EXPECT_EQ(scene()->children().size(), shown + 1) << "the dialogue";

    // Closed, it gives the screen back to the map.
    java_.forgetCalls();
    tap("SkipButton");
    EXPECT_EQ(scene()->children().size(), shown);
    EXPECT_EQ(java_.callsTo("enterMap").size(), 1U);
}

}  // namespace
}  // namespace Testing
