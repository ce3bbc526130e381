#pragma once

#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "support/NetworkTest.h"

namespace Testing {

/// The ids of the records, with spaces between.
template <class T>
std::string idsOf(const RetainedVector<T>& records) {
    std::string ids;
    for (const T* record : records) ids += (ids.empty() ? "" : " ") + record->id();
    return ids;
}

/// The game with its seams connected and the sandbox server running. Nobody is signed in at first.
///
///     UserModel* user = signInAsAdvanced(R"({"user": {"gold": 10}})");
///     user->petBag()->petList().front()->upgrade(...);
///     awaitReplies();
class GameTest : public NetworkTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Each downloads a sample player through "user/init", and answers what `currentUser()` answers from then on.
    /// `changes` is JSON text that is first merged into what the server keeps of the player: objects member by member,
    /// and anything else, arrays included, replaced. The WebSocket is left closed: `connectSocket()` opens it.
    UserModel* signInAsAdvanced(std::string_view changes = "{}") { return signInAs("advanced", changes); }
    UserModel* signInAsNew(std::string_view changes = "{}") { return signInAs("new", changes); }
    /// Any other name is another new player.
    UserModel* signInAs(const std::string& username, std::string_view changes = "{}");

    /// Fetches the items and the equipment, which "user/init" does not carry.
    static void downloadBelongings();

    /// Merges JSON text into what the server keeps of the signed-in player, without telling the game.
    void changeOnServer(std::string_view changes);
    /// A copy of what the server keeps of the signed-in player.
    Json::Value playerOnServer() const { return server_.player(credentials_.uid); }

    /// Applies an array of reply events, given as JSON text.
    static void applyEvents(std::string_view events);
};

}  // namespace Testing
