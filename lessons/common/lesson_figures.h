#pragma once
// Small helpers for the figures lessons draw: the figure boxes by number, a
// box cleared and shown, a label at a point of a box, text at a cell of the
// panel, the check of a stored picture a lesson shows.
#include <string>

#include "platform/controls.h"

namespace les {

// The figure box picGraph2D(k).
plat::PictureBox& GraphBox(int k);
// The choice box picTrigFunctions(k), which lessons also draw figures on.
plat::PictureBox& ChoiceBox(int k);
// Clears the box, repaints it and shows it; gives its canvas.
plat::Canvas& ShowCleared(plat::PictureBox& box);
// A label with its top-left at (x, y) of the canvas's scale, in its font.
void LabelAt(plat::Canvas& c, const std::string& s, double x, double y);
// Text printed at a cell of the lesson panel.
void PrintAt(double row, double col, const std::string& s);
// An empty row, then the paragraph wrapped at column 38.
void SkipAndWrap(const std::string& s);
// Ends the program, naming the picture, when stored picture `picture` is
// missing or not width x height pixels: a lesson never asks about a figure
// it cannot show.
void RequireStoredPicture(int picture, int width, int height);

}  // namespace les
