#include "output/figures.h"

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gDrawTarget = 0;
out::PolyTable gPoly;
std::array<plat::Point, out::PolyTable::kCorners> gPolyPoints{};

namespace out {

double& PolyTable::operator()(int corner, int axis) {
    plat::Check(corner >= 1 && corner <= kCorners && (axis == 1 || axis == 2));
    return cells_[size_t((corner - 1) * 2 + (axis - 1))];
}

double PolyTable::operator()(int corner, int axis) const {
    plat::Check(corner >= 1 && corner <= kCorners && (axis == 1 || axis == 2));
    return cells_[size_t((corner - 1) * 2 + (axis - 1))];
}

void ResetFigures() {
    gDrawTarget = 0;
    gPoly.Clear();
    gPolyPoints.fill(plat::Point{});
}

}  // namespace out

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

// Rounded pixel values are 16-bit in the lesson code; a value outside that
// range is a caller's error, not a place to draw.
int Px16(double v) {
    const long long p = plat::RoundHalfEven(v);
    plat::Check(p >= -32768 && p <= 32767);
    return int(p);
}

// The surface that gDrawTarget chooses, with the margins of its grid. Rows on
// the panel count from 2, elsewhere from 1; comment boxes have no margins of
// their own here (each routine adds its own offsets).
enum class SurfaceKind { Panel, Wiper, Comment };
struct Target {
    plat::Canvas* canvas;
    SurfaceKind kind;
};

Target ChosenTarget() {
    const int t = gDrawTarget;
    if (t == 0) return {&Panel(), SurfaceKind::Panel};
    const out::LessonSurfaces& s = out::Surfaces();
    if (t < 0) {
        plat::Check(s.picWiperBox != nullptr);
        return {&s.picWiperBox->C(), SurfaceKind::Wiper};
    }
    // There is no comment box above 5.
    plat::Check(t <= 5 && s.picCommentBox[size_t(t)] != nullptr);
    return {&s.picCommentBox[size_t(t)]->C(), SurfaceKind::Comment};
}

// The target is used once: whatever happens in the call, the next call
// draws on the panel again.
class ConsumeDrawTarget {
  public:
    ConsumeDrawTarget() = default;
    ~ConsumeDrawTarget() { gDrawTarget = 0; }
    ConsumeDrawTarget(const ConsumeDrawTarget&) = delete;
    ConsumeDrawTarget& operator=(const ConsumeDrawTarget&) = delete;
};

struct PixelBox {
    int left, top, right, bottom;
};

PixelBox HorizBar(SurfaceKind kind, double rp, double col1, double col2, int thickness) {
    const double W = gColWidth, H = gRowHeight;
    double xMargin = 0, yTop = 0;
    switch (kind) {
        case SurfaceKind::Panel:
            xMargin = gLeftMargin;
            yTop = gTopMargin + H * (rp - 2);
            break;
        case SurfaceKind::Wiper:
            xMargin = gwbLeftMargin;
            yTop = gwbTopMargin + H * (rp - 1);
            break;
        case SurfaceKind::Comment:
            yTop = H * (rp - 1);
            break;
    }
    const int yc = Px16(yTop + H / 2);
    return {Px16(xMargin + W * (col1 - 1)), yc, Px16(xMargin + W * (col2 - 1) + W - 1),
            yc + thickness - 1};
}

void FillBox(plat::Canvas& c, const PixelBox& b, std::optional<plat::Color> colr) {
    c.BoxFill(b.left, b.top, b.right, b.bottom, colr);
}

PixelBox VertBar(double col, double rp1, double rp2, int thickness) {
    const double W = gColWidth, H = gRowHeight;
    const int xc = Px16(gLeftMargin + W * (col - 1) + W / 2);
    return {xc, Px16(gTopMargin + H * (rp1 - 2)), xc + thickness - 1,
            Px16(gTopMargin + H * (rp2 - 2) + H - 4)};
}

}  // namespace

void isDrawHorizLine(float rp, float col1, float col2, int thickness) {
    FillBox(Panel(), HorizBar(SurfaceKind::Panel, rp, col1, col2, thickness), std::nullopt);
}

void isDrawHorizLineWithColor(float rp, float col1, float col2, int thickness, plat::Color colr) {
    ConsumeDrawTarget consume;
    const Target t = ChosenTarget();
    FillBox(*t.canvas, HorizBar(t.kind, rp, col1, col2, thickness), colr);
}

void isDrawVertLine(float col, float rp1, float rp2, int thickness) {
    FillBox(Panel(), VertBar(col, rp1, rp2, thickness), std::nullopt);
}

void isDrawVertLineWithColor(float col, float rp1, float rp2, int thickness, plat::Color colr) {
    FillBox(Panel(), VertBar(col, rp1, rp2, thickness), colr);
}
