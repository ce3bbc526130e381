/*
 * Draws numbers from a 48-bit linear congruential generator, or from a source set in its place.
 * Setting a source leaves the generator's state untouched, so its sequence later goes on where it
 * stopped.
 */
#include "engine/base/Chance.h"

#include <random>

#include "engine/base/Singleton.h"

namespace Tavin::Chance {
namespace {

// The constants that POSIX gives for the rand48 family.
using Generator = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48>;
constexpr std::uint64_t kSeedLowBits = 0x330E;
constexpr int kSeedShift = 16;
// Keeps the upper 31 of 48 bits, so a draw is never negative.
constexpr int kDrawShift = 17;

struct Stream : Singleton<Stream> {
    Generator generator{kSeedLowBits};
    std::function<std::int32_t()> source;
};

}  // namespace

void seed(std::int64_t seed) {
    // Cut to 32 bits first, so a negative seed does not spread its sign: seed 1 gives the state
    // 0x1330E.
    Stream::getInstance()->generator.seed(std::uint64_t{static_cast<std::uint32_t>(seed)} << kSeedShift | kSeedLowBits);
}

std::int32_t draw() {
    Stream* stream = Stream::getInstance();
    return stream->source ? stream->source() : static_cast<std::int32_t>(stream->generator() >> kDrawShift);
}

void setSource(std::function<std::int32_t()> source) {
    Stream::getInstance()->source = std::move(source);
}

}  // namespace Tavin::Chance
