#pragma once
// The time base of every wait and animation, and the rectangle animation of
// the lesson panel: a block of pixels moved one pixel per step, up, down,
// left or right, at the student's chosen speed (gAnimDelayUnit).
#include <functional>
#include <optional>

#include "output/int16.h"
#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Waits at least `seconds` while events are delivered. A value below 0.002 is
// raised to 0.002, in the caller's variable too. gDelaying is 1 during the
// wait and gets its previous value back afterwards. While an
// out::PacedSteps lives, the wait ends when the step is due instead.
void Delay(double& seconds);
void Delay(double&& seconds);

// Moves the block of whole cells at row rp, column cp, wd columns by ht rows,
// by ds rows (dr 1 up, 2 down) or columns (dr 3 left, 4 right), one pixel per
// step, at speed sp; er decides whether the source is erased or kept. A
// fractional rp, cp, wd, ht or ds ends the program with a message.
void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// As Anim, positions, sizes and distance fractional.
void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// Two blocks along one axis, alternating a pixel each; with dsMult, block 2
// moves dsMult pixels for every pixel of block 1.
void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2,
           double wd2, double ht2, double dr2, double ds, double sp, double er,
           std::optional<double> dsMult = {});

// The pixel loops of the three (er before sp, as their callers pass them).
void AnimWorker(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp);
void Anim2Worker(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp);
void Anim3Worker(float rp1, float cp1, float wd1, float ht1, int dr1, float rp2, float cp2,
                 float wd2, float ht2, int dr2, float ds, int er, int sp,
                 std::optional<double> dsMult = {});

// One pixel step of the block whose top-left pixel is (x, y), step number
// stepNo counted from 1; moves y or x by one pixel and waits the per-pixel
// delay. A (dr, er) pair that moves nothing returns at once.
void AnimStep(int stepNo, int& y, int& x, int w, int h, int dr, int er, int sp);

// The frame of the speed options ("Animation") off and on.
void DisableAnimSpeed();
void EnableAnimSpeed();

namespace out {

// Seconds one pixel waits at speed sp: gAnimDelayUnit x (Int(sp / 50) + 1).
double PixelDelay(int sp);

// What happens to the line that a moving block uncovers.
enum class VacatedLine { Erase, Keep, None };
// From the direction and the erase flag; None: nothing moves at all.
VacatedLine AnimMode(int dr, int er);

// One pixel step inside one picture box, without the wait: the block copied
// one pixel in direction dr, the vacated line erased in `background` or, in
// Keep mode for the first steps, filled from the moving copy, the box
// refreshed and (x, y) moved. Clipped to the box.
void MoveBlockOnePixel(plat::PictureBox& box, int stepNo, int& y, int& x, int w, int h, int dr,
                       VacatedLine mode, plat::Color background);

// While it lives, gAnimating is 1 and the speed frame disabled; afterwards
// gAnimating has its previous value and the frame is enabled (unless an
// animation around this one is still running).
class AnimatingScope {
  public:
    AnimatingScope();
    ~AnimatingScope();
    AnimatingScope(const AnimatingScope&) = delete;
    AnimatingScope& operator=(const AnimatingScope&) = delete;

  private:
    int saved_;
};

// While it lives, the Delays of an animation's steps keep one time line:
// each wait ends when its step is due (the sum of the delays so far), so a
// wait that overshot is made up by a shorter next one and the whole takes
// the sum of its delays. A step more than 0.1 s late starts the line afresh
// rather than rushing the steps after it. Only the outermost of
// nested ones counts; on the virtual clock every Delay waits its own length.
class PacedSteps {
  public:
    PacedSteps();
    ~PacedSteps();
    PacedSteps(const PacedSteps&) = delete;
    PacedSteps& operator=(const PacedSteps&) = delete;

  private:
    bool outer_;
};

// The hourglass while it lives; the default pointer afterwards.
class BusyPointerScope {
  public:
    BusyPointerScope();
    ~BusyPointerScope();
    BusyPointerScope(const BusyPointerScope&) = delete;
    BusyPointerScope& operator=(const BusyPointerScope&) = delete;
};

// Tests and benchmarks: called at the start of every Delay with the length
// it waits (after the 0.002 floor), while gDelaying is 1.
void SetDelayObserver(std::function<void(double seconds)> observer);

}  // namespace out
