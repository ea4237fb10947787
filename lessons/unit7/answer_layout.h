#pragma once
// What the unit-7 problems share around their own text: the answer boxes of
// the perimeter and circle problems, and the wiper box every unit-7
// explanation opens below its question.
#include "lessons/common/question.h"
#include "output/wiper_box.h"
#include "platform/color.h"
#include "runner/answer_boxes.h"

namespace les {

// Boxes A to D two abreast from row 18, box E below them, holding the
// problem's choices.
template <class Problem>
Question AnswersTwoAbreastFromRow18(const Problem& problem) {
    picAnswerSetParameters(2, 18, 1, 21, 0, 18, 40, 15, "Courier New", 20, -7);
    return {.choiceMode = 2, .choices = problem.choices, .correctChoice = problem.correctChoice};
}

// The wiper box 38 columns wide from `row`, `height` rows high, in `back`
// with black text, shown and wiped empty.
inline void OpenWiperBox(double row, double height, plat::Color back) {
    wbPrepare(row, 38, height, back, plat::kBlack);
    wbShow();
    wbWipe();
}

}  // namespace les
