/*
 * Compares a request made through the game with the same exchange done directly with libcurl, then
 * checks that the heap stays level over thousands of requests. A first server captures the payload
 * that the game sends, so that the bare client compresses and posts the same bytes. Both sides
 * then talk to a second server, which gives the same fixed reply. The game's requests finish on
 * the main thread, so each one pumps that thread's work until the HTTP worker is idle.
 */
#include <curl/curl.h>
#include <json/reader.h>
#include <malloc.h>

#include "Figure.h"
#include "Phone.h"
#include "core/storage/UserPreferences.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/net/HttpWorker.h"
#include "engine/scene/Stage.h"
#include "net/NetworkManager.h"
#include "net/servers/ServerManager.h"
#include "server/Server.h"
#include "server/Wire.h"
#include "support/Folders.h"

namespace {

using namespace Quillmoor;

constexpr const char* kPath = "pet/upgrade";

/// A reply of the usual size: a few records and no more.
Sandbox::Reply usualReply() {
    Json::Value data;
    for (int index = 0; index < 20; ++index) {
        Json::Value& pet = data["pets"][index];
        pet["id"] = 1000 + index;
        pet["level"] = index;
        pet["name"] = "Fernwhistle";
    }
    return Sandbox::Reply::data(data);
}

void requestThroughTheGame() {
    NetworkManager::getInstance()->get(kPath, {{"pid", 1001}, {"count", 3}},
                                       [](NetworkResponse* reply) { Bench::DoNotOptimize(reply->code()); });
    while (!HttpWorker::getInstance()->isIdle()) {
        // One second is the longest single wait, not a limit for the request: when it passes
        // without work, the loop looks at the worker again and goes on waiting.
        if (MainThread::waitForWork(std::chrono::seconds{1})) MainThread::drain();
    }
    FramePool::drain();
}

/// The same exchange with nothing but zlib, libcurl and jsoncpp.
class BareClient {
public:
    // The options set here stay with the handle, and request() reuses it, so libcurl can keep the
    // connection open from one request to the next.
    BareClient(const std::string& url, std::string payload) : payload_{std::move(payload)} {
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        // An empty string makes libcurl ignore any proxy named in the environment.
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers_.get());
        // With this set, libcurl unpacks a compressed reply itself, so `collect` receives plain
        // JSON.
        curl_easy_setopt(curl_.get(), CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, collect);
    }

    void request() {
        // Compression is repeated for each request, as it is part of the exchange being timed.
        const std::string body = Sandbox::Wire::gzip(payload_);
        std::string answer;
        // libcurl keeps the pointer and does not copy the bytes, so `body` has to live until the
        // transfer is done. The size is given apart because gzip data can contain zero bytes.
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer);
        Json::Value reply;
        if (curl_easy_perform(curl_.get()) != CURLE_OK ||
            !reader_->parse(answer.data(), answer.data() + answer.size(), &reply, nullptr)) {
            // A failed exchange could be quicker than a real one and would spoil the floor, so the
            // program stops at once.
            std::abort();
        }
    }

private:
    // libcurl takes any result other than the number of bytes it passed as an error and ends the
    // transfer. Its size argument is 1 by definition, so `count` is that number.
    static size_t collect(char* bytes, size_t /*one*/, size_t count, void* answer) {
        static_cast<std::string*>(answer)->append(bytes, count);
        return count;
    }

    std::string payload_;
    // Declared before `curl_` and therefore destroyed after it: the handle refers to this list
    // without owning it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{
        curl_slist_append(nullptr, "Content-encoding: gzip"), curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<Json::CharReader> reader_{Json::CharReaderBuilder{}.newCharReader()};
};

/// What the game compresses for one request, as a server saw it.
std::string capturedPayload() {
    Sandbox::Server witness;
    witness.answerAlways(kPath, usualReply());
    // The game is left pointing at this server, which is gone when the function returns. The
    // caller must set another address before the next request.
    ServerManager::getInstance()->set_currentHttpUrl(witness.apiUrl());
    requestThroughTheGame();
    return witness.lastRequest(kPath).inflated;
}

// Adds the bytes in use in malloc's arenas to those in separately mapped blocks, so large
// allocations count too.
double heapKilobytesAfter(int requests) {
    for (int count = 0; count < requests; ++count) requestThroughTheGame();
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace

int main() {
    Bench::Phone phone;
    MainThread::adopt();
    Files::setPackageRoot(Testing::packageFolder());
    Files::setWritablePath(phone.folder.path());
    Stage::getInstance()->runScene(Node::create());
    UserPreferences::getInstance()->setString("uid", "1001");
    UserPreferences::getInstance()->setString("token", std::string(32, 'a'));

    Sandbox::Server server{{.keepsArrivals = false}};
    server.answerAlways(kPath, usualReply());
    BareClient bare{server.apiUrl() + "/" + kPath, capturedPayload()};
    ServerManager::getInstance()->set_currentHttpUrl(server.apiUrl());

    Bench::compareTimes("request round trip", 2, requestThroughTheGame, [&] { bare.request(); });
    // The first thousand requests fill whatever is kept for reuse and set the baseline. After
    // that, 5000 KB may grow to 5100 KB at most.
    const double warm = heapKilobytesAfter(1000);
    Bench::report("heap after 10,000 more requests", heapKilobytesAfter(10'000), warm, "KB", 1.02);
    return Bench::exitCode();
}
