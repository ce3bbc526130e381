/*
 * Sends form texts as compressed POST requests and sorts the answers. Each request waits in
 * `pending_` under a tag of its own, which the worker's answer brings back to find the callback.
 * Only a reply that passes all the checks updates the models and reaches that callback. The other
 * outcomes end here, in a log line or a dialog that closes the session, so a caller cannot count
 * on being called back.
 */
#include "net/transport/HttpClient.h"

#include "core/config/Config.h"
#include "core/script/Tavin2d.h"
#include "core/utils/Encoding.h"
#include "core/utils/Random.h"
#include "engine/net/HttpWorker.h"
#include "net/NetworkManager.h"
#include "net/ReplyEvents.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {

namespace {

std::string addressOf(const std::string& path) {
    constexpr std::string_view kScheme = "http";
    if (path.size() > kScheme.size() && path.starts_with(kScheme)) return path;
    return formatText("%s/%s", ServerManager::getInstance()->getHttpUrl(), path);
}

std::string bodyOf(const std::string& formText) {
    using namespace Utils::Encoding;
    // Compression is outermost in both cases, to match the "Content-encoding" header that
    // `request` sends. The encrypted text is URL-encoded so that it stays a single form value.
    return gzip(Config::Function::isEncryptNetwork ? "payload=" + urlEncoding(encryptString(formText)) : formText);
}

/// An empty text gives the dialog's general one.
void endSession(const std::string& text = {}) {
    NetworkManager::getInstance()->handleError(text, /*logoutOnConfirm=*/true);
}

void endSessionAndLeaveServer(const std::string& text) {
    // Makes the next `downloadServers` ask the service again instead of answering from the list in
    // memory.
    ServerManager::getInstance()->set_isReady(false);
    endSession(text);
}

// Recognises errors by their English wording, so these texts must match the transport's exactly.
// An unknown error gives the empty text and with it the general dialog.
std::string adviceFor(const std::string& transportError) {
    if (transportError.starts_with("Couldn't resolve host") || transportError.ends_with("Network is unreachable")) {
        return "沒有檢測到網絡，請檢查手機是否打開3/4G或者連接到Wifi";
    }
    if (transportError.starts_with("Operation timed out")) return "網絡環境不理想，請等待網絡條件改善或者切換網絡";
    return {};
}

void handleTransportFailure(const HttpResponse& answer) {
    logLine("[Error][HttpClient::onHttpRequestCompleted] Bad response\nurl: %s\ncode: %ld\nmessage: %s\nresponse: %s",
            answer.url, answer.status, answer.error, answer.body);
    // Without a status no server answered, so the advice concerns the player's network. With one,
    // the error itself is shown briefly beside the general dialog.
    if (answer.status == HttpResponse::kNoStatus) {
        endSession(adviceFor(answer.error));
    } else {
        Utils::Tavin2d::showMessage(answer.error);
        endSession();
    }
}

void handleFatalReply(const HttpResponse& answer, int code) {
    logLine("[Error][HttpClient::onHttpRequestCompleted] Response error\nurl: %s\nresponse: %s", answer.url,
            answer.body);
    if (code == Network::Code::kMaintenance) {
        endSessionAndLeaveServer("Sorry，服務器停服維護中！詳情見公告。");
    } else if (code == Network::Code::kCheating) {
        endSession("檢測到數據異常，請不要使用作弊手段！");
    } else {
        endSession();
    }
}

// The order of the tests matters: a bad operation is only logged, even if its status is fatal, and
// the ban is tested by code for replies whose status is not fatal.
void handleReply(const HttpResponse& answer, const ResponseCallback& callback, bool keepEvents) {
    auto* reply = NetworkResponse::create();
    reply->setResponseString(answer.body);

    if (reply->code() == Network::Code::kBadOperation) {
        logLine("[Error][HttpClient::onHttpRequestCompleted] Bad operation\nurl: %s\ncode: %ld\nresponse: %s",
                answer.url, answer.status, answer.body);
    } else if (reply->status() == Network::Status::Fatal) {
        handleFatalReply(answer, reply->code());
    } else if (reply->code() == Network::Code::kBanned) {
        endSessionAndLeaveServer("您的賬號已被管理員查封！");
    } else {
        // Events go first, so that the callback sees models already up to date. With `keepEvents`
        // they are left for the callback to apply.
        if (!keepEvents) ReplyEvents::get().apply(reply->events());
        if (callback) callback(reply);
    }
}

}  // namespace

void HttpClient::init() {
    HttpWorker::getInstance()->setTimeouts({.connect = std::chrono::seconds{Config::Network::ConnectTimeout},
                                            .read = std::chrono::seconds{Config::Network::ReadTimeout}});
}

void HttpClient::request(const std::string& path, const std::string& formText, ResponseCallback callback,
                         bool keepEvents) {
    HttpRequest request{.method = HttpRequest::Method::Post,
                        .url = addressOf(path),
                        .headers = {"Content-encoding: gzip", "Accept-encoding: gzip,deflate"},
                        .body = bodyOf(formText)};
    const std::string tag = unusedTag();
    // Entered before sending, so that the answer finds its request however soon it comes.
    pending_[tag] = {std::move(callback), keepEvents};
    HttpWorker::getInstance()->send(std::move(request),
                                    [this, tag](const HttpResponse& answer) { onHttpRequestCompleted(tag, answer); });
}

// With "ab" and "ab+" both waiting, a draw of "ab" gives "ab++". The loop ends because `pending_`
// is finite and the tag grows each time.
std::string HttpClient::unusedTag() const {
    std::string tag = Utils::Random::randomString();
    // Drawing again would never end on a source of chance that is fixed.
    while (pending_.contains(tag)) tag += '+';
    return tag;
}

void HttpClient::onHttpRequestCompleted(const std::string& tag, const HttpResponse& answer) {
    NetworkManager::getInstance()->resetRequestTime();
    NetworkManager::getInstance()->clearOverlay();

    // Taken out before it is handled, so the callback may send new requests and a second answer
    // under the tag finds nothing. The extracted node keeps the callback alive while it runs.
    const auto request = pending_.extract(tag);
    if (!request) {
        logLine("[Error][HttpClient::onHttpRequestCompleted] No request found");
    } else if (!answer.succeeded()) {
        handleTransportFailure(answer);
    } else {
        handleReply(answer, request.mapped().callback, request.mapped().keepEvents);
    }
}

}  // namespace Quillmoor
