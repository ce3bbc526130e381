#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tavin::Java {

class Ref;

/// A `String[]`.
using Texts = std::vector<std::string>;
/// A `java.util.HashMap` of texts. It crosses only into Java.
using TextMap = std::map<std::string, std::string>;

/// Whatever crosses to or from Java. The first alternative is "no answer": void, null or a failed call.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Texts,
                           std::vector<std::int32_t>, std::vector<double>, TextMap, Ref>;

}  // namespace Tavin::Java
