#pragma once

#include <filesystem>
#include <string>

#include "engine/io/Files.h"

namespace Tavin {

/// One key for all the ways to name a file. A name that is no file is its own key.
inline std::string cacheKeyOf(const std::string& name) {
    const std::filesystem::path file = Files::resolve(name);
    return file.empty() ? name : file.lexically_normal().string();
}

}  // namespace Tavin
