/*
 * Runs loading sequences against real views and scripts and compares the text of what they post,
 * in order. A run is made for a type, given steps and started; it then advances with the frames
 * until its last step is finished, a step fails or its type is cleared. Weak handles to runs and a
 * lookup of the view by name show when both are gone. Several tests replace the script module that
 * makes the view, to see what it is given or what happens when it is broken.
 */
#include "core/loading/LoadingManager.h"

#include "core/config/Config.h"
#include "core/containers/ObjectVector.h"
#include "core/loading/LoadingTips.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Text.h"
#include "support/DrawingTest.h"
#include "support/ScriptTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

void finishAtOnce(LoadingTask* step) {
    step->setFinished();
}

// Collects what is posted under both names in one string, each text followed by a space, so "40 60
// " means two posts in that order.
class LoadingManagerTest : public ScriptTest {
protected:
    LoadingManagerTest() {
        for (const char* name : {"LoadingProgress", "LoadingStatus"}) {
            ObserverManager::addObserverString(name, &listener_, [this](const auto& text) { posted_ += text + " "; });
        }
    }

    // Null when no view is on the scene, which is how the tests see that a run has taken its view
    // away.
    static Node* view() { return scene()->getChildByName("LoadingView"); }

    ObserverListener listener_;
    std::string posted_;
};

TEST_F(LoadingManagerTest, ALargeRunShowsItsProgressAndStaysUntilItsViewIsDone) {
    const Weak run = LoadingManager::newInstance(LoadingType::Large);
    Retained<LoadingTask> slow;
    // The step is kept beyond its function because the test finishes it later, from outside. Until
    // then the run must stay at 40, however many frames pass.
    run->addTask(40, [&](LoadingTask* step) {
        slow = step;
        step->setStatus("%d of %s", 1, "2");
    });
    run->addTask(finishAtOnce);
    run->addTask(70, finishAtOnce);
    // A step may add another to its own run while it is being carried out; the new one, at 100,
    // still comes before the end.
    run->addTask(80, [&](LoadingTask* step) {
        run->addTask(100, finishAtOnce);
        step->setFinished();
    });
    run->start();

    runFor(2);
    EXPECT_EQ(posted_, "40 ");
    EXPECT_EQ(view()->find<Text>("StatusLabel")->text(), "1 of 2");

    slow->setFinished();
    // The second 100 is posted by the end of the run, after the 100 of the last step. The view is
    // still visible at that moment and needs more time to go.
    ASSERT_TRUE(runUntil([&] { return posted_ == "40 60 70 80 100 100 "; })) << posted_;
    EXPECT_TRUE(view()->isVisible());
    runFor(1);
    EXPECT_FALSE(run || view());
}

TEST_F(LoadingManagerTest, ASmallRunHidesAfterItsLastStepAndEndsATickLater) {
    bool ended = false;
    LoadingManager* run = LoadingManager::newInstance(LoadingType::Small);
    int checks = 0;
    // The second function is a check that is called again until it marks the step as finished,
    // here on its third call.
    run->addTask(nullptr, [&](LoadingTask* step) {
        if (++checks == 3) step->setFinished();
    });
    run->start([&] { ended = true; });

    ASSERT_TRUE(runUntil([&] { return checks == 3; }));
    // The view is hidden at once but still exists, and the function given to start has not been
    // called yet; both change within the next 0.12 seconds.
    EXPECT_FALSE(view()->isVisible() || ended);
    runFor(0.12);
    EXPECT_TRUE(ended && !view());
    EXPECT_EQ(posted_, "");
}

TEST_F(LoadingManagerTest, OnlyTheViewsOfWaitsGetAnArgument) {
    // The module sets the list to empty when it is loaded, so the three entries expected below
    // also show that it is loaded once for all three runs. Its function returns nothing, so no
    // view appears.
    writeModule("gui.ui.loading.Small", R"(seen = ""
        return {create = function(text) seen = seen .. (text or "none") .. " " end})");
    using enum LoadingType;
    for (const LoadingType type : {Small, ScriptWait, NetworkWait}) LoadingManager::newInstance(type)->start();
    EXPECT_EQ(lua<std::string>("return seen"), "none true true ");
}

TEST_F(LoadingManagerTest, AFailedStepEndsTheRun) {
    // The second task would raise an error if either of its functions were called. The failure of
    // the first ends the run before that, so no 30 is posted, only the 10 and the failure text.
    lua(R"(local run = qm.LoadingManager:newInstance(1)
           run:addTask(10, function(step) step:setFailed() end)
           run:addTask(30, error, error)
           run:start())");
    runFor(1);
    EXPECT_EQ(posted_, "10 内容加载失败 ");
    EXPECT_FALSE(view());
}

TEST_F(LoadingManagerTest, ClearingEndsTheRunsOfOneTypeEvenFromInsideAStep) {
    const Weak wait = LoadingManager::newInstance(LoadingType::NetworkWait);
    const Weak other = LoadingManager::newInstance(LoadingType::Small);
    // The run is cleared while one of its own steps is still being carried out. The run of the
    // other type stays, although it was never started and the test holds it only weakly.
    wait->addTask([](LoadingTask*) { LoadingManager::clearLoading(LoadingType::NetworkWait); });
    wait->start();
    runFor(0.5);
    EXPECT_FALSE(wait || view());
    EXPECT_TRUE(other);
}

TEST_F(LoadingManagerTest, ARunWithoutAViewStillTicksAndEnds) {
    // The module raises an error as it is loaded, so there is no view to show the status or to
    // report that it is done. The run must not wait for one.
    writeModule("gui.ui.loading.Large", "error('damaged')");
    const Weak run = LoadingManager::newInstance(LoadingType::Large);
    run->addTask([](LoadingTask* step) {
        step->setStatus("unseen");
        step->setFinished();
    });
    run->start();
    runFor(1);
    EXPECT_EQ(posted_, "100 100 ");
    EXPECT_FALSE(run);
    EXPECT_NE(takeScriptErrors(), "");
}

TEST_F(LoadingManagerTest, ImageStepsLoadPicturesAndSheetsAndShareTheProgress) {
    const std::string picture = writePicture(folder_, "picture.png", Image{4, 4, Colors::Red});
    writePicture(folder_, "sheet.png", Image{4, 4, Colors::Blue});
    folder_.write("sheet.plist", R"(<sheet><frame name="dot" x="0" y="0" width="2" height="2"/></sheet>)");

    const Weak run = LoadingManager::newInstance(LoadingType::Large);
    // The three pictures share the 50 in whole numbers: 50 / 3 gives 16, then 32, and the last
    // takes the full 50. The missing picture counts as a step like the others. The name without an
    // extension stands for a sheet, its .plist together with its .png.
    run->addImageTask(50, {picture, folder_ / "missing.png", folder_ / "sheet"});
    run->start();
    ASSERT_TRUE(runUntil([&] { return waitUntil([] { return !TextureCache::getInstance()->isLoading(); }) && !run; }));

    EXPECT_EQ(posted_, "16 32 50 100 ");
    EXPECT_TRUE(TextureCache::getInstance()->find(picture));
    EXPECT_TRUE(SpriteFrameCache::getInstance()->find("dot"));
}

TEST_F(LoadingManagerTest, TipsAndPicturesComeFromTheTables) {
    const auto* tips = LoadingTipManager::getInstance();
    // Both rows have the same text, so the random choice has just one possible answer, while the
    // levels still tell the rows apart.
    setRows<LoadingTipModel>(R"([{"id": 1, "level": 5, "des": "tip"}, {"id": 2, "level": 6, "des": "tip"}])");
    EXPECT_EQ(tips->getRandomTip(), "tip");
    EXPECT_EQ(tips->getModelsByLevel(5)->size(), 1);

    setSetting(10163, R"(["loading02.png"])");
    EXPECT_THAT(tips->getRandomImage(), ::testing::EndsWith("art/clip/loading02.png"));
    // With an empty list there is nothing to choose from, and a default picture is given instead.
    setSetting(10163, "[]");
    EXPECT_THAT(tips->getRandomImage(), ::testing::EndsWith("art/clip/loading01.png"));
}

TEST_F(LoadingManagerTest, ReviewersSeeOneFixedPicture) {
    Config::Product::setChannel("10428");
    EXPECT_THAT(LoadingTipManager::getInstance()->getRandomImage(), ::testing::EndsWith("art/clip/loading06.png"));
}

}  // namespace
}  // namespace Testing
