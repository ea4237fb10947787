#pragma once
// The problems of Arcs and Angles: one table of problem records and theorem
// statements, read in its stored order; a problem type (one theorem each)
// whose given arc measures are drawn within the record's bounds; and the
// five answer choices. Plain functions of the random draws, so that a
// problem and its explanation match for one seed.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::arcs_and_angles {

// Entries 1 to 102 hold six problem records, 103 to 108 the six theorem
// statements; entry 0 is not used. An entry outside the table ends the
// program.
constexpr int kTableEntries = 108;
const std::string& ArcTableEntry(int entry);
// Theorem k (1 to 6): entry 102 + k; problem type k states theorem k.
const std::string& TheoremStatement(int k);

// Types 1 to 5 are posed; record 6 (two tangents) has no figure.
constexpr int kPosedTypes = 5;

struct ArcProblem {
    int problemType = 0;
    // 1 the angle's name; 2 and 3 the given arcs' names (3 empty with one
    // arc); 4 the measure expression; 5 and 6 the record's point and label
    // lists.
    std::array<std::string, 7> figureText{};
    // 1 the angle's measure (the answer); 2 and 3 the given arcs' measures
    // (3 is 0 with one arc); 4 to 7 the record's two lines (kind, then first
    // angle x 360 + second angle).
    std::array<double, 8> figureValue{};
    int draws = 0;  // random numbers taken
};

// The type, then one draw per given arc of every record up to the type's.
ArcProblem MakeArcProblem(const RandomSource& random);

struct ArcChoices {
    std::array<std::string, 6> choices{};  // 1..5, each ending with the degree sign
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
    int replaced = 0;                      // choices drawn again as duplicates
};
// The right measure, three derived wrong ones and a random one, no two
// alike in print, from the same stream after the problem's draws.
ArcChoices MakeArcChoices(const ArcProblem& p, const RandomSource& random);

}  // namespace les::arcs_and_angles
