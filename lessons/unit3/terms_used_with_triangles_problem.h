#pragma once
// The problem of Terms Used with Triangles: five distinct kinds of triangle
// drawn at random, the first of them drawn as the figure (never one of the
// two kinds no triangle has), their labels as the answers, and about one
// problem in five with "None of the above" right. The generator is a plain
// function of its random stream, so that a problem and its explanation match
// for one seed.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"
#include "lessons/unit3/triangle_figures.h"

namespace les::terms_used_with_triangles {

// The nine labels by kind, angle kind first: 1 "acute and equilateral" to
// 9 "right and scalene". Entry 0 is not used.
using TriangleLabels = std::array<std::string, 10>;
// Built from the kind names at every run of the lesson.
TriangleLabels MakeTriangleLabels();

// The kinds no triangle has, offered only as wrong answers.
constexpr bool IsDrawableKind(int kind) {
    return kind >= 1 && kind <= 9 && kind != 4 && kind != 7;
}
// Kinds 1 to 3 are acute, 4 to 6 obtuse, 7 to 9 right; 1 is equilateral;
// 2, 5 and 8 isosceles; the others scalene.
enum class AngleKind { kAcute, kObtuse, kRight };
enum class SideKind { kEquilateral, kIsosceles, kScalene };
AngleKind AngleKindOf(int kind);
SideKind SideKindOf(int kind);

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using Shuffle = std::function<Order(int n, int k)>;

struct TriangleProblem {
    Order drawnKinds{};                    // 1..5, distinct kinds of 1 to 9
    std::array<std::string, 6> choices{};  // 1..5, labels of the drawn kinds
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
    int triangleKind = 0;                  // the figure's kind: drawnKinds[1]
    int figureMirror = 0;                  // 1 as listed, 2 its mirror image
};

TriangleProblem MakeTriangleProblem(const RandomSource& random, const Shuffle& shuffle,
                                    const TriangleLabels& labels);

// The figure of a kind: the triangle, then its marks (tick marks, the
// right-angle mark), each a polyline in the problem box's scale.
std::vector<unit3::Polyline> TriangleFigure(int kind, int mirror);

}  // namespace les::terms_used_with_triangles
