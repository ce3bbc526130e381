#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quillmoor {

enum class UpdateAppErrorCode { CreateFile = 0, Network = 1 };

/// The download of an app package into a file that may hold its beginning already.
struct PackageTransfer {
    /// Blocks until the transfer has ended and the file is closed. No error means that the file has the full size.
    /// `report` is called on the same thread, often with the same percent.
    std::optional<UpdateAppErrorCode> run(const std::function<void(int percent)>& report) const;

    std::string url;
    std::string path;
    std::int64_t oldSize = 0;
    std::int64_t packageSize = 0;
};

}  // namespace Quillmoor
