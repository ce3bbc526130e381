#include "engine/base/Object.h"
#include "engine/widgets/Button.h"
#include "game/pets/PetBagModel.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = PetInfoScene::View;

class PetScreenOpeningsTest : public GameTest {
protected:
    PetScreenOpeningsTest() {
        signInAsAdvanced();
        downloadBelongings();
    }

    /// Opens the screen on the view as its jump does, runs that many frames and leaves by the back button. The list
    /// fills a tile a frame, so a short stay leaves while it is still filling.
    void openAndLeave(int view, int frames) {
        const Weak scene = PetInfoScene::create(view, "");
        ASSERT_TRUE(scene);
        this->scene()->addChild(scene);
        runFrames(frames);
        tap(scene->panelFramework()->panelDiBan()->buttonFanHui());
        runFrames(2);
        FramePool::drain();
        EXPECT_FALSE(scene) << "view " << view << " after " << frames << " frames";
    }

    /// Lets what a closed screen has started end by itself, such as a toast or a delayed guide step.
    void settle() {
        runFor(kSettling);
        FramePool::drain();
    }

    static constexpr double kSettling = 5;
};

TEST_F(PetScreenOpeningsTest, LiveObjectsAreBackAtTheirStartAfterAHundredOpenings) {
    const int filled = static_cast<int>(currentPetBag()->size()) + 2;
    // The first of each view fills the caches of its pictures, sheets and tables.
    for (int view = View::Information; view <= View::Compose; ++view) openAndLeave(view, filled);
    settle();
    const std::size_t before = Object::liveCount();

    // Each view is left at each of its first twenty frames: while its list fills, while it slides in, and after.
    constexpr int kOpenings = 100;
    constexpr int kViews = View::Compose;
    for (int opening = 0; opening < kOpenings; ++opening) {
        openAndLeave(View::Information + opening % kViews, opening / kViews);
    }
    settle();
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace Testing
