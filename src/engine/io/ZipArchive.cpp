/*
 * Reads zip archives through libzip. `open` finds the file by the search paths and hands the
 * libzip handle to the object, which owns it from then on. Entries are described by `entryAt` and
 * carry their index, by which the streaming `read` opens them again; the `read` by name combines
 * `find` with that one and collects the pieces.
 */
#include "engine/io/ZipArchive.h"

#include <zip.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tavin {

namespace {

constexpr size_t kPieceSize = size_t{64} * 1024;

}  // namespace

// `zip_discard` closes the archive without writing anything back, which suits one opened for
// reading only.
ZipArchive::ZipArchive(zip* archive) : archive_{archive, zip_discard} {}

std::optional<ZipArchive> ZipArchive::open(std::string_view name) {
    zip* archive = zip_open(Files::resolve(name).c_str(), ZIP_RDONLY, nullptr);
    if (archive) return ZipArchive{archive};
    logLine("[Error][ZipArchive::open] Missing or damaged archive: %s", name);
    return std::nullopt;
}

std::vector<ZipArchive::Entry> ZipArchive::entries() const {
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // An entry that cannot be described is left out, so the list may be shorter than `count`;
        // use `Entry::index`, not the position in the list.
        if (auto entry = entryAt(static_cast<std::uint64_t>(index))) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<ZipArchive::Entry> ZipArchive::find(const std::string& name) const {
    // Compares the names as stored, with the same flag as `entryAt`, so a name taken from an
    // `Entry` is found again.
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return std::nullopt;
    return entryAt(static_cast<std::uint64_t>(index));
}

bool ZipArchive::read(const Entry& entry, const Sink& sink) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen_index(archive_.get(), entry.index, 0),
                                                                  zip_fclose};
    if (!file) return false;

    std::string piece(kPieceSize, '\0');
    // The checksum is compared only by the read that finds the end.
    for (std::uint64_t total = 0;;) {
        const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size());
        // A 100000-byte entry may arrive as 65536 and 34464 bytes; the next read answers 0 and the
        // total matches. An early end or a negative count means failure.
        if (count <= 0) return count == 0 && total == entry.size;
        total += static_cast<std::uint64_t>(count);
        // Checked before the sink is called, so the sink never gets more bytes than the entry
        // declares.
        if (total > entry.size || !sink({piece.data(), static_cast<size_t>(count)})) return false;
    }
}

std::optional<std::string> ZipArchive::read(const std::string& name) const {
    std::string bytes;
    const auto collect = [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    };
    const auto entry = find(name);
    if (!entry || !read(*entry, collect)) return std::nullopt;
    return bytes;
}

std::optional<ZipArchive::Entry> ZipArchive::entryAt(std::uint64_t index) const {
    zip_stat_t status;
    if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &status) != 0) return std::nullopt;
    return Entry{.name = status.name, .size = status.size, .index = index};
}

}  // namespace Tavin
