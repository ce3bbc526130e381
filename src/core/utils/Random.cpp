#include "core/utils/Random.h"

#include "core/Engine.h"
#include "engine/base/Chance.h"
#include "engine/base/Clock.h"

namespace Quillmoor::Utils::Random {
namespace {

constexpr std::int32_t kLargestDraw = 2147483647;

}  // namespace

void initializeSeed(std::int64_t seed) {
    Chance::seed(seed);
}

void initializeSeed() {
    initializeSeed(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::wallTime()).count() % kLargestDraw);
}

int randomInt(int from, int to) {
    if (to <= from) return from;
    return static_cast<int>(from + Chance::draw() % (std::int64_t{to} - from));
}

int randomInt(int to) {
    return randomInt(0, to);
}

double randomDouble() {
    return Chance::draw() / double{kLargestDraw};
}

double randomDouble(double from, double to) {
    return to <= from ? from : from + (to - from) * randomDouble();
}

double randomDouble(double to) {
    return randomDouble(0, to);
}

std::string randomString() {
    return std::to_string(Chance::draw());
}

int chooseByProbability(const std::vector<int>& weights) {
    std::int64_t sum = 0;
    for (const int weight : weights) {
        if (weight < 0) return -1;
        sum += weight;
    }
    if (sum == 0) return -1;

    int index = 0;
    for (int roll = randomInt(saturated(sum)); roll >= weights[index]; ++index) roll -= weights[index];
    return index;
}

}  // namespace Quillmoor::Utils::Random
