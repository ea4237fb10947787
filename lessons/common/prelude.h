#pragma once
// What a lesson file includes: the frame and its steps, the output engine's
// text grid, word wraps, figures, movers and boxes, the answer and figure
// boxes of the lesson window, the random source, and every special character
// and colour of lesson text under its one name, so that a lesson reads
//
//   isPrint("m" + kAngle + "ABC = 30" + kDegree);
//   isDrawHorizLineWithColor(18, 2, 39, 3, kWhite);
//
// A lesson adds its own problem header and at most a few more.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lessons/common/lesson_colors.h"
#include "lessons/common/lesson_figures.h"
#include "lessons/common/lesson_frame.h"
#include "lessons/common/question.h"
#include "lessons/common/random_source.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/ctrl_print.h"
#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/exponents.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/legacy_plot.h"
#include "output/movers.h"
#include "output/notation.h"
#include "output/overlays.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "runner/answer_boxes.h"
#include "runner/answer_text.h"
#include "runner/figure_boxes.h"
#include "runner/frm_pr.h"
#include "runner/header.h"
#include "runner/lesson_mode.h"
#include "runner/runner_state.h"

namespace les {

// The special characters, by the names the output engine gives them.
using out::ExponentDigit;
using out::kAlpha;
using out::kAngle;
using out::kApproximately;
using out::kBarA;
using out::kBarB;
using out::kBarC;
using out::kBarD;
using out::kBarE;
using out::kBarO;
using out::kBarP;
using out::kBeta;
using out::kCircleWithDot;
using out::kCongruent;
using out::kDegree;
using out::kDivision;
using out::kDot;
using out::kFilledBox;
using out::kFontSquared;
using out::kGreaterOrEqual;
using out::kHardBlank;
using out::kInfinity;
using out::kLeftArrow;
using out::kLessOrEqual;
using out::kMultiplication;
using out::kNotEqual;
using out::kOneHalf;
using out::kParallel;
using out::kParallelogram;
using out::kPerpendicular;
using out::kPi;
using out::kPlusOrMinus;
using out::kRaisedMinus;
using out::kRaisedPlus;
using out::kRightArrow;
using out::kSimilar;
using out::kSquare;
using out::kSquareRoot;
using out::kTheta;
using out::kTrapezoid;
using out::kTriangle;
using out::kVerticalBar;

// The colours, beside the pale ones of lesson_colors.h.
using plat::kBlack;
using plat::kBlue;
using plat::kCyan;
using plat::kGreen;
using plat::kGrey;
using plat::kMagenta;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

}  // namespace les
