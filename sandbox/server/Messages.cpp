/*
 * Looks up what a request carries and builds the common kinds of reply, as game JSON or as plain
 * text.
 */
#include "server/Messages.h"

#include <algorithm>
#include <cctype>

#include "server/Data.h"

namespace Sandbox {

std::string Request::header(std::string_view name) const {
    // Takes an unsigned char because `std::tolower` is undefined for negative values, which a
    // plain char may have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [sentName, value] : headers) {
        // The first match wins when a header was sent twice.
        if (std::ranges::equal(sentName, name, {}, lower, lower)) return value;
    }
    return {};
}

std::string Request::parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string{} : found->second;
}

Reply Reply::data(Json::Value data, Json::Value events) {
    Reply reply{.game = object({{"code", 0}, {"status", 0}, {"msg", ""}})};
    reply.game["data"] = std::move(data);
    // The client gets an empty list rather than null when there are no events.
    reply.game["event"] = events.isNull() ? array() : std::move(events);
    return reply;
}

Reply Reply::refusal(int code, std::string message, int status) {
    return {.game = object({{"code", code}, {"status", status}, {"msg", std::move(message)}})};
}

Reply Reply::text(std::string body, int httpStatus) {
    return {.httpStatus = httpStatus, .body = std::move(body)};
}

Reply Reply::dropped() {
    return {.isDropped = true};
}

}  // namespace Sandbox
