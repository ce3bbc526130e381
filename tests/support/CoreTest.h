#pragma once

#include <functional>

#include "core/seams/Account.h"
#include "support/EngineTest.h"
#include "support/JavaRecorder.h"
#include "support/Tables.h"

namespace Testing {

using namespace Quillmoor;

/// A signed-in player, as the floors below the game see one, for as long as this lives.
class SignedIn : public Account {
public:
    SignedIn(std::string id, int level) : id(std::move(id)), level(level) { connect(this); }
    SignedIn(const SignedIn&) = delete;
    ~SignedIn() override { connect(nullptr); }

    std::optional<std::string> playerId() const override { return id; }
    std::optional<int> playerLevel() const override { return level; }

    std::string id;
    int level;
};

/// A phone on which the sample package was just installed: a recording Java side and an empty private folder.
/// Nothing of the game has been used yet, so a test can first put files in place.
class CoreTest : public EngineTest {
protected:
    CoreTest();

    /// A path inside the app's private folder.
    std::string inLibrary(const std::string& relative) const { return folder_ / ("lib/" + relative); }

    /// The phone has a 3:2 screen, of screen type 1. Call it before anything asks what the device is.
    void useNarrowScreen() {
        java_.answer("getWidth", 960);
        java_.answer("getHeight", 640);
    }

    /// Runs `openAndClose` once, which fills the caches of tables, layouts and pictures, then `times` times more, after
    /// which no more objects may live than after the first.
    static void expectNothingLeftBehind(const std::function<void()>& openAndClose, int times = 3) {
        openAndClose();
        const std::size_t before = Object::liveCount();
        for (int opening = 0; opening < times; ++opening) openAndClose();
        EXPECT_LE(Object::liveCount(), before);
    }

    JavaRecorder java_;
};

}  // namespace Testing
