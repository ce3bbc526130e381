/*
 * Connects the game's objects to the seams of the floors below and drives the sandbox server on a
 * test's behalf. Signing in edits the server's record first and downloads it afterwards, so the
 * game starts from the changed player. Later `changeOnServer` edits touch only the server's
 * record, while `applyEvents` goes straight to the game.
 */
#include "support/GameTest.h"

#include "game/equipment/EquipmentCache.h"
#include "game/player/UserManager.h"
#include "game/player/events/EventManager.h"
#include "game/player/items/ItemManager.h"
#include "net/transport/WebSocketClient.h"
#include "screens/common/tiles/TileMaker.h"
#include "server/Data.h"

namespace Testing {

GameTest::GameTest() {
    Account::connect(UserManager::getInstance());
    ReplyEvents::connect(&EventManager::replyEvents());
    Tiles::connect(&tileMaker());
}

GameTest::~GameTest() {
    Tiles::connect(nullptr);
    ReplyEvents::connect(nullptr);
    Account::connect(nullptr);
}

UserModel* GameTest::signInAs(const std::string& username, std::string_view changes) {
    signIn(username);
    // Merged before the caller's changes, so that these can still set `hasRole` to false.
    changeOnServer(R"({"private": {"hasRole": true}})");
    changeOnServer(changes);

    auto* manager = UserManager::getInstance();
    manager->set_userId(credentials_.uid);
    manager->set_needLogin(false);
    manager->downloadUserInfo([](UserModel* user, const std::string& message) { EXPECT_NE(user, nullptr) << message; });
    // The replies must be in before `currentUser()` is read below.
    awaitReplies();
    WebSocketClient::getInstance()->close();
    return currentUser();
}

void GameTest::downloadBelongings() {
    ItemManager::getInstance()->downloadItemList({});
    EquipmentCache::getInstance()->downloadEquipments({});
    awaitReplies();
}

void GameTest::changeOnServer(std::string_view changes) {
    server_.editPlayer(credentials_.uid, [changes](Json::Value& player) { Sandbox::merge(player, json(changes)); });
}

void GameTest::applyEvents(std::string_view events) {
    EventManager::createWithJson(json(events))->processEvents();
}

}  // namespace Testing
