#include "net/servers/ServerManager.h"

#include "core/config/Config.h"
#include "core/config/Deployment.h"
#include "core/storage/UserPreferences.h"
#include "net/NetFloorTest.h"

namespace Testing {
namespace {

class ServerManagerTest : public NetFloorTest {
protected:
    static constexpr const char* kList = "login/main/serverlist";
    static constexpr const char* kSwitch = "login/main/setServerId";

    static ServerManager* servers() { return ServerManager::getInstance(); }
    static UserPreferences* preferences() { return UserPreferences::getInstance(); }
    static ServerModel* server(const std::string& record) { return ServerModel::createWithJson(json(record)); }

    static bool download() {
        // Stays false if the callback never runs, so an unanswered download counts as failed.
        bool succeeded = false;
        servers()->downloadServers([&](bool ok, const std::string&) { succeeded = ok; });
        awaitReplies();
        return succeeded;
    }

    static void applyTwoServers() {
        // Server 1 is the current one, is open and has an ip without a port of its own. Server 2
        // is closed, so isClosed() tells which of them is chosen.
        servers()->initWithJson(json(R"({"current": "1", "serverlist": [
            {"id": 1, "server_host": "one", "server_port": 80, "ip": "10.0.0.1"},
            {"id": 2, "server_host": "two", "server_port": 80, "closed": true}]})"));
    }
};

TEST_F(ServerManagerTest, AddressesFollowTheNetworkAndLeaveOutPort80) {
    const std::array<std::string, 3> cases[] = {
        {R"("server_port": 80)", "http://h/api", "http://h/api"},
        {R"("server_port": 8080, "ip": null, "port": 9)", "http://h:8080/api", "http://h:8080/api"},
        {R"("server_port": 8080, "ip": "1.2.3.4")", "http://h:8080/api", "http://1.2.3.4/api"},
        {R"("server_port": 80, "ip": "1.2.3.4", "port": 9)", "http://h/api", "http://1.2.3.4:9/api"},
    };
    for (const auto& [members, onWifi, onMobile] : cases) {
        const ServerModel* model = server(R"({"server_host": "h", )" + members + "}");
        upstairs_.isOnWifi = true;
        EXPECT_EQ(model->getHttpUrl(), onWifi);
        upstairs_.isOnWifi = false;
        EXPECT_EQ(model->getHttpUrl(), onMobile);
    }
    // Unlike the HTTP address, the socket's address keeps port 80.
    EXPECT_EQ(server(R"({"websocket_host": "w", "websocket_port": 80})")->getWebsocketUrl(), "ws://w:80");
}

TEST_F(ServerManagerTest, AServerKnowsWhichBuildsItIsFor) {
    // The app is a 2.6.1 build. The pair 2.0 to 2.6 ends before it and 2.0 to 2.7 includes it; one
    // fitting entry is enough and an empty one fits nothing. Channels match as numbers or as text,
    // and a whitelist that names the channel outweighs the blacklist.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"app_version": [["2.6"]]})", true},
        {R"({"app_version": [["2.0", "2.6"], ["2.7"], []]})", false},
        {R"({"app_version": [["3.0"], ["2.0", "2.7"]]})", true},
        {R"({"channel_whitelist": ["5"]})", false},
        {R"({"channel_whitelist": [111281], "channel_blacklist": ["111281"]})", true},
        {R"({"channel_blacklist": ["111281"]})", false},
    };
    for (const auto& [record, fits] : cases) {
        EXPECT_EQ(server(record)->isVersionSupport() && server(record)->isChannelSupport(), fits) << record;
    }
}

TEST_F(ServerManagerTest, TheListIsDownloadedUntilItIsReady) {
    lua(R"(
        listener = qm.LuaBasicNode:create()
        qm.ObserverManager:getInstance():addObserverString("updateServerName", listener, function(id) named = id end))");
    servers()->set_currentHttpUrl("");
    // The first download is refused, the second gets the list, and the third succeeds without
    // asking, hence two requests for three calls.
    refuseNext(kList, 1, "later");
    EXPECT_FALSE(download());
    EXPECT_TRUE(download());
    EXPECT_TRUE(download());

    EXPECT_EQ(server_.requests(kList).size(), 2U);
    EXPECT_EQ(sent(kList).parameter("channel"), "111281");
    EXPECT_EQ(servers()->getHttpUrl(), server_.apiUrl());
    EXPECT_EQ(preferences()->getString("serverid"), "1");
    EXPECT_EQ(lua<std::string>("return named"), "1");
    // The login is asked for once over all three downloads.
    EXPECT_EQ(upstairs_.takeStory(), "login needed;");
}

TEST_F(ServerManagerTest, OneChannelAsksWithoutTheLoginParameters) {
    Config::Product::setChannel("90002");
    EXPECT_TRUE(download());
    EXPECT_EQ(sent(kList).form, "uid=" + credentials_.uid);
}

TEST_F(ServerManagerTest, ALaterListChangesTheServicesButNotTheChosenServer) {
    applyTwoServers();
    // A list without a "config" member leaves the upload of logs allowed.
    EXPECT_EQ(preferences()->getSharedString("[Config]AllowUploadLog"), "true");
    servers()->initWithJson(json(R"({"current": "2", "config": {"uploadLog": false},
                                     "urls": {"login": "L", "other": [{"name": "faq", "url": "F"}]}})"));

    // The second list names server 2 as current, yet server 1 stays chosen.
    EXPECT_EQ(servers()->getCurrentServer()->httpHost(), "one");
    EXPECT_EQ(preferences()->getSharedString("[Config]AllowUploadLog"), "false");
    EXPECT_EQ(servers()->loginUrl(), "L");
    // "urls" has no entry for the game, so that address stays as it was.
    EXPECT_EQ(servers()->gameUrl(), server_.url());
    EXPECT_EQ(servers()->otherUrls().at("faq"), "F");

    upstairs_.isOnWifi = false;
    // Forms the address of the chosen server again for the mobile network, which gives the ip of
    // server 1.
    servers()->reloadHttpUrl();
    EXPECT_EQ(servers()->getRawHttpUrl(), "http://10.0.0.1");
}

TEST_F(ServerManagerTest, ALoginNamesTheServerAndForcingChangesOnlyItsId) {
    applyTwoServers();
    EXPECT_FALSE(servers()->isClosed());
    // The history comes as a text that holds a JSON array. The plain array in the second call
    // below leaves the history empty.
    servers()->updateUserDefaultServerWithJson(json(R"({"current": "2", "history": "[\"2\", \"1\"]"})"));
    EXPECT_TRUE(servers()->isClosed());
    EXPECT_THAT(servers()->history(), ::testing::ElementsAre("2", "1"));

    preferences()->setSharedString("debug_force_server", "77");
    servers()->updateUserDefaultServerWithJson(json(R"({"current": "1", "history": ["1"]})"));
    // The forced id is in no list. The address is still that of server 1, which the login named,
    // and isClosed() is true although server 1 is open.
    EXPECT_EQ(preferences()->getString("serverid"), "77");
    EXPECT_EQ(servers()->getHttpUrl(), "http://one/api");
    EXPECT_TRUE(servers()->isClosed());
    EXPECT_TRUE(servers()->history().empty());
}

TEST_F(ServerManagerTest, ReviewersPlayOnTheirOwnServer) {
    Config::Product::setChannel("10428");
    applyTwoServers();
    // The list names server 1 as current, but this channel gets a fixed id and an address from
    // Deployment.
    EXPECT_EQ(servers()->currentServerId(), "9902");
    EXPECT_EQ(servers()->getHttpUrl(), Deployment::getInstance()->reviewHttpUrl);
    EXPECT_FALSE(servers()->isClosed());
}

TEST_F(ServerManagerTest, SwitchingNeedsALoginAndTheServicesConsent) {
    ASSERT_TRUE(download());
    servers()->setServer("1");
    // Without a login, neither naming the current server nor naming another one sends a request.
    servers()->setServer("2");
    playFor(1);
    EXPECT_EQ(toast(), "未登录，无法切换服务器");
    EXPECT_TRUE(server_.requests(kSwitch).empty());

    upstairs_.loggedInAs = credentials_.uid;
    // The service consents only by naming the wanted server. No data, or an answer that still
    // names server 1, leaves the choice as it was and the manager not ready.
    for (const char* data : {"null", R"({"currentserver": "1"})"}) {
        runFor(3);
        answerNext(kSwitch, data);
        servers()->setServer("2");
        playFor(1);
        EXPECT_EQ(toast(), "服务器切换失败!") << data;
        EXPECT_EQ(servers()->currentServerId(), "1");
        EXPECT_FALSE(servers()->isReady());
    }

    preferences()->setSharedString("SDK_UID", "sdk-7");
    // No answer is scripted this time, so the test server's own handler consents.
    servers()->setServer("2");
    playFor(1);
    EXPECT_EQ(sent(kSwitch).parameter("sdkUid"), "sdk-7");
    EXPECT_EQ(preferences()->getString("serverid"), "2");
    EXPECT_TRUE(servers()->isReady());
    EXPECT_EQ(scene()->getChildByName("LoadingView"), nullptr);
}

}  // namespace
}  // namespace Testing
