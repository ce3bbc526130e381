/*
 * Tests the sandbox server at two levels. The first group starts a real Server and talks to it
 * over HTTP through post() and ask(), covering accounts, refusals, uploads and the control
 * interface. The SandboxHandler fixture skips the network: it writes small tables into a temporary
 * folder, opens one account in a World and runs a handler through Routes, so that the effect on
 * the player can be checked number by number.
 */
#include "server/Server.h"

#include "engine/net/HttpSession.h"
#include "server/Call.h"
#include "server/Wire.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Sandbox;
using ::testing::HasSubstr;

// Opens a new session for each call, so requests share no connection state, and returns the whole
// response for tests that need the status.
HttpResponse post(const std::string& url, const std::string& body, std::vector<std::string> headers = {}) {
    return HttpSession{}.exchange({HttpRequest::Method::Post, url, std::move(headers), body}, {});
}

// Sends the form uncompressed and parses the reply. Use post() where headers or the raw body
// matter.
Json::Value ask(const Server& server, const std::string& path, const std::string& form) {
    return json(post(server.url() + path, form).body);
}

// Builds the credentials that the player requests expect, out of the reply to a login.
std::string formOf(const Json::Value& login) {
    return "uid=" + text(login["data"]["uid"]) + "&token=" + text(login["data"]["token"]);
}

TEST(SandboxServer, KeepsANewPlayerAcrossARestart) {
    const TemporaryFolder data;
    {
        // The inner block is the first run of the server: it ends at the closing brace, and the
        // second server starts on the same folder with nothing but the files to go by.
        const Server server{{.dataFolder = data.path()}};
        // The form is percent-encoded: %2d is a hyphen, so the password is "open-sesame".
        const Json::Value login = ask(server, "/login/main/login", "username=wren&password=open%2dsesame");
        EXPECT_EQ(login["data"]["isnew"], 1);
        // The creation is sent twice, as a client might repeat it. Both must succeed, and the
        // single pet checked below shows that the second changed nothing there.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(ask(server, "/api/user/create", formOf(login) + "&username=Wren&pid=1001")["code"], 0);
        }
    }
    // Looks for a part of the password without the hyphen, so a match would be found in encoded as
    // well as in decoded form.
    EXPECT_THAT(contentOf(data / "players/1001.json"), Not(HasSubstr("sesame")));

    const Server server{{.dataFolder = data.path()}};
    // After the restart a wrong password is refused, and so is registering the taken name, even
    // with the right password.
    EXPECT_NE(ask(server, "/login/main/login", "username=wren&password=guess")["code"], 0);
    EXPECT_NE(ask(server, "/login/main/register", "username=wren&password=open%2dsesame")["code"], 0);
    const Json::Value login = ask(server, "/login/main/login", "username=wren&password=open%2dsesame");
    EXPECT_EQ(login["data"]["isnew"], 0);
    const Json::Value player = ask(server, "/api/user/init", formOf(login))["data"];
    EXPECT_EQ(player["user"]["name"], "Wren");
    EXPECT_EQ(player["petList"].size(), 1);
    // The stored state has a part that must not reach the client.
    EXPECT_FALSE(player.isMember("private"));
}

TEST(SandboxServer, SaysWhyItRefusesARequest) {
    Server server;
    const std::string uid = server.signIn("advanced").uid;
    // Each case breaks one thing and names a word that the message must contain. The unknown path
    // comes without credentials and still gets the complaint about the handler. Cutting the gzip
    // data to 15 bytes leaves its 10-byte header and a piece of the stream, and %4 lacks the
    // second digit of an escape.
    const struct {
        std::string path, body, why;
    } cases[] = {
        {"user/init", Wire::gzip("uid=" + uid + "&token=stolen"), "token"},
        {"user/init", Wire::gzip("uid=" + uid), "token"},
        {"no/such", Wire::gzip("a=1"), "no handler for no/such"},
        {"user/init", "", "empty"},
        {"user/init", Wire::gzip("a=1").substr(0, 15), "gzip"},
        {"user/init", Wire::gzip("payload=%4"), "percent"},
        {"user/init", Wire::gzip("payload=%09abc"), "key"},
    };
    for (const auto& [path, body, why] : cases) {
        // The header tells the server to unpack the body; the reply is read as plain JSON.
        const Json::Value reply = json(post(server.apiUrl() + "/" + path, body, {"Content-encoding: gzip"}).body);
        EXPECT_NE(reply["code"], 0) << why;
        EXPECT_THAT(text(reply["msg"]), HasSubstr(why));
    }
}

TEST(SandboxServer, KeepsAPostedPictureAmongTheUploadsAndNowhereElse) {
    Server server;
    // The length is given because the data contains a zero byte. Eight bytes take in the written
    // zero and the literal's own terminator; without the length the string would stop after six.
    const HttpResponse kept = post(server.url() + "/files/uploads/favorite-f7.jpg", std::string{"\xff\xd8 map\0", 8});
    EXPECT_EQ(kept.status, 201);
    EXPECT_EQ(kept.body, server.url() + "/files/uploads/favorite-f7.jpg");
    EXPECT_EQ(HttpSession{}.exchange({HttpRequest::Method::Get, kept.body, {}, {}}, {}).body,
              (std::string{"\xff\xd8 map\0", 8}));

    // Three targets that must be turned down: a published file, the uploads folder without a file
    // name, and a path nested below it. The last check shows that the published content survived.
    const std::string address = server.publishFile("app-9.apk", "app");
    for (const char* path : {"/files/app-9.apk", "/files/uploads/", "/files/uploads/a/b.jpg"})
        EXPECT_EQ(post(server.url() + path, "other").status, 403) << path;
    EXPECT_EQ(HttpSession{}.exchange({HttpRequest::Method::Get, address, {}, {}}, {}).body, "app");
}

TEST(SandboxServer, IsScriptedFromAnotherProcess) {
    const Server server;
    const auto control = [&](const std::string& verb, const std::string& order) {
        return post(server.url() + "/control/" + verb, order);
    };
    // A scripted answer serves one request: the first reply below has status 2, the second is back
    // to 0.
    control("answer", R"({"path": "notify", "code": 4, "status": 2})");
    EXPECT_EQ(ask(server, "/api/notify", "a=x%20y")["status"], 2);
    EXPECT_EQ(ask(server, "/api/notify", "a=2")["status"], 0);
    // One line per request in order of arrival: the path without its /api/ prefix, a tab, and the
    // decoded form, so x%20y is listed as "x y".
    EXPECT_EQ(control("requests", R"({"path": "notify"})").body, "notify\ta=x y\nnotify\ta=2\n");
    // The merge is applied before the read, so the reply already carries the new 7.
    EXPECT_EQ(control("player", R"({"username": "a", "merge": {"user": {"gold": 7}}, "read": "user.gold"})").body, "7");
    EXPECT_EQ(control("dance", "{}").status, 400);
}

/// A handler of the test's own, over tables of the test's own.
class SandboxHandler : public ::testing::Test {
protected:
    // Members are built before this body runs, so world_ receives the folder while it is still
    // empty. The account is opened after the writes because a new player starts from
    // players/new/all.json.
    SandboxHandler() {
        folder_.write("Config/reputation.json", R"([{"id": 3, "field": "gold"}])");
        folder_.write("Config/rolelevel.json", R"([{"level": 2, "roleup": 50, "reward": [[1, 3, 5]]}])");
        folder_.write("Config/pet.json", R"([{"id": 1001, "skill": [1001001]}])");
        folder_.write("Config/character.json", R"([{"id": 1}])");
        folder_.write("Config/equipment.json", R"([{"id": 200101, "quality": 1}])");
        folder_.write("Config/equipgrow.json", R"([{"id": 1}])");
        folder_.write("pet.json", R"({"level": 1, "character": 1})");
        folder_.write("players/new/all.json",
                      R"({"user": {"gold": 100, "level": 1, "exp": 0, "maxExp": 10}, "item": {"301001": 2}})");
        uid_ = world_.accounts.open("wren");
    }

    // Runs the handler as a route with a valid uid and token, so the checks around a handler and
    // the undoing of a refused call take part too.
    Outcome run(const Routes::Handler& handler) {
        Routes routes;
        routes.add("test", handler);
        return routes.answer({.path = "test", .parameters = {{"uid", uid_}, {"token", world_.accounts.tokenOf(uid_)}}},
                             world_);
    }
    // Returns a reference to the live state. Copy it to compare before and after.
    const Json::Value& player() const { return world_.accounts.state(uid_); }

    TemporaryFolder folder_;
    // Declared after folder_, whose path it needs when it is built.
    World world_{{}, folder_.path(), folder_.path()};
    std::string uid_;
};

TEST_F(SandboxHandler, WhatWasSpentIsGoneAndWhatWasWonIsThere) {
    const Outcome outcome = run([](Call& call) {
        // Prices count twice: gold 100 - 2 * 30 = 40, and two of item 301001 are used up, which
        // removes its entry. The 70 experience fill the 10 of level 1 and leave 60 at level 2,
        // whose reward of 5 brings the gold to 45. The 60 exceed the 50 needed next, but the table
        // has no further level, so they stay.
        call.player().pay(json("[[1, 1, 1, 99], [2, 1, 3, 30], [2, 2, 301001, 1]]"), 2);
        call.data = call.player().grant(json("[[2, 301002, 3], [6, 1001, 1], [16, 200101]]"));
        call.gainExperience(70);
    });
    EXPECT_EQ(written(player()["item"]), R"({"301002":3})");
    EXPECT_EQ(written(player()["user"]), R"({"exp":60,"gold":45,"id":"1001","level":2,"maxExp":50})");
    // The reply lists the grants in order; its entry for the pet must equal the one stored with
    // the player.
    EXPECT_EQ(outcome.reply.game["data"][1][4], player()["petList"][0]);
    EXPECT_EQ(outcome.reply.game["data"][2][2]["eid"], 200101);
    EXPECT_EQ(outcome.reply.game["event"][1]["params"]["level"], 2);
}

TEST_F(SandboxHandler, ARefusalUndoesEverything) {
    // A copy, not a reference, or it would change along with the state it is compared to.
    const Json::Value before = player();
    // 101 is one more than the 100 gold held, and -1 would add gold if it were let through. The
    // second round also relies on the first having restored the state.
    for (const int price : {101, -1}) {
        const Outcome outcome = run([price](Call& call) {
            // The item is spent and the push queued before the price fails, so there is something
            // to undo in both places.
            call.player().spendItem(301001);
            call.push(3, {});
            call.player().spend(Resource::kGold, price);
        });
        EXPECT_EQ(outcome.reply.game["status"], 1);
        EXPECT_TRUE(outcome.pushes.empty());
        EXPECT_EQ(player(), before);
    }
}

}  // namespace
}  // namespace Testing
