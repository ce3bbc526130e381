#pragma once

namespace Tavin {

/// How an action's progress follows its time. "In" starts gently and "out" ends gently.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    CubicIn,
    CubicOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    BounceIn,
    BounceOut,
    ElasticIn,
    ElasticOut,
};

/// The progress at a time from 0 to 1: exactly 0 and 1 at the ends, and beyond them on the way for back and elastic.
double progressAt(Ease ease, double time);

}  // namespace Tavin
