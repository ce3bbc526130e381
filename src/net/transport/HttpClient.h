#pragma once

#include <map>

#include "engine/net/HttpMessage.h"
#include "net/NetworkResponse.h"

namespace Quillmoor {

/// Turns a request of the `NetworkManager` into an exchange with the game server, and decides what its answer leads to.
class HttpClient : public Singleton<HttpClient> {
public:
    /// Sends a POST, the only method that the server takes.
    void request(const std::string& path, const std::string& formText, ResponseCallback callback, bool keepEvents);
    /// The answers to the requests that are out will call nothing.
    void clearRequests() { pending_.clear(); }

private:
    friend Singleton;

    struct Pending {
        ResponseCallback callback;
        bool keepEvents = false;
    };

    void init();
    std::string unusedTag() const;
    void onHttpRequestCompleted(const std::string& tag, const HttpResponse& answer);

    std::map<std::string, Pending> pending_;
};

}  // namespace Quillmoor
