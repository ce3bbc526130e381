#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

using Headers = std::vector<std::pair<std::string, std::string>>;
using Parameters = std::map<std::string, std::string, std::less<>>;

/// The path under which the opening of a WebSocket is recorded, scripted and held.
inline constexpr std::string_view kSocketPath = "socket";

/// A request as it arrived, and what the server read in it.
struct Request {
    std::string method;
    /// As on the request line: "/api/user/init", "/?uid=1001&token=ab".
    std::string target;
    /// In the order and the spelling in which they were sent.
    Headers headers;
    std::string body;
    /// Requests that came over one kept connection share this number.
    int connection = 0;

    /// The target without its query and without "/api/" or "/" in front: "user/init", "login/main/login".
    std::string path;
    /// The body after gunzip: "payload=%13...".
    std::string inflated;
    /// The text inside the envelope, or the query of a request without a body: "a=1.500000&c=x%20y".
    std::string form;
    /// The members of the form, percent-decoded.
    Parameters parameters;
    /// Why the body could not be read; empty when it could.
    std::string fault;

    /// Empty when missing. The case of the name does not matter.
    std::string header(std::string_view name) const;
    /// Empty when missing.
    std::string parameter(std::string_view name) const;
};

/// A WebSocket message as it arrived, and what the server read in it.
struct SocketMessage {
    std::string bytes;
    bool isBinary = true;

    /// These stay as they are unless the message is a well-formed frame.
    std::int32_t command = 0;
    std::int32_t tag = 0;
    std::string text;

    bool isHeartbeat() const { return bytes == "p"; }
};

/// What the server answers to one request.
struct Reply {
    /// A game reply with code 0.
    static Reply data(Json::Value data, Json::Value events = {});
    /// A game reply without data. Status 1 is for the caller to show; status 2 logs the player out.
    static Reply refusal(int code, std::string message, int status = 1);
    /// Exactly these bytes. To `kSocketPath`, status 101 lets the socket in and any other turns it away.
    static Reply text(std::string body, int httpStatus = 200);
    /// The connection is closed without a word.
    static Reply dropped();

    int httpStatus = 200;
    Headers headers;
    /// A game reply; it is given the server's "ts" and written in place of `body`, compressed if the client asks.
    Json::Value game;
    std::string body;
    /// The head announces the whole body, but the connection is closed after this many bytes of it.
    std::optional<std::size_t> cutAfter;
    bool isDropped = false;
};

/// The content of each file of an archive, by its name there.
using Files = std::map<std::string, std::string>;

/// The app version that login replies announce.
struct AppRelease {
    std::string version;
    std::string package;
    bool isForced = false;
    /// What the server claims about the package, where that is not the truth.
    std::optional<std::string> md5;
    std::optional<int> size;
};

/// What a client needs to speak for a player.
struct Credentials {
    std::string uid;
    std::string token;
};

}  // namespace Sandbox
