#pragma once

#include <cmath>

namespace Quillmoor {

/// How fast battles and frame animations play: their times are divided by the factor.
class ActionSpeed {
public:
    static const ActionSpeed Normal;
    static const ActionSpeed Fast;
    static const ActionSpeed VeryFast;

    constexpr explicit ActionSpeed(double factor) : factor_(factor) {}

    constexpr double factor() const { return factor_; }

    /// Tolerant, since a speed is kept in the preferences as a rounded number.
    bool operator==(const ActionSpeed& other) const { return std::abs(factor_ - other.factor_) < 0.001; }

private:
    double factor_;
};

inline constexpr ActionSpeed ActionSpeed::Normal{1.5};
inline constexpr ActionSpeed ActionSpeed::Fast{2.3};
inline constexpr ActionSpeed ActionSpeed::VeryFast{3.2};

}  // namespace Quillmoor
