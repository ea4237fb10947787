#pragma once
// Looking at a lesson's screen from a test: the text band of a grid cell,
// the place of a figure box over the panel, the colour near a point of a
// figure box, and the robot run that stops at one pause of one concept
// screen.
#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"
#include "tests/support/lesson_robot.h"

namespace geotest {

constexpr plat::Color kCyan = 0xFFFF00;

// The band where text of cell (row, col) is painted: 16 x 25 pixels from 4
// below the row's top.
inline QRect CellBand(int row, int col) {
    return QRect(16 + 16 * (col - 1), 5 + 25 * (row - 2) + 4, 16, 25);
}

inline bool CellHas(frmPR& w, int row, int col, plat::Color c) {
    const QRect r = CellBand(row, col);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (w.pnlLesson->C().Pixel(x, y) == c) return true;
    return false;
}

inline bool CellBlank(frmPR& w, int row, int col) {
    const QRect r = CellBand(row, col);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (w.pnlLesson->C().Pixel(x, y) != plat::kBlue) return false;
    return true;
}

// A control's place and size in pixels of the lesson panel.
inline QRect BoxAt(frmPR& w, QWidget& box) {
    auto px = [](double twips) { return int(std::lround(twips / 15)); };
    return QRect(px(plat::LeftTwips(&box) - plat::LeftTwips(w.pnlLesson)),
                 px(plat::TopTwips(&box) - plat::TopTwips(w.pnlLesson)), px(plat::WidthTwips(&box)),
                 px(plat::HeightTwips(&box)));
}

// Colour c within one pixel of the point (x, y) of the box's scale.
inline bool BoxPixelNear(plat::PictureBox& box, double x, double y, plat::Color c) {
    const plat::Canvas& k = box.C();
    const int px = k.ToPixelX(x), py = k.ToPixelY(y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (k.Pixel(px + dx, py + dy) == c) return true;
    return false;
}

// Colour c anywhere across the box between the heights yTop and yBottom of
// its scale.
inline bool BoxHasColorInRows(plat::PictureBox& box, double yTop, double yBottom, plat::Color c) {
    const plat::Canvas& k = box.C();
    for (int py = k.ToPixelY(yTop); py <= k.ToPixelY(yBottom); ++py)
        for (int px = 0; px < k.Width(); ++px)
            if (k.Pixel(px, py) == c) return true;
    return false;
}

// Runs the lesson from the menu to pause `pause` (from 1) of concept screen
// `screen`, reached through its screen square, runs `check` there and
// returns to the menu.
inline void ProbeScreen(const std::string& title, int unit, int row, int screen, int pause,
                        const std::function<void(frmPR&)>& check) {
    LessonRobot robot;
    int seen = 0;
    bool checked = false;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 9) return false;
        if (gScreen != screen) {
            r.ClickScreenSquare(screen);
            return true;
        }
        if (++seen == pause) {
            check(r.Window());
            checked = true;
            r.ClickNav(3);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run(title, unit, row);
    EXPECT_TRUE(checked) << "screen " << screen << " has fewer than " << pause << " pauses";
}

}  // namespace geotest
