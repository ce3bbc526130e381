#include "engine/net/HttpSession.h"

#include <curl/curl.h>

#include <array>
#include <system_error>

#include "engine/base/Format.h"

namespace Tavin {

namespace {

/// A body is held in memory, and a few compressed bytes can stand for any number.
constexpr size_t kLargestBody = size_t{256} * 1024 * 1024;
constexpr long kMostRedirects = 5;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList headerList(const std::vector<std::string>& lines) {
    // An empty "Expect" saves a large body the round trip of asking for permission.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

size_t collectBody(char* bytes, size_t /*one*/, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

void setPolicy(CURL* curl, const HttpTimeouts& timeouts) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Connect directly, as the WebSocket does, whatever the environment names.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.read.count()));
}

void setRequest(CURL* curl, const HttpRequest& request, const HeaderList& headers) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

long infoOf(CURL* curl, CURLINFO info) {
    long value = 0;
    curl_easy_getinfo(curl, info, &value);
    return value;
}

// Callers tell failures apart by their words, which libcurl changes from version to version.
std::string describeFailure(CURL* curl, CURLcode code, std::string detail) {
    if (detail.empty()) detail = curl_easy_strerror(code);
    const auto systemError = static_cast<int>(infoOf(curl, CURLINFO_OS_ERRNO));

    if (code == CURLE_COULDNT_RESOLVE_HOST) return formatText("Couldn't resolve host (%s)", detail);
    if (code == CURLE_OPERATION_TIMEDOUT) return formatText("Operation timed out (%s)", detail);
    if (code == CURLE_COULDNT_CONNECT && systemError != 0) {
        return formatText("%s: %s", detail, std::generic_category().message(systemError));
    }
    return detail;
}

}  // namespace

HttpSession::HttpSession() : curl_{curl_easy_init(), curl_easy_cleanup} {}

HttpResponse HttpSession::exchange(const HttpRequest& request, const HttpTimeouts& timeouts) {
    HttpResponse response{.url = request.url};
    const HeaderList headers = headerList(request.headers);
    std::array<char, CURL_ERROR_SIZE> detail{};

    CURL* curl = curl_.get();
    setPolicy(curl, timeouts);
    setRequest(curl, request, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail.data());

    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
        response.error = describeFailure(curl, code, detail.data());
        response.body.clear();
    } else {
        response.status = infoOf(curl, CURLINFO_RESPONSE_CODE);
        if (response.status / 100 != 2) {
            response.error = formatText("The requested URL returned error: %d", response.status);
        }
    }
    // Forgets the pointers into this call; the connections stay.
    curl_easy_reset(curl);
    return response;
}

}  // namespace Tavin
