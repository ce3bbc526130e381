#include "net/NetworkResponse.h"

#include "core/services/TimeManager.h"

namespace Quillmoor {

namespace {

std::optional<Network::Status> statusOf(JsonView reply) {
    // A text, a boolean or a null would read as 0 or 1, and so pass for a granted or a refused reply.
    if (!reply["status"].isInteger()) return std::nullopt;
    const auto status = static_cast<Network::Status>(reply["status"].integer());
    if (status < Network::Status::Success || status > Network::Status::Fatal) return std::nullopt;
    return status;
}

}  // namespace

bool NetworkResponse::setResponseString(std::string text) {
    responseString_ = std::move(text);
    Json::Value document = parseJson(responseString_).value_or(Json::Value{});
    const JsonView reply{document};
    if (!reply["code"].isInteger()) return refuse(Network::Code::kUnreadable);
    const auto status = statusOf(reply);
    if (!status) return refuse(Network::Code::kBadStatus);

    status_ = *status;
    code_ = reply["code"].integer();
    timestamp_ = reply["ts"].real();
    message_ = reply["msg"].text();
    data_ = std::move(document["data"]);
    events_ = std::move(document["event"]);
    if (reply["ts"].isNumber()) TimeManager::getInstance()->sync(truncated<std::time_t>(timestamp_));
    return code_ == Network::Code::kSuccess;
}

bool NetworkResponse::setPushString(std::string text) {
    responseString_ = std::move(text);
    auto body = parseJson(responseString_);
    if (!body) return refuse(Network::Code::kUnreadable);

    data_ = std::move(*body);
    timestamp_ = 0;
    status_ = Network::Status::Success;
    code_ = Network::Code::kSuccess;
    message_.clear();
    return true;
}

bool NetworkResponse::refuse(int code) {
    status_ = Network::Status::Failure;
    code_ = code;
    return false;
}

}  // namespace Quillmoor
