#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The game's dice. Each answer takes one draw of `Chance`, and none when there is nothing to choose from.
namespace Quillmoor::Utils::Random {

void initializeSeed(std::int64_t seed);
/// From the wall clock.
void initializeSeed();

/// In [from, to); `from` when that is empty.
int randomInt(int from, int to);
/// In [0, to): a percentage roll by default.
int randomInt(int to = 100);

/// In [0, 1].
double randomDouble();
/// In [from, to]; `from` when that is empty.
double randomDouble(double from, double to);
double randomDouble(double to);

/// A draw in decimal.
std::string randomString();

/// An index, in proportion to its weight; -1 when a weight is negative or all are 0.
int chooseByProbability(const std::vector<int>& weights);

}  // namespace Quillmoor::Utils::Random
