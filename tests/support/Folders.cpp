/*
 * Names the source and build folders fixed at compile time, and makes, fills, reads and removes
 * temporary ones.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return SOURCE_FOLDER;
}

fs::path buildFolder() {
    return BUILD_FOLDER;
}

fs::path packageFolder() {
    return buildFolder() / "package";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quillmoor-XXXXXX";
    // `mkdtemp` overwrites the six X's in place, so `pattern` holds the real path only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"Cannot make " + pattern};
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& relative, const std::string& content) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << content;
    return file;
}

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
}

}  // namespace Testing
