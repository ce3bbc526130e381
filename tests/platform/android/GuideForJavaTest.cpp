#include "core/seams/Shell.h"
#include "engine/scene/Stage.h"
#include "platform/android/GuideHelperForJava.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class GuideForJavaTest : public GameTest {};

TEST_F(GuideForJavaTest, AStoryOverTheMapLeavesItsMarkerModeAndOpensOnTheGamesView) {
    signInAsAdvanced();
    Shell::get().setTavinVisible(false);
    const std::size_t shown = scene()->children().size();
    java_.forgetCalls();

    GuideHelperForJava::getInstance()->showGuide("103");
    EXPECT_EQ(java_.callsTo("exitMapForMark").size(), 1U);
    EXPECT_TRUE(Shell::get().isTavinVisible());
    EXPECT_EQ(scene()->children().size(), shown + 1) << "the dialogue";
}

}  // namespace
}  // namespace Testing
