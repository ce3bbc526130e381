/*
 * Holds a request's parameters as one JSON object and renders them in two ways: as the form text
 * to send, and as indented text for the log with the secrets masked.
 */
#include "net/RequestParams.h"

#include "core/utils/Encoding.h"

namespace Quillmoor {

namespace {

// Reals are tested first, because the integer branch would drop their fraction: 2.5 gives
// "2.500000". No value means that the member is left out, whereas an empty text is still sent, as
// `name=`.
std::optional<std::string> formValue(JsonView value) {
    if (value.isReal()) return formatText("%f", value.real());
    if (value.isNumeric()) return std::to_string(value.integer64());
    if (value.isText()) return Utils::Encoding::urlEncoding(value.text());
    return std::nullopt;
}

}  // namespace

RequestParams::RequestParams(std::initializer_list<std::pair<std::string, Json::Value>> members) {
    for (const auto& [name, value] : members) members_[name] = value;
}

RequestParams::RequestParams(Json::Value object) {
    // Otherwise the empty object from the header stays, so `members_` is still an object for
    // `operator[]`.
    if (object.isObject()) members_ = std::move(object);
}

std::string RequestParams::formText() const {
    std::string form;
    for (const auto& [name, member] : JsonView{members_}.members()) {
        const auto value = formValue(member);
        if (!value) continue;
        if (!form.empty()) form += '&';
        form += name + '=' + *value;
    }
    return form;
}

std::string RequestParams::logText() const {
    Json::Value masked = members_;
    for (const char* secret : {"token", "password"}) {
        // Without this test `[]` would add the missing name to the log.
        if (masked.isMember(secret)) masked[secret] = "***";
    }
    return styledJson(masked);
}

}  // namespace Quillmoor
