// The near players' native method as a Java thread calls it.

#include <jni.h>

#include <thread>

#include "game/map/MapManager.h"
#include "platform/android/MapEntries.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class MapEntriesAroundTest : public GameTest {};

TEST_F(MapEntriesAroundTest, TheNearPlayersAreAskedForOnTheMainThread) {
    signInAsAdvanced();
    std::thread{[] { Java_cn_orvelle_app_MapViewNormal_nativeShowUsers(nullptr, nullptr); }}.join();
    EXPECT_TRUE(server_.requests("friend/near").empty()) << "Not before the main thread runs";
    ASSERT_TRUE(playUntil([this] { return !java_.callsTo("showUsersByHandler").empty(); }, 5));
    EXPECT_EQ(java_.callsTo("createUserByHandler").size(), 3U);
}

}  // namespace
}  // namespace Testing
