/*
 * Looks up stored files by request path and turns them into whole or partial HTTP replies, and
 * stores posted files in the same map. An upload can thus be fetched at once through `serve`,
 * ranges included.
 */
#include "server/Downloads.h"

#include <charconv>

namespace Sandbox {

namespace {

constexpr int kCreated = 201;
constexpr int kPartialContent = 206;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;

/// The bytes that "bytes=first-" or "bytes=first-last" names; any other range counts as the whole file.
Reply rangeOf(const std::string& file, std::string_view range) {
    constexpr std::string_view kUnit = "bytes=";
    if (!range.starts_with(kUnit)) return Reply::text(file);
    const char* end = range.data() + range.size();
    std::size_t first = 0;
    const auto [dash, error] = std::from_chars(range.data() + kUnit.size(), end, first);
    // A suffix range such as "bytes=-5" fails here too, since an unsigned number takes no minus
    // sign.
    if (error != std::errc{} || dash == end) return Reply::text(file);
    // Stays as it is when no last byte can be read, so an open range runs to the end. For 10
    // bytes, "bytes=4-" gives last = 10, clamped below to 9: six bytes, "bytes 4-9/10".
    std::size_t last = file.size();
    std::from_chars(dash + 1, end, last);

    const std::string total = "/" + std::to_string(file.size());
    if (first >= file.size() || last < first) {
        return {.httpStatus = kRangeNotSatisfiable, .headers = {{"Content-Range", "bytes *" + total}}};
    }
    last = std::min(last, file.size() - 1);
    return {.httpStatus = kPartialContent,
            .headers = {{"Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + total}},
            .body = file.substr(first, last - first + 1)};
}

}  // namespace

Reply Downloads::serve(const Request& request) {
    const auto found = files.find(request.path);
    if (found == files.end()) return Reply::text("there is no file " + request.path, kNotFound);
    Reply reply = rangeOf(found->second, request.header("Range"));
    // One cut serves one found file; a missing file leaves it waiting.
    reply.cutAfter = std::exchange(nextCut, std::nullopt);
    return reply;
}

Reply Downloads::keep(const Request& request, const std::string& serverUrl) {
    // The `min` keeps `substr` from throwing on a path shorter than the prefix.
    const std::string_view name = std::string_view{request.path}.substr(std::min(request.path.size(), kUploads.size()));
    if (!request.path.starts_with(kUploads) || name.empty() || name.find('/') != std::string_view::npos) {
        return Reply::text("only a file of " + std::string{kUploads} + " can be posted", kForbidden);
    }
    files[request.path] = request.body;
    return Reply::text(serverUrl + "/" + request.path, kCreated);
}

}  // namespace Sandbox
