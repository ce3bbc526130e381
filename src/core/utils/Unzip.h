#pragma once

#include <functional>
#include <string>

namespace Quillmoor::Utils::Encoding {

/// Unpacks an archive into a folder, leaving out entries whose names begin with "_".
///
/// The first entry that is empty, damaged, huge, unwritable or aimed outside the folder ends the work; the files
/// written before it stay. `callback` is called once: before this returns or, when `async`, later on the main thread.
void unzip(const std::string& zipFile, const std::string& folder, bool async = false,
           std::function<void(bool success)> callback = nullptr, bool keepFirstComponent = true);

}  // namespace Quillmoor::Utils::Encoding
