#pragma once

#include "core/utils/Random.h"

/// Each takes one draw, from 0 to 99. The designers' percentages are tuned to which of the two a rule uses.
namespace Quillmoor {

inline bool rollsBelow(double percent) {
    return Utils::Random::randomInt() < percent;
}

/// One chance in a hundred more than it says.
inline bool rollsAtMost(double percent) {
    return Utils::Random::randomInt() <= percent;
}

}  // namespace Quillmoor
