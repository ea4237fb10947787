#pragma once
// Problem seeds: every problem is rebuilt from a seed (0 to 32766), so that a
// retry, an explanation and a test review show the same problem.
#include <array>
#include <string>

extern int gProblemSeed;
extern std::array<int, 6> gLessonTestSeeds;  // 1..5, pairwise distinct

// A new gProblemSeed from a generator reseeded from the clock.
void NewProblemSeed();
// Restarts the random generator so that what follows depends on s alone.
void SeedRandom(int s);
// Five new, pairwise distinct seeds for a lesson test.
void MakeLessonTestSeeds();

namespace run {

// A seed: the integer part of a uniform number in [0, 1) times 32767.
int DrawSeed();
// A seed kept as decimal text in an item table, as a 16-bit integer (0 when
// the text holds no number).
int SeedFromText(const std::string& text);

// Tests: the seeds back to 0.
void ResetSeeds();

}  // namespace run
