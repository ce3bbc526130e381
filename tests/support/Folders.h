#pragma once

#include <filesystem>
#include <string>

namespace Testing {

std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();
/// The sample app package: tables, layouts, scripts and art.
std::filesystem::path packageFolder();

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ / relative; }

    /// Makes the file and the folders above it, and answers its path.
    std::string write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path path_;
};

/// Empty when the file is missing.
std::string contentOf(const std::filesystem::path& file);

}  // namespace Testing
