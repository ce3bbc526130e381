#include <GLES2/gl2.h>

#include "Figure.h"
#include "bindings/Bindings.h"
#include "core/script/LuaManager.h"
#include "core/seams/Account.h"
#include "core/storage/UserPreferences.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/net/HttpWorker.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "game/Tiles.h"
#include "game/pets/PetBagModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/player/events/EventManager.h"
#include "game/player/items/ItemManager.h"
#include "net/ReplyEvents.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "screens/common/tiles/TileMaker.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "server/Server.h"
#include "support/Folders.h"
#include "support/JavaRecorder.h"

using namespace Quillmoor;

namespace {

constexpr float kFrame = 1.0F / 60;
constexpr unsigned kFewPets = 20;
constexpr unsigned kManyPets = 1000;

void awaitReplies() {
    while (!HttpWorker::getInstance()->isIdle()) {
        if (MainThread::waitForWork(std::chrono::seconds{1})) MainThread::drain();
    }
}

/// The advanced sample player with copies of its pets up to that count; the copies stand outside the lineup.
Json::Value playerWith(Json::Value player, unsigned petCount) {
    const Json::Value samples = std::exchange(player["petList"], Json::arrayValue);
    for (unsigned number = 0; number < petCount; ++number) {
        Json::Value& pet = player["petList"].append(samples[number % samples.size()]);
        if (number >= samples.size()) {
            pet["id"] = "copy" + std::to_string(number);
            pet["up"] = 0;
        }
    }
    return player;
}

/// Downloads the player through "user/init", as the loading run does.
void signInWith(Sandbox::Server& server, const Json::Value& player) {
    server.answerAlways("user/init", Sandbox::Reply::data(player));
    UserManager::getInstance()->set_needLogin(false);
    UserManager::getInstance()->downloadUserInfo({});
    awaitReplies();
    // The download opens the socket, which the screen does not need.
    WebSocketClient::getInstance()->close();
    ItemManager::getInstance()->initItemListWithJson(player["item"]);
}

/// Up to the last pixel: the driver draws on threads of its own.
void frame() {
    Stage::getInstance()->advance(kFrame);
    Stage::getInstance()->draw();
    glFinish();
}

/// The pet screen on its information view, with its list filled to the last tile and every slide ended.
Retained<PetInfoScene> openPetScreen() {
    Retained<PetInfoScene> scene = PetInfoScene::create(PetInfoScene::View::Information, "");
    Stage::getInstance()->runningScene()->addChild(scene);
    const PetInfoFrameworkPanel* panel = scene->panelFramework();
    const auto pets = static_cast<int>(currentPetBag()->size());
    while (panel->loadPetCurrentNum() < pets) frame();
    for (int settling = 0; settling < 60; ++settling) frame();
    return scene;
}

}  // namespace

int main() {
    // The screens ask the activity where the app's files are, as on a phone.
    const Testing::TemporaryFolder data;
    Testing::JavaRecorder java;
    java.startActivity(data.path(), Testing::packageFolder());
    MainThread::adopt();
    Files::setPackageRoot(Testing::packageFolder());
    Files::setWritablePath(data / "lib");
    LuaManager::setBindings(register_all_quillmoor);
    Account::connect(UserManager::getInstance());
    ReplyEvents::connect(&EventManager::replyEvents());
    Tiles::connect(&tileMaker());
    const auto window = Window::open("Pets", {1136, 640});
    if (!window) return EXIT_FAILURE;
    Stage::getInstance()->runScene(Node::create());

    Sandbox::Server server{{.keepsArrivals = false}};
    const Sandbox::Credentials account = server.signIn("advanced");
    UserPreferences::getInstance()->setString("uid", account.uid);
    UserPreferences::getInstance()->setString("token", account.token);
    ServerManager::getInstance()->set_currentHttpUrl(server.apiUrl());
    ServerManager::getInstance()->set_currentSocketUrl(server.socketUrl());
    const Json::Value player = server.player(account.uid);

    signInWith(server, playerWith(player, kFewPets));
    const Retained<PetInfoScene> few = openPetScreen();
    few->setVisible(false);
    signInWith(server, playerWith(player, kManyPets));
    const Retained<PetInfoScene> many = openPetScreen();

    // Only one of the two screens is drawn at a time; the other stays hidden.
    const auto show = [&](PetInfoScene* shown, PetInfoScene* hidden) {
        hidden->setVisible(false);
        shown->setVisible(true);
        frame();
    };
    Bench::compareTimes(
        "frame of the pet screen with 1,000 pets", 2, [&] { show(many, few); }, [&] { show(few, many); });
    show(many, few);
    Bench::note("draw calls of the pet screen with 1,000 pets", Renderer::getInstance()->drawCallCount(), "calls");
    return Bench::exitCode();
}
