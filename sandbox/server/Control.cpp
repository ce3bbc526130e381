/*
 * Carries out orders, each a verb with a JSON object, by calling the Server and answering in plain
 * text. control tries ask first, whose verbs have an answer, and passes any other verb to command,
 * which throws if it does not know it either. Exceptions end in control, where the message becomes
 * the body of a 400.
 */
#include "server/Control.h"

#include <algorithm>

#include "server/Data.h"
#include "server/Refusal.h"
#include "server/Wire.h"

namespace Sandbox {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;

// The tests run in order of precedence: "drop" beats "text", and "text" beats "code". An order of
// {"code": 5, "message": "no"} gives a refusal with status 1, and one with none of the three gives
// a data reply. The order is const, so a missing member reads as null and is not added.
Reply replyIn(const Json::Value& order) {
    if (order.isMember("drop")) return Reply::dropped();
    if (order.isMember("text")) return Reply::text(text(order["text"]), integer(order["httpStatus"], kOk));
    if (!order.isMember("code")) return Reply::data(order["data"], order["events"]);
    return Reply::refusal(integer(order["code"]), text(order["message"]), integer(order["status"], 1));
}

Files filesIn(const Json::Value& order) {
    Files files;
    // Without "files" there are no names, and the result is an empty set.
    for (const std::string& name : order["files"].getMemberNames()) {
        const Json::Value& content = order["files"][name];
        // A string is the file's content as it stands; anything else is written as JSON, so {"x":
        // 1} becomes {"x":1}.
        files[name] = content.isString() ? text(content) : written(content);
    }
    return files;
}

std::size_t sizeIn(const Json::Value& value) {
    // A negative number would wrap round to a huge size in the cast, so -1 gives 0.
    return static_cast<std::size_t>(std::max(0, integer(value)));
}

std::string listed(const std::vector<Request>& requests) {
    std::string lines;
    for (const Request& request : requests) {
        std::string line = request.path;
        if (const std::string range = request.header("Range"); !range.empty()) line += "\trange=" + range;
        for (const auto& [name, value] : request.parameters) {
            // Tabs separate the fields and a newline ends the request, so both become spaces
            // inside a value. A request for /a with id 7 is listed as /a, a tab and id=7.
            std::string flat = value;
            std::ranges::replace_if(flat, [](char letter) { return letter == '\n' || letter == '\t'; }, ' ');
            line.append("\t").append(name).append("=").append(flat);
        }
        lines += line + "\n";
    }
    return lines;
}

std::string publishApp(Server& server, const Json::Value& order) {
    // The period is a prime, so a piece that is resumed at the wrong place changes the digest.
    constexpr std::size_t kPeriod = 251;
    AppRelease release{text(order["version"]), std::string(sizeIn(order["size"]), 0), integer(order["forced"]) != 0};
    // The bytes count from 0 to 250 and start again, so byte 251 is 0 and byte 260 is 9.
    for (std::size_t at = 0; at < release.package.size(); ++at) release.package[at] = static_cast<char>(at % kPeriod);
    // An order may name an md5 that does not fit the package; the answer is still the digest of
    // the real bytes.
    if (order.isMember("md5")) release.md5 = text(order["md5"]);
    // Taken before the release is moved away.
    std::string digest = Wire::md5(release.package);
    server.publishApp(std::move(release));
    return digest;
}

std::string visitPlayer(Server& server, const Json::Value& order) {
    const std::string uid = server.signIn(text(order["username"])).uid;
    // Edits before reading, so the answer shows the merged state.
    if (order["merge"].isObject()) server.editPlayer(uid, [&](Json::Value& state) { merge(state, order["merge"]); });
    // The path picks one value out of the state, as ".user.level" does; a path that leads nowhere
    // is written as null.
    return written(Json::Path{text(order["read"])}.resolve(server.player(uid)));
}

/// The verbs that have an answer.
std::optional<std::string> ask(Server& server, const std::string& verb, const Json::Value& order) {
    if (verb == "openSockets") return std::to_string(server.openSockets());
    if (verb == "requests")
        return listed(order.isMember("path") ? server.requests(text(order["path"])) : server.requests());
    if (verb == "publishConfig")
        return server.publishConfig(text(order["name"]), text(order["version"]), filesIn(order));
    if (verb == "publishPack") return server.publishPack(text(order["tag"]), filesIn(order));
    if (verb == "publishApp") return publishApp(server, order);
    if (verb == "player") return visitPlayer(server, order);
    // Tells control that the verb is not one of these. An empty string would count as an answer,
    // as with "requests" when none has arrived.
    return std::nullopt;
}

void command(Server& server, const std::string& verb, const Json::Value& order) {
    const std::string path = text(order["path"]);
    // Must stand before the plain "answer", which would otherwise take these orders too and set
    // the reply for one request only.
    if (verb == "answer" && integer(order["always"]) != 0) return server.answerAlways(path, replyIn(order));
    if (verb == "answer") return server.answerNext(path, replyIn(order));
    if (verb == "answerAsUsual") return server.answerAsUsual(path);
    if (verb == "hold") return server.hold(path);
    if (verb == "release") return server.release(path);
    if (verb == "push") return server.push(integer(order["code"]), order["data"]);
    if (verb == "closeSockets") return server.closeSockets();
    if (verb == "dropSockets") return server.dropSockets();
    if (verb == "forgetArrivals") return server.forgetArrivals();
    if (verb == "cutNextDownload") return server.cutNextDownload(sizeIn(order["bytes"]));
    // Read as 64 bits, since integer would clamp it to the range of int.
    if (verb == "setTime") return server.setTime(order["now"].asInt64());
    throw Refusal{"there is no verb " + verb};
}

}  // namespace

Reply control(Server& server, const std::string& verb, std::string_view body) {
    try {
        // No body counts as an empty object, for verbs that need no members. A body that cannot be
        // parsed becomes null and is refused on the next line.
        const Json::Value order = body.empty() ? object() : parse(body).value_or(Json::Value{});
        require(order.isObject(), "the body is no JSON object");
        if (auto answer = ask(server, verb, order)) return Reply::text(std::move(*answer));
        command(server, verb, order);
        return Reply::text({});
    } catch (const std::exception& error) {
        return Reply::text(error.what(), kBadRequest);
    }
}

}  // namespace Sandbox
