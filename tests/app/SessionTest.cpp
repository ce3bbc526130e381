#include "app/AppTest.h"
#include "engine/io/Files.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class SessionTest : public AppTest {
protected:
    void stayAway(int seconds) {
        Application::getInstance()->setInBackground(true);
        time_.advance(std::chrono::seconds{seconds});
        Application::getInstance()->setInBackground(false);
        playFor(0.6);
    }

    static std::vector<std::string> namesInScene() {
        std::vector<std::string> names;
        for (const Node* child : scene()->children()) names.push_back(child->name());
        return names;
    }

    static bool awaitSocket() {
        return waitUntil([] { return WebSocketClient::getInstance()->isConnected(); });
    }
};

TEST_F(SessionTest, ALogoutInTheMiddleOfTheLoadingRunEndsIt) {
    launch();
    logIn("advanced");
    tap(kStart);
    ASSERT_TRUE(playUntil([this] { return !server_.requests("updateresource").empty(); }));
    app().logout();
    playFor(2);
    EXPECT_THAT(namesInScene(), ElementsAre("Login"));
}

TEST_F(SessionTest, TheRemindersAreSpreadByServer) {
    struct Phone : Shell {
        void registerLocalNotification(const std::string& name, const std::string& text, int secondsOfDay,
                                       const std::function<void()>& /*callback*/) override {
            reminders.emplace_back(name + text, secondsOfDay);
        }
        std::vector<std::pair<std::string, int>> reminders;
    } phone;
    Shell::connect(&phone);
    setSetting(10043, R"([0, "午"])");
    setSetting(10044, R"([0, "晚"])");
    ServerManager::getInstance()->set_currentServerId("7");
    app().setupNotification();
    Shell::connect(nullptr);
    EXPECT_THAT(phone.reminders, ElementsAre(Pair("10043午", 43380), Pair("10044晚", 64980)));
}

}  // namespace
}  // namespace Testing
