#include "net/NetworkManager.h"

#include "core/config/Config.h"
#include "core/config/Deployment.h"
#include "core/services/TimeManager.h"
#include "core/utils/Encoding.h"
#include "engine/net/HttpWorker.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/NetFloorTest.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "support/Layout.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Pair;
using ::testing::StartsWith;

// The text for failures that have no advice of their own: a status 2 refusal with an unlisted
// code, a dropped or refused connection, an HTTP error.
constexpr const char* kGeneralError = "網絡數據異常, 請重新登錄";

class NetworkManagerTest : public NetFloorTest {
protected:
    static NetworkManager* network() { return NetworkManager::getInstance(); }

    /// What a request with that answer leads to.
    std::string storyOf(Reply reply, bool keepEvents = false) {
        // The latest answer set for the path counts, so the tables below can call this again and
        // again for the same path.
        server_.answerAlways("probe", std::move(reply));
        return storyOfRequestTo("probe", keepEvents);
    }

    std::string storyOfRequestTo(const std::string& path, bool keepEvents = false) {
        // The callback adds "reply N;" to the story. An empty story therefore means that neither
        // the callback, nor an event, nor a logout came of the request.
        network()->get(path, {}, tellReply(), keepEvents);
        awaitReplies();
        // Holds for failed requests too: the block must be gone once the replies are in, even
        // while an error dialog is up.
        EXPECT_FALSE(areTouchesBlocked());
        return upstairs_.takeStory();
    }

    static bool isIndicatorUp() { return scene()->getChildByName("LoadingView") != nullptr; }

    static std::string dialogText() {
        // A dialog counts as absent when its label is not in the scene. The fixed text returned
        // then lets callers compare without a null check.
        const auto* label = scene()->find<Text>("Label_DaWenZi");
        return label ? label->text() : "no dialog";
    }

    /// The dialog shows the text, and its button closes it and logs out.
    void expectSessionEnds(const std::string& text) {
        EXPECT_EQ(dialogText(), text);
        // A second passes with nothing in the story, which shows that the logout waits for the
        // button and not for a timer.
        runFor(1);
        EXPECT_EQ(upstairs_.takeStory(), "");
        tap("Button_QueDing");
        EXPECT_EQ(upstairs_.takeStory(), "logout;");
        EXPECT_EQ(dialogText(), "no dialog");
    }
};

TEST_F(NetworkManagerTest, ParametersArriveSortedAmongTheLoginsInsideTheEnvelope) {
    // The values cover a boolean, a real number, a space, an array and a negative number. "token"
    // collides with a login parameter.
    network()->get("probe", {{"b", true}, {"a", 1.5}, {"c", "x y"}, {"d", json("[1]")}, {"e", -7}, {"token", "mine"}});
    awaitReplies();

    const auto request = sent("probe");
    // Names are in alphabetical order, with the login's parameters mixed in. true becomes 1, 1.5
    // gets six decimals, the space becomes %20 and the dot of "device.1" becomes %2e. The array
    // "d" is left out, and the login's token replaces "mine".
    EXPECT_EQ(request.form, "a=1.500000&appversion=" + Utils::Encoding::urlEncoding(Config::Product::AppVersion()) +
                                "&b=1&c=x%20y&channel=111281&e=-7&platform=2&token=" + credentials_.token +
                                "&uid=" + credentials_.uid + "&uuid=device%2e1");
    EXPECT_THAT(request.parameter("appversion"), StartsWith("2.6.1."));
    EXPECT_EQ(request.method + " " + request.target, "POST /api/probe");
    EXPECT_THAT(request.headers, Contains(Pair("Content-encoding", "gzip")));
    EXPECT_THAT(request.headers, Contains(Pair("Accept-encoding", "gzip,deflate")));
    // The unzipped body is the envelope; the form compared above is what it carries.
    EXPECT_THAT(request.inflated, StartsWith("payload="));
}

TEST_F(NetworkManagerTest, AShortPlainFormStillArrivesWhole) {
    // With the flag off, the unzipped body is the form itself, without "payload=" around it.
    Deployment::getInstance()->isEncryptNetwork = false;
    network()->getWithoutDefaultParams(server_.url() + "/full", {{"uid", 9}}, nullptr);
    // "http" begins like an address but is a path, so it must get the /api/ prefix, while the full
    // address above keeps its target. It also gives no uid, so the login's uid is filled in, where
    // the explicit 9 was kept.
    network()->getWithoutDefaultParams("http", {}, nullptr);
    awaitReplies();

    EXPECT_EQ(sent("full").target, "/full");
    EXPECT_EQ(sent("full").inflated, "uid=9");
    EXPECT_EQ(sent("http").target, "/api/http");
    EXPECT_EQ(sent("http").inflated, "uid=" + credentials_.uid);
}

TEST_F(NetworkManagerTest, ADebugRequestIsLoggedWithoutItsSecrets) {
    network()->get("probe", {{"debug", 1}, {"password", "hunter2"}, {"name", "Wren"}});
    awaitReplies();

    // The name has to be found first: it proves that the request was logged at all, without which
    // the absence of the secrets would say nothing.
    EXPECT_TRUE(hasLogged("Wren"));
    EXPECT_FALSE(hasLogged("hunter2") || hasLogged(credentials_.token));
    // The password is kept out of the log only; the server still gets it.
    EXPECT_EQ(sent("probe").parameter("password"), "hunter2");
}

TEST_F(NetworkManagerTest, TouchesAreBlockedUntilTheReplyAndASlowOneShowsTheIndicator) {
    int taps = 0;
    auto* button = onStage(Widget::create());
    button->setContentSize({100, 100});
    button->setPosition({200, 200});
    button->setTouchEnabled(true);
    button->onTap([&] { ++taps; });

    server_.hold("probe");
    // The time line: the first request goes at 0 s and the second at 1 s. At 1.5 s there is no
    // indicator yet, and at 4.5 s, 3.5 s after the second request, it is up.
    network()->get("probe", {});
    tap(button);
    runFor(1);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(isIndicatorUp());

    network()->get("probe", {});
    runFor(0.5);
    EXPECT_FALSE(isIndicatorUp()) << "The later request's time counts";
    runFor(3);
    EXPECT_TRUE(isIndicatorUp());

    server_.release("probe");
    awaitReplies();
    // Leaves time for an indicator still due from either request to appear before it is checked
    // for.
    runFor(3);
    tap(button);
    // One tap in all: the one made while the requests were held was swallowed, not kept for later.
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(isIndicatorUp());
}

TEST_F(NetworkManagerTest, EventsComeBeforeTheCallbackUnlessTheCallerKeepsThem) {
    // Over HTTP the events are applied first and the callback runs second. The web socket does it
    // the other way round, as its own tests show.
    const Reply reply = Reply::data({}, json(R"(["gold"])"));
    EXPECT_EQ(storyOf(reply), "event gold;reply 0;");
    EXPECT_EQ(storyOf(reply, NetworkManager::kKeepEvents), "reply 0;");
}

TEST_F(NetworkManagerTest, RefusedAndUnreadableRepliesAreTheCallersToShow) {
    // Status 1 hands the server's code to the callback and still applies the events. A status that
    // is absent, unknown or no integer gives 602, a code that is no integer or a body that is no
    // JSON object gives 601, and neither applies events. A useless ts, msg or event does not spoil
    // a good reply.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"code": 17, "status": 1, "event": ["e"]})", "event e;reply 17;"},
        {R"({"code": 4, "status": 1})", "reply 4;"},
        {R"({"code": 0, "status": 3, "event": ["e"]})", "reply 602;"},
        {R"({"code": 0})", "reply 602;"},
        {R"({"code": 0, "status": "0", "data": {"gold": 5}, "event": ["e"]})", "reply 602;"},
        {R"({"code": 0, "status": true, "data": {"gold": 5}})", "reply 602;"},
        {R"({"code": 0, "status": null, "data": {"gold": 5}})", "reply 602;"},
        {R"({"code": "0", "status": 0})", "reply 601;"},
        {R"({"code": 0.5, "status": 0})", "reply 601;"},
        {R"({"code": 0, "status": 0, "ts": 1e300, "msg": [], "event": 5})", "reply 0;"},
        {R"({"code": 0, "sta)", "reply 601;"},
        {"[0]", "reply 601;"},
        {"", "reply 601;"},
        {std::string(100'000, '['), "reply 601;"},
        {R"({"code": -1, "status": 2, "event": ["e"]})", ""},
    };
    for (const auto& [text, story] : cases) EXPECT_EQ(storyOf(Reply::text(text)), story) << text.substr(0, 80);
    // The last case, code -1 with status 2, leaves an empty story, so the log and the absent
    // dialog are what tell how it was handled.
    EXPECT_TRUE(hasLogged("Bad operation"));
    EXPECT_EQ(dialogText(), "no dialog");
}

TEST_F(NetworkManagerTest, OnlyANumberInAReplySetsTheServerClock) {
    setSetting(10119, "[1]");
    // The fraction .9 is dropped, not rounded up: the clock must read exactly kStartTime + 10. The
    // two replies after it, one without ts and one with text, must leave it there.
    storyOf(Reply::text(formatText(R"({"code": 0, "status": 0, "ts": %d.9})", kStartTime + 10)));
    storyOf(Reply::text(R"({"code": 0, "status": 0})"));
    storyOf(Reply::text(R"({"code": 0, "status": 0, "ts": "soon"})"));
    EXPECT_EQ(TimeManager::getInstance()->now(), kStartTime + 10);
}

TEST_F(NetworkManagerTest, CodesThatConcernTheWholeGameEndTheSession) {
    // The code alone does not decide: 1148 has its own text with status 1 but the general one with
    // status 2. staysReady is false for maintenance and for a ban, after which the server list has
    // to be downloaded again.
    const struct {
        Reply reply;
        const char* text;
        bool staysReady;
    } cases[] = {
        {Reply::refusal(4, "", 2), "Sorry，服務器停服維護中！詳情見公告。", false},
        {Reply::refusal(6, "", 2), "檢測到數據異常，請不要使用作弊手段！", true},
        {Reply::refusal(1148, "", 1), "您的賬號已被管理員查封！", false},
        {Reply::refusal(1148, "", 2), kGeneralError, true},
        {Reply::dropped(), kGeneralError, true},
        {Reply::text("oops", 500), kGeneralError, true},
    };
    for (const auto& [reply, text, staysReady] : cases) {
        SCOPED_TRACE(text);
        // Set anew for each case, since the case before may have cleared it.
        ServerManager::getInstance()->set_isReady(true);
        EXPECT_EQ(storyOf(reply), "");
        EXPECT_EQ(ServerManager::getInstance()->isReady(), staysReady);
        // Compares two truths: the toast with the HTTP error appears for the 500 reply and for no
        // other case.
        EXPECT_EQ(toast() == "The requested URL returned error: 500", reply.httpStatus == 500);
        expectSessionEnds(text);
    }
}

TEST_F(NetworkManagerTest, EachTransportFailureGivesItsAdvice) {
    // Nothing listens on that port of this machine, so the connection is refused, which gets the
    // general text and not the advice about the network.
    EXPECT_EQ(storyOfRequestTo("http://127.0.0.1:1/refused"), "");
    expectSessionEnds(kGeneralError);

    // Neither leaves the machine: the name is malformed, and there is never a TCP route to the broadcast address.
    for (const char* address : {"http://no..host/unknown", "http://255.255.255.255/unreachable"}) {
        EXPECT_EQ(storyOfRequestTo(address), "");
        expectSessionEnds("沒有檢測到網絡，請檢查手機是否打開3/4G或者連接到Wifi");
    }

    // The held path gets no answer, so only this short read limit ends the wait. It is set last,
    // and the cases above run with the usual limits.
    HttpWorker::getInstance()->setTimeouts({.read = 30ms});
    server_.hold("slow");
    EXPECT_EQ(storyOfRequestTo("slow"), "");
    expectSessionEnds("網絡環境不理想，請等待網絡條件改善或者切換網絡");
}

TEST_F(NetworkManagerTest, EveryErrorTextStaysWhollyOnItsDialog) {
    // The whole box of each part, and not only its letters, lies on the dialog's background.
    const auto expectOnTheDialog = [this](const std::string& path, const char* text) {
        SCOPED_TRACE(text);
        EXPECT_EQ(storyOfRequestTo(path), "");
        // An assertion, because the parts looked up next exist only while the dialog is up. It
        // leaves just this lambda, so the other texts are still tried.
        ASSERT_EQ(dialogText(), text);
        const Node* parts[] = {scene()->find("Label_DaWenZi"), scene()->find("Button_QueDing")};
        expectApart(parts);
        expectWithin(parts, worldBoxOf(scene()->find("Image_Background")));
        expectSessionEnds(text);
    };
    server_.answerAlways("maintenance", Reply::refusal(4, "", 2));
    server_.answerAlways("cheating", Reply::refusal(6, "", 2));
    server_.answerAlways("banned", Reply::refusal(1148, "", 1));
    server_.answerAlways("unknown", Reply::refusal(9, "", 2));
    const std::pair<const char*, const char*> cases[] = {
        {"maintenance", "Sorry，服務器停服維護中！詳情見公告。"},
        {"cheating", "檢測到數據異常，請不要使用作弊手段！"},
        {"banned", "您的賬號已被管理員查封！"},
        {"unknown", kGeneralError},
        {"http://no..host/unknown", "沒有檢測到網絡，請檢查手機是否打開3/4G或者連接到Wifi"},
    };
    for (const auto& [path, text] : cases) expectOnTheDialog(path, text);

    HttpWorker::getInstance()->setTimeouts({.read = 30ms});
    server_.hold("slow");
    expectOnTheDialog("slow", "網絡環境不理想，請等待網絡條件改善或者切換網絡");
}

TEST_F(NetworkManagerTest, AnErrorForgetsTheOtherRequestsUnlessTheMapIsInFront) {
    server_.answerAlways("fatal", Reply::refusal(9, "", 2));
    upstairs_.isGameInFront = false;
    // Sent without waiting, so "fatal" and the "probe" request that storyOf sends next are under
    // way together.
    network()->get("fatal", {}, tellReply());
    // With the game not in front, the error shows no dialog and calls no callback, and the other
    // request is answered as usual.
    EXPECT_EQ(storyOf(Reply::data({})), "reply 0;");
    EXPECT_EQ(dialogText(), "no dialog");

    upstairs_.isGameInFront = true;
    network()->get("fatal", {}, tellReply());
    // Now the error drops the other request as well: its reply arrives, finds no request and
    // reaches no callback.
    EXPECT_EQ(storyOf(Reply::data({})), "");
    EXPECT_TRUE(hasLogged("No request found"));
    EXPECT_THAT(scene()->find<ImageView>("Image_Background")->picture(), ::testing::HasSubstr("WangLuoBuHao"));
    expectSessionEnds(kGeneralError);
}

TEST_F(NetworkManagerTest, AnErrorWhoseDialogFailsLeavesTheGameRunning) {
    // Puts a module in place of the dialog's script that raises an error as soon as it is loaded.
    writeModule("gui.ui.dialogs.ConfirmDialog", "error('damaged')");
    EXPECT_EQ(storyOf(Reply::refusal(9, "", 2)), "");
    EXPECT_NE(takeScriptErrors(), "");
    // The next request must be answered normally, so the failed dialog may leave neither blocked
    // touches nor a lost request behind.
    EXPECT_EQ(storyOf(Reply::data({})), "reply 0;");
}

TEST_F(NetworkManagerTest, ChatOnlyOpensTheSocketAndBlocksNothing) {
    network()->get("chat", {}, tellReply());
    // Checked straight after the call, before the socket can have connected.
    EXPECT_FALSE(areTouchesBlocked());
    ASSERT_TRUE(waitUntil([] { return WebSocketClient::getInstance()->isConnected(); }));

    // This second call finds the socket open. No HTTP request is made for either call, and neither
    // callback runs.
    network()->get("chat", {}, tellReply());
    runFor(3);
    EXPECT_FALSE(areTouchesBlocked() || isIndicatorUp());
    EXPECT_TRUE(server_.requests("chat").empty());
    EXPECT_EQ(upstairs_.takeStory(), "");
}

TEST_F(NetworkManagerTest, AScriptSendsJsonTextAndReadsTheReply) {
    server_.answerNext("probe", Reply::text(R"({"code": 0, "status": 0, "msg": "hi", "data": {"level": 6}})"));
    // The script passes its parameters as JSON text and gets the data as a table. Joining status
    // 0, message "hi" and level 6 gives "0hi6".
    lua(R"(
        qm.NetworkManager:getInstance():get("probe", '{"pid": 12}', function(reply)
            heard = reply:status() .. reply:message() .. reply:data().level
        end))");
    awaitReplies();

    EXPECT_EQ(sent("probe").parameter("pid"), "12");
    EXPECT_EQ(lua<std::string>("return heard"), "0hi6");
}

}  // namespace
}  // namespace Testing
