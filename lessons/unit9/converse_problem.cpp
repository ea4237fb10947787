#include "lessons/unit9/converse_problem.h"

#include <array>
#include <utility>

#include "platform/fatal.h"

namespace les::statements_and_converses {
namespace {

const std::array<ConverseRecord, kRecordCount + 1> kRecords = {{
    {"", "", 0},
    {"today is Monday", "tomorrow is Wednesday", 0},
    {"today is Thanksgiving", "tomorrow is Friday", 2},
    {"the object is human", "the object has intelligence", 2},
    {"the angle is a right angle", "the measure of the angle is 90 degrees", 3},
    // Never posed: it takes four rows in either order, so it is always drawn
    // again. Kept as it is, so that the draws of every seed stay the same.
    {"two angles and the included side of one triangle is congruent to the coresponding side of "
     "another triangle",
     "the triangles are congruent", 3},
    {"two angles are vertical", "the two angles are congruent", 2},
    {"the triangle is equilateral", "the triangle is equiangular", 3},
    {"the two lines are perpendicular to the same line", "the lines are parallel", 3},
    {"the diagonals are congruent", "the trapezoid is isosceles", 3},
    {"two angles are supplementary to the same angle", "the angles are congruent", 3},
    {"polygon is a square", "the polygon is a rectangle", 2},
    // A rhombus need not be a square, but every square is a rhombus: the
    // statement is false and its converse true.
    {"polygon is a rhombus", "the polygon is a square", 1},
}};

const char* const kChoices[] = {
    "Statement and Converse are false", "Statement is false, Converse is true",
    "Statement is true, Converse is false", "Statement and Converse are true"};

}  // namespace

const ConverseRecord& Record(int record) {
    plat::Check(record >= 1 && record <= kRecordCount);
    return kRecords[size_t(record)];
}

ConverseProblem MakeConverseProblem(const RandomSource& random, const RowsNeeded& rowsNeeded) {
    ConverseProblem p;
    do {
        p.record = Draw(random, kRecordCount) + 1;
        const ConverseRecord& r = Record(p.record);
        p.hypothesis = r.hypothesis;
        p.conclusion = r.conclusion;
        p.truthCode = r.truthCode;
        p.exchanged = random() < 0.5;
        if (p.exchanged) {
            std::swap(p.hypothesis, p.conclusion);
            if (p.truthCode == 1 || p.truthCode == 2) p.truthCode = 3 - p.truthCode;
        }
        p.statementTruth = p.truthCode / 2;
        p.converseTruth = p.truthCode - 2 * p.statementTruth;
        p.statement = "IF " + p.hypothesis + ", THEN " + p.conclusion + ".";
        p.converse = "IF " + p.conclusion + ", THEN " + p.hypothesis + ".";
    } while (rowsNeeded(p.statement) > 3);
    return p;
}

std::string ConverseChoice(int box) {
    plat::Check(box >= 1 && box <= 4);
    return kChoices[box - 1];
}

std::string TruthWord(int truth) {
    plat::Check(truth == 0 || truth == 1);
    return truth == 1 ? "TRUE" : "FALSE";
}

}  // namespace les::statements_and_converses
