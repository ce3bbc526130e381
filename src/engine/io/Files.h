#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds, reads and writes files. Any thread may call these.
///
/// An absolute name is taken as it is. A relative one is looked for in each search path in order. A relative search
/// path lies inside the package, and the empty one, which the list starts with, is the package root.
namespace Tavin::Files {

/// The folder of the read-only app package. The host sets it before launch.
void setPackageRoot(std::string folder);
/// Ends in a slash once set.
std::string packageRoot();

/// The app's private folder. The host sets it before launch.
void setWritablePath(std::string folder);
/// Ends in a slash once set.
std::string writablePath();

enum class SearchOrder { Behind, InFront };

/// The package root is searched last unless the list gives it a place.
void setSearchPaths(const std::vector<std::string>& folders);
/// A folder that is already searched keeps its place, unless it is put in front.
void addSearchPath(std::string folder, SearchOrder order = SearchOrder::Behind);
/// Each but the package root ends in a slash.
std::vector<std::string> searchPaths();

/// The full path of the file; empty when there is none.
std::string resolve(std::string_view name);
/// Folders do not count.
bool exists(std::string_view name);
/// Whether the package itself has the file, whatever the search paths hold.
bool existsInPackage(std::string_view name);

/// The file's bytes; nothing when it is missing or unreadable. Logs nothing: the caller knows whether that is a fault.
std::optional<std::string> read(std::string_view name);

enum class Access { Usual, OwnerOnly };

/// Replaces the file in one step, so that a crash leaves the old content or the new, and makes the folders above it.
/// `path` is not searched for.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes, Access access = Access::Usual);

/// Deletes what `write` left in the folder and below it when its process was killed mid-way. The drafts of this
/// process, which may be under way, stay.
void removeDrafts(const std::string& folder);

}  // namespace Tavin::Files
