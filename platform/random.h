#pragma once
#include <cstdint>

namespace plat {

// Our own generator: the same sequence for a seed on every machine.
void RandomSeed(std::uint32_t seed);
// Reseeds from the clock, mixing a counter so two reseeds in one second differ.
void RandomSeedFromClock();
// The next value in [0, 1).
double RandomNext();

}  // namespace plat
