#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace Tavin {

/// Truncates toward zero. Where a plain cast is undefined this answers as a phone's processor does:
/// the nearest limit for a value out of range, and 0 for NaN.
template <std::signed_integral Integer = int>
constexpr Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// The nearest int, for sums and products of numbers that came from outside.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    if (value < Limits::min()) return Limits::min();
    return value > Limits::max() ? Limits::max() : static_cast<int>(value);
}

}  // namespace Tavin
