#include "output/delay_anim.h"

#include <algorithm>
#include <cmath>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

std::function<void(double)> gDelayObserver;

// When the running animation's next step is due; below 0 while none paces.
double gStepDue = -1;

// Pixel values are 16-bit in the lesson code; beyond that is a caller's error.
int Pixel16(double v) {
    plat::Check(std::isfinite(v) && v >= -32768 && v <= 32767);
    return int(v);
}

bool Vertical(int dr) {
    return dr == 1 || dr == 2;
}
bool Horizontal(int dr) {
    return dr == 3 || dr == 4;
}

// The panel while the lesson window is loaded; an animation stops drawing
// rather than touch a window that is gone.
plat::PictureBox* PanelOrNull() {
    return out::Surfaces().pnlLesson;
}

// A block of the panel in pixels.
struct Block {
    int y, x, w, h;
};

// Top of the block: 4 pixels below the row's top for Anim and Anim2, 6 for
// Anim3 and the movers; fractional values rounded once, before the loop.
Block PanelBlock(double rp, double cp, double wd, double ht, int below) {
    return {out::ToInt16(gTopMargin + (rp - 2) * gRowHeight + below),
            out::ToInt16(gLeftMargin + (cp - 1) * gColWidth), out::ToInt16(wd * gColWidth),
            out::ToInt16(ht * gRowHeight)};
}

}  // namespace

namespace out {

double PixelDelay(int sp) {
    return gAnimDelayUnit * (std::floor(sp / 50.0) + 1);
}

VacatedLine AnimMode(int dr, int er) {
    if (Vertical(dr)) {
        if (er == 1) return VacatedLine::Erase;
        if (er == 0) return VacatedLine::Keep;
        return VacatedLine::None;
    }
    if (Horizontal(dr)) {
        if (er == 1 || er == 0) return VacatedLine::Erase;
        if (er == -1) return VacatedLine::Keep;
    }
    return VacatedLine::None;
}

void MoveBlockOnePixel(plat::PictureBox& box, int stepNo, int& y, int& x, int w, int h, int dr,
                       VacatedLine mode, plat::Color background) {
    if (mode == VacatedLine::None) return;
    int dx = 0, dy = 0;
    switch (dr) {
        case 1:
            dy = -1;
            break;
        case 2:
            dy = 1;
            break;
        case 3:
            dx = -1;
            break;
        case 4:
            dx = 1;
            break;
        default:
            return;
    }
    plat::Canvas& c = box.C();
    // Only the part of the block inside the box moves: a part beyond its
    // edge brings nothing along, so the line the move uncovers is the last
    // one inside, not a line outside that nobody sees.
    const int cx = std::max(x, 0), cy = std::max(y, 0);
    const int cw = std::min(x + w, c.Width()) - cx, ch = std::min(y + h, c.Height()) - cy;
    if (w > 0 && h > 0 && cw > 0 && ch > 0) {
        plat::Canvas::BitBlt(c, cx + dx, cy + dy, cw, ch, c, cx, cy, plat::Rop::SrcCopy);
        // The line the block uncovered: its old last row (up), first row
        // (down), last column (left) or first column (right).
        const int lx = dr == 3 ? cx + cw - 1 : cx;
        const int ly = dr == 1 ? cy + ch - 1 : cy;
        const int lw = dy != 0 ? cw : 1;
        const int lh = dy != 0 ? 1 : ch;
        const int extent = dy != 0 ? h : w;
        if (mode == VacatedLine::Keep && stepNo <= extent) {
            // The moving copy now holds, stepNo pixels further on, what this
            // line showed when the move began.
            plat::Canvas::BitBlt(c, lx, ly, lw, lh, c, lx + dx * stepNo, ly + dy * stepNo,
                                 plat::Rop::SrcCopy);
        } else {
            // The whole line, both ends: a one-pixel trail would be left
            // behind otherwise.
            c.FillRect(lx, ly, lx + lw, ly + lh, plat::Brush{false, background});
        }
    }
    box.Refresh();
    x += dx;
    y += dy;
}

AnimatingScope::AnimatingScope() : saved_(gAnimating) {
    gAnimating = 1;
    DisableAnimSpeed();
}

AnimatingScope::~AnimatingScope() {
    gAnimating = saved_;
    if (saved_ != 1) EnableAnimSpeed();
}

PacedSteps::PacedSteps() : outer_(gStepDue < 0) {
    if (outer_) gStepDue = plat::Counter();
}

PacedSteps::~PacedSteps() {
    if (outer_) gStepDue = -1;
}

BusyPointerScope::BusyPointerScope() {
    plat::SetBusyPointer(true);
}

BusyPointerScope::~BusyPointerScope() {
    plat::SetBusyPointer(false);
}

void SetDelayObserver(std::function<void(double)> observer) {
    gDelayObserver = std::move(observer);
}

}  // namespace out

// --- the time base

void Delay(double& seconds) {
    // NaN counts as too short as well.
    if (!(seconds >= 0.002)) seconds = 0.002;
    plat::DelayingScope delaying;
    if (gDelayObserver) gDelayObserver(seconds);
    if (gStepDue < 0 || plat::VirtualClock()) {
        plat::WaitSeconds(seconds);
        return;
    }
    // Timers count whole milliseconds and end after their time, never
    // before: aimed half a millisecond early, a step ends about when due.
    constexpr double kHalfTick = 0.0005;
    const double now = plat::Counter();
    gStepDue += seconds;
    if (gStepDue - kHalfTick > now) {
        plat::WaitSeconds(gStepDue - kHalfTick - now);
    } else {
        // Late steps are caught up without waits; after a stall (a window
        // moved, the machine paused) the line starts afresh instead of
        // rushing a long way of steps.
        constexpr double kStall = 0.1;
        if (gStepDue < now - kStall) gStepDue = now;
        plat::DoEvents();
    }
}

void Delay(double&& seconds) {
    Delay(seconds);
}

void DisableAnimSpeed() {
    if (plat::Frame* f = out::Surfaces().fraAnimSpeed) plat::SetEnabled(f, false);
}

void EnableAnimSpeed() {
    if (plat::Frame* f = out::Surfaces().fraAnimSpeed) plat::SetEnabled(f, true);
}

// --- the rectangle animation

void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er) {
    for (double v : {rp, cp, wd, ht, ds}) {
        if (v != std::floor(v)) plat::EndProgram("A Call to SUB Anim used non-integer values");
    }
    const int irp = out::ToInt16(rp), icp = out::ToInt16(cp), iwd = out::ToInt16(wd),
              iht = out::ToInt16(ht), idr = out::ToInt16(dr), ids = out::ToInt16(ds),
              isp = out::ToInt16(sp), ier = out::ToInt16(er);
    out::PacedSteps paced;  // from the call: the set-up is part of the time line
    out::AnimatingScope animating;
    AnimWorker(irp, icp, iwd, iht, idr, ids, ier, isp);
}

void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er) {
    const int idr = out::ToInt16(dr), isp = out::ToInt16(sp), ier = out::ToInt16(er);
    out::PacedSteps paced;  // from the call: the set-up is part of the time line
    out::AnimatingScope animating;
    Anim2Worker(float(rp), float(cp), float(wd), float(ht), idr, float(ds), ier, isp);
}

void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2,
           double wd2, double ht2, double dr2, double ds, double sp, double er,
           std::optional<double> dsMult) {
    const int idr1 = out::ToInt16(dr1), idr2 = out::ToInt16(dr2), isp = out::ToInt16(sp),
              ier = out::ToInt16(er);
    out::PacedSteps paced;  // from the call: the set-up is part of the time line
    out::AnimatingScope animating;
    Anim3Worker(float(rp1), float(cp1), float(wd1), float(ht1), idr1, float(rp2), float(cp2),
                float(wd2), float(ht2), idr2, float(ds), ier, isp, dsMult);
}

namespace {

// The loop shared by AnimWorker and Anim2Worker: n steps of one block.
void RunBlock(Block b, int dr, int n, int er, int sp) {
    out::BusyPointerScope busy;
    out::PacedSteps paced;
    double delay = out::PixelDelay(sp);
    const out::VacatedLine mode = out::AnimMode(dr, er);
    if (mode == out::VacatedLine::None) return;
    for (int i = 1; i <= n; ++i) {
        plat::PictureBox* panel = PanelOrNull();
        if (panel == nullptr) return;
        out::MoveBlockOnePixel(*panel, i, b.y, b.x, b.w, b.h, dr, mode, gEraseColor);
        Delay(delay);
    }
}

}  // namespace

void AnimWorker(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp) {
    const Block b{Pixel16(gTopMargin + (rp - 2) * double(gRowHeight) + 4),
                  Pixel16(gLeftMargin + (cp - 1) * double(gColWidth)),
                  Pixel16(wd * double(gColWidth)), Pixel16(ht * double(gRowHeight))};
    const int n = Pixel16(ds * double(Horizontal(dr) ? gColWidth : gRowHeight));
    RunBlock(b, dr, n, er, sp);
}

void Anim2Worker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp) {
    const Block b = PanelBlock(rp, cp, wd, ht, 4);
    // The count is the product as a single float, taken down: ds 0.5 gives
    // 12 steps, not 13.
    const float product = ds * float(Horizontal(dr) ? gColWidth : gRowHeight);
    const int n = Pixel16(std::floor(double(product)));
    RunBlock(b, dr, n, er, sp);
}

void Anim3Worker(float rp1, float cp1, float wd1, float ht1, int dr1, float rp2, float cp2,
                 float wd2, float ht2, int dr2, float ds, int er, int sp,
                 std::optional<double> dsMult) {
    const bool sameAxis = (Vertical(dr1) && Vertical(dr2)) || (Horizontal(dr1) && Horizontal(dr2));
    if (!sameAxis) plat::EndProgram();
    out::BusyPointerScope busy;
    out::PacedSteps paced;
    Block b1 = PanelBlock(rp1, cp1, wd1, ht1, 6);
    Block b2 = PanelBlock(rp2, cp2, wd2, ht2, 6);
    // Rounded here, unlike Anim2Worker: ds 1.5 gives 38 rows, not 37.
    const int n = out::ToInt16(double(Vertical(dr1) ? gRowHeight : gColWidth) * ds);
    if (!dsMult) {
        for (int i = 1; i <= n; ++i) {
            if (PanelOrNull() == nullptr) return;
            AnimStep(i, b1.y, b1.x, b1.w, b1.h, dr1, er, sp);
            AnimStep(i, b2.y, b2.x, b2.w, b2.h, dr2, er, sp);
        }
        return;
    }
    if (*dsMult != std::floor(*dsMult)) plat::EndProgram("Invalid parameter: dsMult");
    const int mult = out::ToInt16(*dsMult);
    // Block 2's step numbers run on over the whole run and stay 16-bit.
    plat::Check(mult <= 0 || n <= 32767 / mult);
    int j = 0;
    for (int i = 1; i <= n; ++i) {
        if (PanelOrNull() == nullptr) return;
        AnimStep(i, b1.y, b1.x, b1.w, b1.h, dr1, er, sp);
        for (int k = 0; k < mult; ++k) {
            ++j;
            AnimStep(j, b2.y, b2.x, b2.w, b2.h, dr2, er, sp);
        }
    }
}

void AnimStep(int stepNo, int& y, int& x, int w, int h, int dr, int er, int sp) {
    double delay = out::PixelDelay(sp);
    const out::VacatedLine mode = out::AnimMode(dr, er);
    if (mode == out::VacatedLine::None) return;
    plat::PictureBox* panel = PanelOrNull();
    if (panel == nullptr) return;
    out::MoveBlockOnePixel(*panel, stepNo, y, x, w, h, dr, mode, gEraseColor);
    Delay(delay);
}
