/*
 * Sends requests through the shared HTTP worker to a server that each test owns, and compares the
 * answers and what the server recorded. The server's reply has to be set before the request goes
 * out. One helper turns the callback into a plain result: it sends, makes sure that nothing was
 * answered inside the call, then waits for the answer.
 */
#include "engine/net/HttpWorker.h"

#include "server/Server.h"
#include "server/Wire.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Sandbox::Reply;
using ::testing::EndsWith;
using ::testing::StartsWith;

class HttpWorkerTest : public EngineTest {
protected:
    static HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> response;
        HttpWorker::getInstance()->send({.url = url}, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "Completed inside the call";
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value();
    }

    HttpResponse fetch(Reply reply) {
        server_.answerAlways("page", std::move(reply));
        return fetch(server_.url() + "/page");
    }

    Sandbox::Server server_;
};

TEST_F(HttpWorkerTest, RequestsGoInOrderOverOneKeptConnection) {
    // The length is given because a plain literal would end at the zero byte.
    const std::string binary{"a\0b", 3};
    server_.answerNext("page", Reply::text("first"));
    server_.answerNext("page", Reply::text("second"));
    std::string answers;
    const auto collect = [&](const HttpResponse& answer) { answers += answer.body + ";"; };

    auto* worker = HttpWorker::getInstance();
    worker->send({HttpRequest::Method::Post, server_.url() + "/page", {"X-Kind: test"}, binary}, collect);
    worker->send({.url = server_.url() + "/page"}, collect);
    ASSERT_TRUE(waitUntil([&] { return worker->isIdle(); }));

    EXPECT_EQ(answers, "first;second;");
    const auto requests = server_.requests();
    EXPECT_EQ(requests.at(0).body, binary);
    EXPECT_EQ(requests.at(0).header("X-Kind"), "test");
    EXPECT_EQ(requests.at(1).method, "GET");
    // The first request's header must not carry over to the second, though both use one
    // connection.
    EXPECT_EQ(requests.at(1).header("X-Kind"), "");
    EXPECT_EQ(requests.at(0).connection, requests.at(1).connection);
}

TEST_F(HttpWorkerTest, DecodesACompressedAnswer) {
    EXPECT_EQ(fetch(Reply{.headers = {{"Content-Encoding", "gzip"}}, .body = Sandbox::Wire::gzip("plain")}).body,
              "plain");
}

TEST_F(HttpWorkerTest, EachFailureIsToldInItsOwnWords) {
    const HttpResponse refused = fetch("http://127.0.0.1:1/");
    EXPECT_EQ(refused.status, HttpResponse::kNoStatus);
    EXPECT_THAT(refused.error, EndsWith("Connection refused"));
    // The empty label between the two dots makes the name invalid.
    EXPECT_THAT(fetch("http://no..host/").error, StartsWith("Couldn't resolve host"));

    const HttpResponse missing = fetch(Reply::text("gone", 404));
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.status, 404);
    // Ten bytes are promised and four arrive: a partial body counts as a failure.
    EXPECT_FALSE(fetch(Reply{.body = "half of it", .cutAfter = 4}).succeeded());
    // The file exists, so the failure comes from the scheme and not from a missing file.
    EXPECT_FALSE(fetch("file://" + folder_.write("secret", "local")).succeeded());

    // Set last, because the worker is shared: 30 ms could also cut off the fetches above.
    HttpWorker::getInstance()->setTimeouts({.read = 30ms});
    server_.hold("page");
    EXPECT_THAT(fetch(Reply::text("late")).error, StartsWith("Operation timed out"));
}

}  // namespace
}  // namespace Testing
