/*
 * Holds pairs of true and false statements about triangle centres and segments, and builds the
 * five-box question from them. MakeStatementProblem takes five pair numbers from the shuffle,
 * decides whether TRUE or FALSE is asked, places the answer in a random box, and writes each box's
 * statement. StatementQuestion and Verdict then word the question and the per-box explanation from
 * that same problem.
 */
#include "lessons/unit8/triangle_statements.h"

#include <cmath>

#include "platform/fatal.h"

namespace les::interesting_facts_about_triangles {
namespace {

struct StatementPair {
    std::string falseText, trueText;
};

// Entry 0 is left empty so that pairs are numbered from 1, matching the boxes. The array is built
// once, on the first call.
const std::array<StatementPair, kPairCount + 1>& Bank() {
    static const std::array<StatementPair, kPairCount + 1> bank{{
        {},
        {"You need all three medians to find the intersection",
         "You need only 2 medians to find the intersection"},
        {"The angle bisectors intersect at the circumcenter",
         "The angle bisectors intersect at the incenter"},
        {"The medians intersect at the incenter", "The medians intersect at the centroid"},
        {"The perpendicular bisectors intersect at the centroid",
         "The perpendicular bisectors intersect at the circumcenter"},
        {"The center of gravity is called the incenter",
         "The center of gravity is called the centroid"},
        {"The segment connecting the midpoints of two sides has a measure twice of the third side",
         "The segment connecting the midpoints of two sides has a measure one-half of the third "
         "side"},
        {"The center of a circumscribed circle is the intersection of the medians",
         "The center of a circumscribed circle is the intersection of the perpendicular "
         "bisectors"},
        {"An angle bisector always intersects the midpoint of the opposite side",
         "An angle bisector does not always intersect the midpoint of the opposite side"},
        {"A median always bisects the angle and intersects the opposite side",
         "A median always intercepts the midpoint of the opposite side"},
        {"An infinite variety of triangles can be constructed from 3 given sides",
         "A triangle, given three sides, is rigid"},
        {"The center of gravity can be outside the triangle",
         "The center of gravity must be inside the triangle"},
        {"The circumcenter must be inside the triangle",
         "The circumcenter can be outside the triangle"},
        {"Any point in a median is equidistant from the sides",
         "Any point in an angle bisector is equidistant from the two sides that form the angle"},
        {"The segment connecting two midpoints is perpendicular to the third side",
         "The segment connecting two midpoints is parallel to the third side"},
    }};
    return bank;
}

const StatementPair& Pair(int p) {
    // Any number outside 1 to kPairCount stops the program here, so the empty entry 0 is never
    // returned.
    plat::Check(p >= 1 && p <= kPairCount);
    return Bank()[size_t(p)];
}

}  // namespace

const std::string& FalseStatement(int p) {
    return Pair(p).falseText;
}

const std::string& TrueStatement(int p) {
    return Pair(p).trueText;
}

StatementProblem MakeStatementProblem(const RandomSource& random, const PairShuffle& shuffle) {
    StatementProblem p;
    // Entries 1 to 5 of the shuffled order become the pairs of boxes A to E.
    const Order drawn = shuffle(kPairCount, 5);
    for (size_t k = 1; k <= 5; ++k) p.pairs[k] = drawn[k];
    // floor(2 × random()) is 1 only for draws of 0.5 or more, so TRUE is asked for the upper half
    // of the draws.
    p.askTrue = int(std::floor(2 * random())) == 1;
    p.correctChoice = Draw(random, 5) + 1;
    for (int k = 1; k <= 5; ++k) {
        const StatementPair& pair = Pair(p.pairs[size_t(k)]);
        // IsTrue(k) chooses which text of the box's pair is shown, and a full stop is added after
        // it.
        p.choices[size_t(k)] = (p.IsTrue(k) ? pair.trueText : pair.falseText) + ".";
    }
    return p;
}

std::string StatementQuestion(const StatementProblem& p) {
    return std::string("Which of the following is ") + (p.askTrue ? "TRUE?" : "FALSE?");
}

std::string Verdict(const StatementProblem& p, int k) {
    const std::string verdict =
        std::string("This statement is ") + (p.IsTrue(k) ? "true" : "false");
    if (k != p.correctChoice) return verdict + ".";
    // The box number becomes its letter. For example, k = 3 gives 'A' + 2, which is 'C'.
    return verdict + ", so " + std::string(1, char('A' + k - 1)) + " is the correct answer.";
}

}  // namespace les::interesting_facts_about_triangles
