#pragma once
// The menu's progress marks, drawn from the marks the records compute.
namespace plat {
class PictureBox;
}

namespace shell {

// Clears both progress columns and draws the marks of the chosen unit's
// lessons into `lessons` (one unit of scale per row) and of every unit into
// `units` (one per unit row), in each column's own line width and font: a
// blue check for a passed test, a red "T" for a test not passed, a red "W"
// for practice.
void DrawProgressMarks(int unit, plat::PictureBox& units, plat::PictureBox& lessons);

}  // namespace shell
