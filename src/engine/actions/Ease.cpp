/*
 * Maps the time of an action, from 0 to 1, to its progress along a curve. For each family one
 * direction is written out and the other is obtained by mirroring it. `progressAt` settles both
 * ends itself, so the curves need not be exact there.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace Tavin {
namespace {

using std::numbers::pi;

double sineIn(double time) {
    return 1 - std::cos(time * pi / 2);
}
double cubicIn(double time) {
    return time * time * time;
}
double exponentialIn(double time) {
    return std::exp2(10 * (time - 1));
}

// Dips below 0 before it rises: at 0.5 it gives about -0.088.
double backIn(double time) {
    constexpr double kTenPercentOvershoot = 1.70158;
    return time * time * ((kTenPercentOvershoot + 1) * time - kTenPercentOvershoot);
}

double elasticIn(double time) {
    constexpr double kPeriod = 0.3;
    return exponentialIn(time) * std::cos((time - 1) * 2 * pi / kPeriod);
}

/// A dropped ball whose every hop is half as long, and so a quarter as high, as the one before.
double bounceOut(double time) {
    // In units of the first fall: 1 for the fall, then hops of 1, 0.5 and 0.25.
    constexpr double kLengthInFalls = 2.75;
    constexpr double kLastHalfHop = 0.125;
    double sinceTop = time * kLengthInFalls;
    double halfHop = 1;
    // Moves the origin to the top of the next hop. At time 0.5, 1.375 becomes -0.125 with a half
    // hop of 0.5, which gives 1 - 0.25 + 0.015625 = 0.765625.
    for (; sinceTop > halfHop && halfHop > kLastHalfHop; halfHop /= 2) sinceTop -= halfHop * 1.5;
    return 1 - halfHop * halfHop + sinceTop * sinceTop;
}

double mirrored(double (*curve)(double), double time) {
    return 1 - curve(1 - time);
}

}  // namespace

double progressAt(Ease ease, double time) {
    // Needed for curves such as the exponential one, which would give 2^-10 at time 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineIn: return sineIn(time);
        case Ease::SineOut: return mirrored(sineIn, time);
        case Ease::CubicIn: return cubicIn(time);
        case Ease::CubicOut: return mirrored(cubicIn, time);
        case Ease::ExponentialIn: return exponentialIn(time);
        case Ease::ExponentialOut: return mirrored(exponentialIn, time);
        case Ease::BackIn: return backIn(time);
        case Ease::BackOut: return mirrored(backIn, time);
        case Ease::BounceIn: return mirrored(bounceOut, time);
        case Ease::BounceOut: return bounceOut(time);
        case Ease::ElasticIn: return elasticIn(time);
        case Ease::ElasticOut: return mirrored(elasticIn, time);
    }
    return time;
}

}  // namespace Tavin
