#pragma once
// The pictures of the program shell, drawn by code: the main menu's progress
// code legend, the screen-DPI window's warning sign and step pictures, and
// the program tour's screens, welcome text and arrows. Each is made when it
// is asked for; none is kept.
#include <QImage>
#include <string>
#include <vector>

namespace res {

// 3090 x 1380 twips: "Progress Code Legend" over a blue check "Test passed",
// a red W "Work in progress" and a red T "Test attempted, not passed".
constexpr int kLegendWidth = 206;
constexpr int kLegendHeight = 92;
QImage MakeProgressLegend();

// 900 x 945 twips: a yellow warning triangle with an exclamation mark.
constexpr int kWarningSignWidth = 60;
constexpr int kWarningSignHeight = 63;
QImage MakeWarningSign();

// A sheet of numbered steps: the title in a bar, then the lines (Windows-1252
// bytes; empty ones leave a gap), framed as a small window of the system the
// steps are for.
constexpr int kStepsPictureWidth = 600;
constexpr int kStepsPictureHeight = 270;
QImage MakeStepsPicture(const std::string& title, const std::vector<std::string>& lines);

// The tour's screens, 867 x 668 (the menu's window under its title bar):
// 1 the menu without a student, 2 the menu with a student, progress marks
// and the legend, 5 a lesson screen. Other numbers give an empty screen.
constexpr int kTourScreenWidth = 867;
constexpr int kTourScreenHeight = 668;
QImage MakeTourScreen(int index);

// 300 x 200: "Welcome" and the tour's opening sentence, on the inner colour
// of the tour's navigation box.
constexpr int kTourTextWidth = 300;
constexpr int kTourTextHeight = 200;
QImage MakeTourText();

// Arrows pointing right on white (white is transparent where they are laid):
// 1 is 116 x 38, 2 is 106 x 38, 3 is 96 x 38.
QImage MakeTourArrow(int index);

// The tour's picture holder element by element, as the picture viewer shows
// it: screens 1 to 10 (pictures in 1, 2 and 5), arrows 1 to 4 (pictures in 1
// to 3), texts 0 to 4 (light cyan; a picture in 1). An element without a
// picture is its blank box; a number outside its array gives a null image.
enum class TourHolder { kScreen, kArrow, kText };
QImage MakeTourHolderPicture(TourHolder holder, int index);

}  // namespace res
