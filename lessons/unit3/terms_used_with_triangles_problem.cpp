#include "lessons/unit3/terms_used_with_triangles_problem.h"

#include <utility>

#include "platform/fatal.h"

namespace les::terms_used_with_triangles {
namespace {

using unit3::Polyline;
using unit3::Pt;

// TriangleKindName: the angle kinds (1 to 3), then the side kinds (4 to 6).
const char* const kKindNames[] = {"",          "acute",  "obtuse", "right", "equilateral",
                                  "isosceles", "scalene"};

struct KindFigure {
    std::vector<Polyline> lines;  // the triangle first, then its marks
    bool mirrors;                 // figure 2 is figure 1 reflected in the y axis
};

// The problem figures by kind, as drawn in the box scaled (-10, 9.981) to
// (10, -1.981). Kinds 4 and 7 have none.
const KindFigure& FigureOfKind(int kind) {
    static const KindFigure kEmpty{{}, false};
    static const KindFigure kFigures[10] = {
        kEmpty,
        {{{{-4, 0}, {0, 6.928}, {4, 0}, {-4, 0}},
          {{0, 0.6}, {0, -0.6}},
          {{-2.5, 3.7}, {-1.5, 3.2}},
          {{1.5, 3.2}, {2.5, 3.7}}},
         false},
        {{{{-2.5, 0}, {0, 6.928}, {2.5, 0}, {-2.5, 0}},
          {{-1.7, 3.7}, {-0.9, 3.2}},
          {{0.9, 3.2}, {1.7, 3.7}}},
         false},
        {{{{-4, 0}, {-1, 5}, {5, 0}, {-4, 0}}}, true},
        kEmpty,
        // The angle at the top is 90.6 degrees, just over a right angle.
        {{{{-7, 0}, {0, 6.928}, {7, 0}, {-7, 0}},
          {{-3.9, 3.7}, {-3.1, 3.2}},
          {{3.1, 3.2}, {3.9, 3.7}}},
         false},
        {{{{7, 0}, {2, 5}, {-7, 0}, {7, 0}}}, true},
        kEmpty,
        {{{{-4, 0}, {-4, 6}, {2, 0}, {-4, 0}},
          {{-4, 0.8}, {-3.2, 0.8}, {-3.2, 0}},
          {{-4.6, 3}, {-3.4, 3}},
          {{-1, 0.6}, {-1, -0.6}}},
         true},
        {{{{-4, 0}, {-4, 6}, {5, 0}, {-4, 0}}, {{-4, 0.8}, {-3.2, 0.8}, {-3.2, 0}}}, true},
    };
    plat::Check(IsDrawableKind(kind));
    return kFigures[kind];
}

}  // namespace

TriangleLabels MakeTriangleLabels() {
    TriangleLabels labels{};
    int t = 0;
    for (int a = 1; a <= 3; ++a)
        for (int b = 4; b <= 6; ++b)
            labels[size_t(++t)] = std::string(kKindNames[a]) + " and " + kKindNames[b];
    return labels;
}

AngleKind AngleKindOf(int kind) {
    plat::Check(kind >= 1 && kind <= 9);
    return kind > 6 ? AngleKind::kRight : kind > 3 ? AngleKind::kObtuse : AngleKind::kAcute;
}

SideKind SideKindOf(int kind) {
    plat::Check(kind >= 1 && kind <= 9);
    if (kind == 1) return SideKind::kEquilateral;
    if (kind == 2 || kind == 5 || kind == 8) return SideKind::kIsosceles;
    return SideKind::kScalene;
}

TriangleProblem MakeTriangleProblem(const RandomSource& random, const Shuffle& shuffle,
                                    const TriangleLabels& labels) {
    TriangleProblem p;
    // Drawn again, all five, until the first is a kind a triangle can be.
    do {
        p.drawnKinds = shuffle(9, 5);
    } while (!IsDrawableKind(p.drawnKinds[1]));
    p.correctChoice = 1;
    if (float(random()) < 0.2f) p.correctChoice = 5;
    for (int i = 1; i <= 5; ++i) {
        const int kind = p.drawnKinds[size_t(i)];
        plat::Check(kind >= 1 && kind <= 9);
        p.choices[size_t(i)] = labels[size_t(kind)];
    }
    p.triangleKind = p.drawnKinds[1];
    // The right label goes to entry 5, which no box shows.
    if (p.correctChoice == 5) std::swap(p.choices[1], p.choices[5]);
    p.figureMirror = int(random() * 2) + 1;
    return p;
}

std::vector<Polyline> TriangleFigure(int kind, int mirror) {
    plat::Check(mirror == 1 || mirror == 2);
    const KindFigure& figure = FigureOfKind(kind);
    std::vector<Polyline> lines = figure.lines;
    if (mirror == 2 && figure.mirrors)
        for (Polyline& line : lines)
            for (Pt& corner : line) corner.x = -corner.x;
    return lines;
}

}  // namespace les::terms_used_with_triangles
