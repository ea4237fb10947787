#pragma once
// The problems of Areas of Special Polygons: a rectangle, a parallelogram or
// a triangle with some of its measures given, and its base, its height or its
// area asked. Five values, the right one first, pairwise at least 0.1 apart;
// four of them in boxes A to D and "None of the above" in box E, which is
// right about one time in five. Every number shows with two decimals, cut.
// The generator is a plain function of the problem's random stream, so that
// a problem and its explanation match for one seed.
#include <array>
#include <string>
#include <vector>

#include "lessons/common/random_source.h"

namespace les::areas_of_polygons {

enum AreaShape { kRectangleShape = 1, kParallelogramShape = 2, kTriangleShape = 3 };
enum AreaAsked { kBase = 1, kHeight = 2, kArea = 3 };

struct AreaProblem {
    int shape = 0;  // AreaShape
    int asked = 0;  // AreaAsked
    double base = 0, height = 0, area = 0;
    double diagonal = 0;                   // rectangle: the diagonal ac, cut to one decimal
    int ceDraw = 0;                        // parallelogram: the whole number ce is made from
    double ce = 0;                         // parallelogram: the length shown as ce
    std::array<double, 6> values{};        // 1 the right answer, 2 to 5 the wrong ones
    std::array<std::string, 6> choices{};  // the answer texts, 1 to 5
    int correctChoice = 0;                 // 1, or 5 when box E is right

    // The base, the height or the area, as `asked` names it.
    double Asked() const;
};

// The number with two decimals, cut rather than rounded: 6 gives "6.00",
// 28.35 "28.35", 14.175 "14.17". A hundredth of a hundredth is added first,
// so that a product stored a little low (28.349999...) keeps its digits.
std::string FormatDimension(double x);

AreaProblem MakeAreaProblem(const RandomSource& random);

// A line of the problem's text left of the figure: word-wrapped up to
// column 21, printed as it stands, or an empty row.
struct TextLine {
    enum Kind { kWrapped, kPrinted, kEmpty };
    Kind kind = kEmpty;
    std::string text{};
    bool operator==(const TextLine&) const = default;
};

// The givens and the question, below "Given:" and its empty row.
std::vector<TextLine> GivenLines(const AreaProblem& p);

// The worked explanation, one word-wrapped line each; "" is an empty row.
std::vector<std::string> ExplanationLines(const AreaProblem& p);

}  // namespace les::areas_of_polygons
