#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Tavin {

/// A zip file opened for reading, by one thread at a time.
class ZipArchive {
public:
    struct Entry {
        /// As stored, so it may point anywhere: check it before using it as a path.
        std::string name;
        std::uint64_t size = 0;
        std::uint64_t index = 0;

        bool isFolder() const { return name.ends_with('/'); }
    };

    /// Takes the next piece of an entry; false stops the reading.
    using Sink = std::function<bool(std::string_view piece)>;

    /// The name goes through the search paths. Nothing, and a log line, for a missing or damaged file.
    static std::optional<ZipArchive> open(std::string_view name);

    /// In stored order.
    std::vector<Entry> entries() const;
    std::optional<Entry> find(const std::string& name) const;

    /// False when the entry is damaged or the sink stopped.
    [[nodiscard]] bool read(const Entry& entry, const Sink& sink) const;
    /// Nothing when the entry is missing or damaged.
    std::optional<std::string> read(const std::string& name) const;

private:
    explicit ZipArchive(zip* archive);

    std::optional<Entry> entryAt(std::uint64_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace Tavin
