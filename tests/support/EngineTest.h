#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/base/Clock.h"
#include "engine/base/JsonView.h"
#include "engine/scene/Stage.h"
#include "support/Folders.h"

namespace Testing {

using namespace Tavin;

/// The value of a JSON text that is known to be good.
Json::Value json(std::string_view text);

/// A running empty scene, a clock that moves only with the frames, a temporary folder and the log.
/// Every test has a process of its own, so nothing is reset: run them through CTest.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;
    /// 2026-03-05 10:20:30 UTC, which is also the tests' time zone.
    static constexpr std::time_t kStartTime = 1772706030;

    EngineTest();
    ~EngineTest() override;

    static Node* scene() { return Stage::getInstance()->runningScene(); }
    template <class T>
    static T* onStage(T* node) {
        scene()->addChild(node);
        return node;
    }

    void runFrames(int count = 1);
    void runFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Takes what other threads deliver, with game time standing still, until the condition holds.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);

    /// Everything logged so far.
    std::string log() const;
    bool hasLogged(std::string_view text) const { return log().find(text) != std::string::npos; }
    void clearLog();

    SteppedTime time_{std::chrono::seconds{kStartTime}};
    TemporaryFolder folder_;

private:
    struct LogLines {
        std::mutex mutex;
        std::string text;
    };

    // Shared with the log's writer, which a worker may still be running when the test ends.
    std::shared_ptr<LogLines> logLines_ = std::make_shared<LogLines>();
};

}  // namespace Testing
