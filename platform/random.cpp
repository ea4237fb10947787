#include "platform/random.h"

#include "platform/clock.h"

namespace plat {
namespace {

// splitmix64 (Steele, Lea and Flood): a 64-bit state stepped by a fixed odd
// constant and scrambled on output. Fixed for ever: a stored seed must give
// the same problems on every machine and in every later version.
std::uint64_t gState = 0x853C49E6748FEA9BULL;
std::uint64_t gReseeds = 0;

std::uint64_t Next64() {
    gState += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = gState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSeed(std::uint32_t seed) {
    gState = seed;
}

void RandomSeedFromClock() {
    // The clock alone repeats within a second (and stands still on the test
    // clock); the reseed count and the counter's fraction keep reseeds apart.
    double t = SecondsSinceMidnight();
    double c = Counter();
    std::uint64_t mix = std::uint64_t(t * 1000.0);
    mix ^= std::uint64_t(c * 1e9) * 0x2545F4914F6CDD1DULL;
    mix ^= (++gReseeds) * 0x9E3779B97F4A7C15ULL;
    gState = mix;
    Next64();  // scatter neighbouring states
}

double RandomNext() {
    // The top 53 bits give every double of the form k / 2^53: never 1.0.
    return double(Next64() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace plat
