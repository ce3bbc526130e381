/*
 * Checks calls into Java against a recorder that stands in for the Java side, notes the calls and
 * gives set answers. It covers calls made before that side or its activity exists, chains with a
 * null in the middle, and exceptions at entry points.
 */
#include "engine/java/Entry.h"
#include "support/EngineTest.h"
#include "support/JavaRecorder.h"

namespace Testing {
namespace {

using JavaTest = EngineTest;

std::string deviceModel() {
    return Java::activity().callOr<std::string>("android", "getModel", "()Ljava/lang/String;");
}

TEST_F(JavaTest, CallsFallBackUntilThereIsASideAndAnActivityOfWhichTheFirstIsKept) {
    EXPECT_FALSE(Java::staticActivity());

    JavaRecorder java;
    // The Java side exists now but has no activity, so the fallback is returned and nothing is
    // recorded.
    EXPECT_EQ(deviceModel(), "android");
    EXPECT_THAT(java.calls(), ::testing::IsEmpty());

    Java::keepActivity(JavaRecorder::object("TavinActivity", {{"getModel", "first"}}));
    Java::keepActivity(JavaRecorder::object("TavinActivity", {{"getModel", "second"}}));
    EXPECT_EQ(deviceModel(), "first");
}

TEST_F(JavaTest, AChainOfCallsStopsAtANullLink) {
    JavaRecorder java;
    java.startActivity(folder_.path());
    const auto mark = [] {
        const Java::Ref place = Java::Class{"maps/Place"}.construct("(DD)V", 22.5, 114.0);
        Java::activity().call<Java::Ref>("getMap", "()Lmaps/Map;").call("mark", "(Lmaps/Place;Z)V", place, true);
    };

    mark();
    // An empty answer makes the second chain end after getMap, so the list has no second Map.mark.
    java.answer("getMap", {});
    mark();
    EXPECT_THAT(java.calls(), ::testing::ElementsAre("TavinActivity.getMap()", "Map.mark(Place(22.5, 114), true)",
                                                     "TavinActivity.getMap()"));
}

TEST_F(JavaTest, NoExceptionLeavesAnEntryPoint) {
    EXPECT_EQ(Java::guarded([] { return std::stoi("many"); }), 0);
    // What is thrown is no std::exception and has no message, so the log gets a general text.
    Java::guarded([] { throw 1; });
    EXPECT_TRUE(hasLogged("stoi"));
    EXPECT_TRUE(hasLogged("Unknown exception"));
}

}  // namespace
}  // namespace Testing
