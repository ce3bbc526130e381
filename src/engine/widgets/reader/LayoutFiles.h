#pragma once

#include <map>
#include <string>

#include "engine/base/JsonView.h"

namespace Tavin {

/// The files that one layout is made of. Throws `LayoutFault`.
class LayoutFiles {
public:
    /// The file's root, with every `like` in it and below it replaced by what it names.
    Json::Value rootOf(const std::string& file);

private:
    const Json::Value& contentOf(const std::string& path);
    Json::Value filledIn(JsonView node, const std::string& path, int depth);
    Json::Value templateNamed(const std::string& reference, const std::string& path, int depth);

    std::map<std::string, Json::Value> contents_;
};

}  // namespace Tavin
