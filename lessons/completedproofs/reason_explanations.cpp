/*
 * Fills the longer text of each reason that the explanation window shows, indexed by proof number
 * and then statement number. For example, e[7][4] belongs to step 4 of the parallelogram. Proof
 * and statement numbers both count from 1, so slot 0 of each dimension stays empty. Each proof
 * fills exactly as many entries as it has steps in the proof table: 6, 5, 5, 6, 7, 7 and 9. A step
 * added there therefore needs its text added here. Symbols are joined in directly from out's codes
 * rather than written as brace names.
 */
#include "lessons/completedproofs/reason_explanations.h"

#include "output/symbol_codes.h"

// Each dimension is one larger than its last number so that the 1-based indexes fit.
std::array<std::array<std::string, kLastStatement + 1>, kLastProof + 1> gReasonExplanations;

void FillReasonExplanations() {
    using namespace out;
    auto& e = gReasonExplanations;
    // Entries not assigned below, including every slot 0 and statements past a proof's last, are
    // left empty by this clear.
    for (auto& proof : e)
        for (std::string& text : proof) text.clear();

    // Congruent complements.
    e[1][1] = "This comes from lines 2 and 3 of the ~given~ information.";
    // The literal joins kDegree through operator+, which yields a std::string only because one
    // operand is already a string class.
    e[1][2] = "Two angles are complementary if their measures sum to 90" + kDegree + ".";
    e[1][3] =
        "We are setting the pairs of angles equal to each other because they both are equal to 90" +
        kDegree + ".";
    e[1][4] = "This comes from line 1 of the ~given~ information.";
    e[1][5] = "Here, we can substitute " + kAngle + "A for " + kAngle +
              "B because they are both equivalent.";
    e[1][6] =
        "We can subtract " + kAngle + "A from both sides to leave us with our final statement.";

    // Vertical angles.
    e[2][1] =
        "We can see on the diagram that the angles are pairs of adjacent angles along a line.  "
        "Thus, they are linear pairs.";
    e[2][2] =
        "According to the supplement postulate, angles which form linear pairs are supplementary.";
    e[2][3] = "Supplementary angles are a pair of angles that add to 180" + kDegree + ".";
    e[2][4] =
        "We can set the two expressions equal since they are both equal to 180" + kDegree + ".";
    e[2][5] = "We can subtract " + kAngle + "2 from both sides to give us the final statement.";

    // Angle addition.
    e[3][1] = "This statement is given.";
    e[3][2] =
        "Angle addition allows us to add two angles together and set it equal to the larger angle "
        "that they form.";
    e[3][3] = "Substitution allows us to replace m" + kAngle + "dcb with m" + kAngle +
              "ace since they are equal to each other.";
    e[3][4] =
        "Substitution now allows us to set the two expressions which are both equivalent to m" +
        kAngle + "ace equal to each other.";
    e[3][5] = "Here we can subtract the m" + kAngle +
              "dce from each side to leave us our final statement.  We can always use the "
              "subtraction property to subtract equivalent amounts from two sides of an equation.";

    // Congruent supplements.
    e[4][1] = "This comes from line 2 of the ~given~ information.";
    e[4][2] = "Supplementary angles are angles whose measure sum to be 180" + kDegree + ".";
    e[4][3] = "This comes from line 1 of the ~given~ information.";
    e[4][4] =
        "We can substitute m" + kAngle + "1 for m" + kAngle + "2 since they are both equivalent.";
    e[4][5] =
        "We can divide each side of the expression by an equivalent value.   In this statement, we "
        "divided both sides by 2.  We now have half of our conclusion.";
    e[4][6] = "Since m" + kAngle + "1 and m" + kAngle +
              "2 are equivalent, we can now substitute m" + kAngle + "2 for m" + kAngle +
              "1 to get our final conclusion.";

    // Perpendicular lines.
    e[5][1] = "This comes from lines 1 and 2 of the ~given~ information.";
    e[5][2] = "Supplementary angles are angles whose measures sum to 180" + kDegree + ".";
    e[5][3] = "Vertical angles are congruent and thus have equal measure.";
    e[5][4] = "Since we know that m" + kAngle + "1 and m" + kAngle +
              "2 are equivalent, we can substitute m" + kAngle + "1 for m" + kAngle + "2.";
    e[5][5] =
        "We can divide each side of the expression by the value 2 to leave us with this statement.";
    e[5][6] = "Right angles are angles whose measure is 90" + kDegree + ".";
    e[5][7] =
        "Two lines are perpendicular if they meet to form right angles.  In our proof lines a and "
        "b meet to form " +
        kAngle + "1 which is a right angle.";

    // The isosceles triangle.
    e[6][1] = "This comes from line 1 of the ~given~ information.";
    e[6][2] =
        "That two points specify a unique straight line is a postulate.  A figure must be uniquely "
        "specified before it can be drawn, or else we do not know what to draw.";
    // kBarE and kBarO are used only here; this text never passes through Expand, so they need no
    // brace name.
    e[6][3] = "Here is the definition of a midpoint:  f is a midpoint of " + kBarE + kBarO +
              " only if ef = of.  Since d is a midpoint of " + kBarA + kBarC + ", ad = dc.";
    e[6][4] = "Since " + kBarA + kBarD + " and " + kBarD + kBarC +
              " have the same length, they are congruent.";
    e[6][5] = "Here we are simply saying that a segment is congruent to itself.";
    e[6][6] =
        "SSS means Side-Side-Side congruence:  If all the corresponding sides of two triangles are "
        "congruent, the triangles are congruent.";
    e[6][7] =
        "CPCTC means Corresponding Parts of Congruent Triangles are Congruent. The triangles in 6 "
        "are congruent, so the angles are congruent.  Line 7 completes the proof.";

    // The parallelogram.
    e[7][1] = "This comes from line 1 of the ~given~ information.";
    e[7][2] = "This comes from line 2 of the ~given~ information.";
    e[7][3] =
        "One of the postulates of geometry is that two points define a line.  So points a and c "
        "specify a unique diagonal.  If they did not, we would not know what to draw.";
    e[7][4] =
        "Alternate interior angles are congruent if two parallel lines are cut by a transversal.  "
        "We know that   " +
        kBarB + kBarC + " " + kParallel + " " + kBarA + kBarD + ".  " + kBarA + kBarC +
        " is the transversal.";
    e[7][5] = "This reason says simply that all segments are congruent to themselves.";
    e[7][6] = "We know " + kBarA + kBarB + " " + kParallel + " " + kBarC + kBarD + ".  " + kBarA +
              kBarC + " is the transversal.";
    e[7][7] =
        "ASA says that if two angles and a side are congruent, the triangles are congruent.  We "
        "know the congruence of two angles and a side from previous statements.";
    e[7][8] =
        "CPCTC means Corresponding Parts of Congruent Triangles are Congruent, so the "
        "corresponding sides of " +
        kTriangle + "bac and " + kTriangle + "dca are congruent.";
    // Proof 7 runs to statement 9, the highest statement number this table fills.
    e[7][9] = "Triangles " + kTriangle + "bac and " + kTriangle +
              "dca are congruent, so all the corresponding angles are congruent--specifically, " +
              kAngle + "b and " + kAngle + "d are congruent.";
}
