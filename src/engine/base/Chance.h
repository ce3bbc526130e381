#pragma once

#include <cstdint>
#include <functional>

/// The game's one stream of random numbers, for the main thread. It draws what `lrand48` draws after `srand48`,
/// from a state of its own that no library disturbs. Decoration such as particles must not draw from it.
namespace Tavin::Chance {

void seed(std::int64_t seed);

/// A number in [0, 2^31).
std::int32_t draw();

/// Takes the draws from `source` instead; an empty one goes back to the generator.
void setSource(std::function<std::int32_t()> source);

}  // namespace Tavin::Chance
