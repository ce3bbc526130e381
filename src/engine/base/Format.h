#pragma once

#include <fmt/printf.h>

#include <string>
#include <type_traits>

namespace Tavin {
namespace Detail {

std::string formatArguments(const char* pattern, fmt::printf_args arguments);

template <class T>
decltype(auto) printable(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return (value);
    }
}

}  // namespace Detail

/// Type-safe printf: "%s" takes a std::string, "%d" any integer or enumeration.
/// Only for patterns written in the source; one that does not fit its arguments comes back unfilled.
template <class... Args>
std::string formatText(const char* pattern, const Args&... args) {
    return Detail::formatArguments(pattern, fmt::make_printf_args(Detail::printable(args)...));
}

}  // namespace Tavin
