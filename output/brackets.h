#pragma once
// Small drawn symbols placed in text-grid coordinates on the lesson panel:
// braces, square brackets, arrows with a printed head, the integral sign, the
// arc mark over an arc's name, a slash through a cell and a round bullet.
#include <optional>
#include <string>

#include "platform/color.h"

// A horizontal brace over wd columns from cell (rp, cp), th pixels thick;
// dir 2 points the tip down, any other value up. Leaves line width 1.
void Bracket(float rp, float cp, float wd, int th, double dir = 2);
// A square bracket ht rows high centred on row rp in column cp, with end
// strokes wd columns long; "L" opens it to the right, anything else to the
// left. Colour: the panel's foreground colour when none is given.
void Bracket2(float rp, float cp, float ht, float wd, const std::string& direc,
              std::optional<plat::Color> colr = {});

// An arrow whose head ">" is printed in cell (rp, col) and whose shaft
// reaches back about length - 1 columns (2 when omitted). Leaves the
// foreground colour white and the cursor just after the head.
void isDrawArrowPointingRightWithColor(double rp, double col, plat::Color colr,
                                       std::optional<double> length = {});
void isDrawArrowPointingLeftWithColor(double rp, double col, plat::Color colr,
                                      std::optional<double> length = {});

// Centred on cell (rp, col), 24 pixels taller for every unit of ht above 1.
void isIntegralSign(double rp, double col, double ht);
// The arc over the wd letters (2 or 3) from cell (rp, cp).
void isDrawArcLabel(double rp, double cp, double wd);
// A 3-pixel stroke from the lower left to the upper right of cell (rp, cp).
void isDrawCellSlash(double rp, double cp, plat::Color colr);
// A disc of colr centred in cell (rp, cp), radius 6 when omitted or below 1.
// A caller's radius variable below 1 holds 6 afterwards.
void isDrawBullet(double rp, double cp, plat::Color colr);
void isDrawBullet(double rp, double cp, plat::Color colr, double& radius);
void isDrawBullet(double rp, double cp, plat::Color colr, const double& radius);
