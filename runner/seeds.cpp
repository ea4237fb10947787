/*
 * Produces problem seeds from the platform generator. DrawSeed scales a uniform draw to 0..32766.
 * NewProblemSeed and MakeLessonTestSeeds reseed from the clock first, and SeedRandom restarts the
 * generator from a stored seed.
 */
#include "runner/seeds.h"

#include <cstdlib>

#include "platform/random.h"

int gProblemSeed = 0;
std::array<int, 6> gLessonTestSeeds{};

namespace run {

int DrawSeed() {
    return int(plat::RandomNext() * 32767);
}

int SeedFromText(const std::string& text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    // strtol gives 0 for text with no digits, and an out-of-range value also maps to 0.
    if (v < -32768 || v > 32767) return 0;
    return int(v);
}

void ResetSeeds() {
    gProblemSeed = 0;
    gLessonTestSeeds.fill(0);
}

}  // namespace run

void NewProblemSeed() {
    plat::RandomSeedFromClock();
    gProblemSeed = run::DrawSeed();
}

void SeedRandom(int s) {
    plat::RandomSeed(std::uint32_t(s));
}

void MakeLessonTestSeeds() {
    plat::RandomSeedFromClock();
    // If any two of the five seeds match, all five are redrawn.
    for (;;) {
        for (int i = 1; i <= 5; ++i) gLessonTestSeeds[size_t(i)] = run::DrawSeed();
        bool distinct = true;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (gLessonTestSeeds[size_t(i)] == gLessonTestSeeds[size_t(j)]) distinct = false;
        if (distinct) return;
    }
}
