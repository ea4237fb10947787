#pragma once
// The problems of Measuring Angles: a fan of six rays KA to KF from K, five
// adjacent angles with random measures, five given angles and one asked
// angle that can be found by adding and subtracting measures. The generator,
// the choices and the steps of the worked explanation are plain functions of
// the random draws, so that a problem and its explanation match for one seed.
#include <array>
#include <string>
#include <vector>

#include "lessons/common/random_source.h"

namespace les::measuring_angles {

// The angle table: rows 1 to 15 with vertex K (row 15, AKF, has no name).
constexpr int kAngleRows = 15;

// AngleStatus
enum AngleStatus { kNotShown = 0, kGiven = 1, kFound = 2, kAsked = -9 };

// The name of row j (1 to 14): the angle sign and three letters.
std::string AngleName(int j);
// The basic angles (1 to 5) that row j is made of, in order.
std::vector<int> BasicParts(int j);

struct AngleAdditionProblem {
    std::array<int, kAngleRows + 1> measure{};  // 1..15
    std::array<int, kAngleRows + 1> status{};   // AngleStatus, 1..15
    std::array<int, 6> basicKnown{};            // BasicKnown, 1..5
    int target = 0;                             // TargetAngle, 1..14
    int targetDeducible = 0;                    // TargetDeducible
    std::array<std::string, 6> choices{};       // 1..5, each ending with the degree sign
    int correctChoice = 0;                      // 1, or 5 for "None of the above"
    // Draws of measures that had to be thrown away because too few distinct
    // wrong measures were left for the choices (a problem drawn again).
    int regenerations = 0;
};

// Measures, asked angle, givens and what they tell. Draws again, from the
// same random sequence, until the asked angle can be found and at least four
// distinct wrong measures are left for the choices.
void MakeAngleAdditionProblem(const RandomSource& random, AngleAdditionProblem& p);
// Sets targetDeducible: 1 when every basic angle of the asked row is known.
void IsTargetDeducible(AngleAdditionProblem& p);
// The five choices (continuing the same random sequence) and the right one.
void BuildMeasureChoices(const RandomSource& random, AngleAdditionProblem& p);
// The distinct measures, other than the asked one, of the rows not shown.
int DistinctWrongMeasures(const AngleAdditionProblem& p);

// N(j): the measure of row j as decimal text.
std::string MeasureText(const AngleAdditionProblem& p, int j);

// One step of the worked explanation after the given basic angles are
// filled in: the rule, the angles it names, the row its equation starts on.
enum class ExplainRule { R2, R3a, R3b, R3c, R4, R5, R6 };
struct ExplainStep {
    ExplainRule rule = ExplainRule::R2;
    int whole = 0;             // W
    int found = 0;             // X
    std::vector<int> known;    // the known parts, in the order the rule names them
    int equationRow = 0;       // the row SolveBySubtraction starts on
    bool foundIsBasic = true;  // a basic angle goes into the figure, else into the Given box
};

// Applies the given basic angles (the first rule) to p, then the rules in
// their order while the asked angle is not yet deducible; returns the steps
// taken and leaves p as the explanation leaves it.
std::vector<ExplainStep> PlanExplanation(AngleAdditionProblem& p);

// The lines of text that introduce a step (angle names with their signs).
std::vector<std::string> StepLines(const ExplainStep& step);

}  // namespace les::measuring_angles
