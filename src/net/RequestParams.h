#pragma once

#include <initializer_list>

#include "core/Engine.h"

namespace Quillmoor {

/// The parameters of a request: `{}`, `{{"id", id}, {"count", 3}}`, or a JSON object built beforehand.
/// Texts, numbers and booleans are sent. An array or object is not: send its `compactJson` text.
class RequestParams {
public:
    RequestParams() = default;
    RequestParams(std::initializer_list<std::pair<std::string, Json::Value>> members);
    /// Anything but an object counts as no parameters.
    RequestParams(Json::Value object);

    Json::Value& operator[](const std::string& name) { return members_[name]; }
    bool has(const std::string& name) const { return members_.isMember(name); }
    const Json::Value& json() const { return members_; }

    /// "a=1&b=x%20y", sorted by name.
    std::string formText() const;
    /// Indented JSON with the secrets masked.
    std::string logText() const;

private:
    Json::Value members_{Json::objectValue};
};

}  // namespace Quillmoor
