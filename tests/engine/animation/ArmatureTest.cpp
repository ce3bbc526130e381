/*
 * Plays small armatures from a JSON file written to the test's folder and checks them by pixels,
 * log and completion handler. The fixture registers walker.json with the shared cache; the tests
 * then create armatures by name, put them on the stage and step time with runFrames or runFor, so
 * that positions can be worked out from the keys.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/ArmatureCache.h"
#include "engine/io/Files.h"
#include "engine/script/Interpreter.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

class ArmatureTest : public DrawingTest {
protected:
    ArmatureTest() {
        Files::setPackageRoot(folder_.path());
        picture("red.png", 10, 10, Colors::Red);
        picture("blue.png", 10, 10, Colors::Blue);
        // The first part's second key gives no y, and the part is expected to keep the 50 of the
        // key before it.
        folder_.write("walker.json", R"({"armatures": [{"name": "Walker", "movements": [
            {"name": "Main", "duration": 1, "parts": [
                {"keys": [{"time": 0, "picture": "red.png", "y": 50}, {"time": 1, "x": 200, "scale": 3}]},
                {"keys": [{"time": 0.25, "picture": "blue.png"}, {"time": 0.75, "picture": ""}]}]},
            {"name": "Loop", "duration": 0.5, "loop": true}]}]})");
        cache_->addFile("walker.json");
    }

    ArmatureCache* cache_ = ArmatureCache::getInstance();
};

TEST_F(ArmatureTest, PartsMoveBetweenTheirKeysEvenAfterTheFileIsRemoved) {
    Armature* walker = onStage(Armature::create("Walker"));
    // Added by its relative name and removed by its full path, the file must be found under both.
    // The walker already made has to go on without it.
    cache_->removeFile(folder_ / "walker.json");
    EXPECT_FALSE(Armature::create("Walker"));
    walker->setPosition({100, 100});
    walker->play("Main");
    EXPECT_THAT(screenshot().at({100, 150}), looksLike(Colors::Red));
    EXPECT_THAT(screenshot().at({100, 100}), looksLike(Colors::Black));

    runFrames(30);
    // Thirty frames are half a second, so red is halfway to its second key: x 100, scale 2. From
    // the walker at (100, 100) that puts a 20 by 20 square round (200, 150), and the larger area
    // counted would show any surplus.
    EXPECT_EQ(screenshot().count(Colors::Red, {{180, 130}, {40, 40}}), 20 * 20);
    EXPECT_THAT(screenshot().at({100, 100}), looksLike(Colors::Blue));

    runFor(2);
    // At its last key red is centred on (300, 150) and 30 wide, reaching x = 315; at scale 2 it
    // would end at 310 and miss this point.
    EXPECT_THAT(screenshot().at({312, 150}), looksLike(Colors::Red));
    EXPECT_THAT(screenshot().at({100, 100}), looksLike(Colors::Black));
}

TEST_F(ArmatureTest, OnlyAMovementThatEndsCompletesAndItsHandlerMayGoOn) {
    const Weak<Armature> walker = Armature::create("Walker");
    std::vector<std::string> completed;
    walker->play("Main");
    walker->setCompletionHandler([&](const std::string& movement) {
        completed.push_back(movement);
        // Loop goes round about four times in the two seconds left of runFor(3); had one round
        // completed, the walker would be gone.
        movement == "Main" ? walker->play("Loop") : walker->removeFromParent();
    });
    onStage(walker.get());
    runFor(3);
    EXPECT_THAT(completed, ::testing::ElementsAre("Main"));
    EXPECT_TRUE(walker->isPlaying());

    walker->play("Dance");
    EXPECT_TRUE(hasLogged("Dance"));
    EXPECT_EQ(walker->movement(), "Loop");

    // Once overrides the file's "loop": true, so this time the movement ends and the handler
    // removes the walker.
    walker->play("Loop", Armature::Looping::Once);
    runFor(1);
    EXPECT_THAT(completed, ::testing::ElementsAre("Main", "Loop"));
    EXPECT_FALSE(walker);
}

TEST_F(ArmatureTest, AMissingOrDamagedFileIsNamedInTheLog) {
    for (const std::string& file : {folder_ / "gone.json", folder_.write("cut.json", R"({"armatures": [)")}) {
        EXPECT_FALSE(cache_->addFile(file));
        EXPECT_TRUE(hasLogged(file));
    }
}

TEST_F(ArmatureTest, AScriptPlaysAnArmatureAndRunsActionsOnIt) {
    Script::Interpreter::getInstance()->run(R"(
        local Actions, walker = tv.Actions, tv.Armature:create("Walker")
        tv.Stage:getInstance():runningScene():addChild(walker, 0, 7)
        walker:setCompletionHandler(function(movement)
            walker:runAction(Actions:sequence({
                Actions:repeated(Actions:eased(Actions:moveBy(0.1, {x = 5, y = 0}), tv.Ease.BackOut), 2),
                Actions:scaleTo(0.1, 2, 3),
                Actions:call(function() walker:setName(movement) end),
            }))
        end)
        walker:play("Main"))");
    // Main takes 1 second and the actions 0.3 more. Two moves of 5 must end at exactly 10,
    // although BackOut overshoots on the way.
    runFor(1.5);

    ASSERT_EQ(log(), "");
    const Node* walker = scene()->getChildByTag(7);
    EXPECT_EQ(walker->name(), "Main");
    EXPECT_EQ(walker->position().x, 10);
    EXPECT_EQ(walker->scaleY(), 3);
}

}  // namespace
}  // namespace Testing
