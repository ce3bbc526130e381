#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Tavin {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// Only http and https are spoken.
    std::string url;
    /// Whole lines, as in "Name: value".
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse {
    static constexpr long kNoStatus = -1;

    /// The whole answer arrived, with a status of the 200s.
    bool succeeded() const { return error.empty(); }

    std::string url;
    /// `kNoStatus` when the exchange broke off.
    long status = kNoStatus;
    /// Already decoded from its content encoding.
    std::string body;
    /// Begins with "Couldn't resolve host" or "Operation timed out" for those failures, and ends with the system's
    /// own words ("Network is unreachable") when no connection could be made.
    std::string error;
};

struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds{30};
    /// For the whole exchange.
    std::chrono::milliseconds read = std::chrono::seconds{60};
};

}  // namespace Tavin
