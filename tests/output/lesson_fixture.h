#pragma once
// A loaded lesson window (offscreen, not shown) with the engine's state as a
// fresh program start leaves it, for every test; unloaded afterwards.
#include <gtest/gtest.h>

#include "output/drawn_chars.h"
#include "output/engine_reset.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "runner/frm_pr.h"
#include "tests/support/test_support.h"

namespace geotest {

class LessonFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        run::UnloadLessonWindow();
        out::ResetOutputEngine();
        out::ResetLessonSurfaces();
        out::SetStartupValues();
        BuildSpecialCharList();
        dialogs().Clear();
        frm = &run::LessonWindow();
        frm->Load();
        Locate(2, 1);
    }
    void TearDown() override {
        run::UnloadLessonWindow();
        out::ResetOutputEngine();
        out::ResetLessonSurfaces();
    }

    plat::Canvas& Panel() { return frm->pnlLesson->C(); }
    plat::Color Px(int x, int y) { return Panel().Pixel(x, y); }
    // Paints a rectangle (right and bottom excluded) so that a test can see
    // what a routine leaves untouched.
    void Paint(int left, int top, int right, int bottom, plat::Color c) {
        Panel().FillRect(left, top, right, bottom, plat::Brush{false, c});
    }
    // Pixels of colour c in the rectangle (right and bottom excluded).
    int Count(int left, int top, int right, int bottom, plat::Color c) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Px(x, y) == c) ++n;
        return n;
    }
    // Pixels of colour c in the text cell whose top-left is (x, y), glyph and
    // band included (y .. y + 29).
    int CellCount(int x, int y, plat::Color c) { return Count(x, y, x + 16, y + 30, c); }

    frmPR* frm = nullptr;
};

}  // namespace geotest
