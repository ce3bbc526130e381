#pragma once

#include "core/utils/Text.h"

/// The last three digits of the id of a skill or a buff are its level.
namespace Quillmoor {

inline constexpr int kLevelsPerId = 1000;

/// The id with a level of 0, which names the row that all levels share.
inline std::string baseIdOf(const std::string& id) {
    return std::to_string(Utils::String::toInt(id) / kLevelsPerId * kLevelsPerId);
}

inline int levelOf(const std::string& id) {
    return Utils::String::toInt(id) % kLevelsPerId;
}

/// The id so many levels further.
inline std::string idAfter(const std::string& id, int levels) {
    return std::to_string(std::int64_t{Utils::String::toInt(id)} + levels);
}

}  // namespace Quillmoor
