/*
 * Runs particle systems described by small files and checks how many particles live, where they
 * fly and where their number stops growing. The system helper writes the description and puts the
 * result on the stage; the tests then step frames and count particles or pixels.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/base/Chance.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

class ParticleSystemTest : public DrawingTest {
protected:
    ParticleSystemTest() { picture("dot.png", 10, 10, Colors::White); }

    // The members follow the picture inside one JSON object, so they are passed without braces or
    // a leading comma.
    ParticleSystem* system(const std::string& members) {
        return onStage(
            ParticleSystem::create(folder_.write("sparks.plist", R"({"picture": "dot.png", )" + members + "}")));
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndAgainAfterAResetWithoutDrawingFromChance) {
    // Any draw from Chance fails the test, so the random ranges below must get their values
    // elsewhere.
    Chance::setSource([] { return ADD_FAILURE(), 0; });
    ParticleSystem* sparks = system(R"("duration": 0.5, "rate": 40, "life": [1, 2], "direction": [0, 360])");
    runFor(0.9);
    // 0.5 s at 40 a second makes 20, and with lives of at least 1 s none has died by 0.9 s.
    EXPECT_NEAR(sparks->particleCount(), 20, 1);
    EXPECT_FALSE(sparks->isEmitting());
    runFor(2);
    EXPECT_EQ(sparks->particleCount(), 0);

    sparks->resetSystem();
    runFor(0.25);
    EXPECT_NEAR(sparks->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromWhereTheyWereBorn) {
    ParticleSystem* sparks = system(
        R"("rate": 100, "life": 2, "direction": 90, "speed": 100, "gravity": [80, 0], "startColor": [0, 255, 0])");
    sparks->setContentSize({100, 100});
    sparks->setAnchorPoint({0.5F, 0.5F});
    sparks->setPosition({200, 200});
    runFrames();
    sparks->stopSystem();
    sparks->setPosition({600, 400});
    runFrames(60);
    // One second after birth at (200, 200), speed has added 100 to y and gravity 80 / 2 = 40 to x,
    // so the dot is centred on (240, 300) wherever the system has moved.
    EXPECT_EQ(screenshot().count(Colors::Green, {{230, 290}, {20, 20}}), 10 * 10);
}

TEST_F(ParticleSystemTest, ABadFileGivesNullAndAHugeRateIsBounded) {
    for (const std::string& file : {folder_ / "gone.plist", folder_.write("cut.plist", R"({"picture)")}) {
        EXPECT_FALSE(ParticleSystem::create(file));
        EXPECT_TRUE(hasLogged(file));
    }
    ParticleSystem* flood = system(R"("rate": 1e30)");
    runFrames(2);
    EXPECT_EQ(flood->particleCount(), 2000);
}

}  // namespace
}  // namespace Testing
