#pragma once
// What the unit-7 problems share around their own text: the answer boxes of
// the perimeter and circle problems, and the wiper box every unit-7
// explanation opens below its question.
#include "lessons/common/question.h"
#include "output/wiper_box.h"
#include "platform/color.h"

namespace les {

// Boxes A to D two abreast from row 18, box E below them, holding the
// problem's choices.
template <class Problem>
Question AnswersTwoAbreastFromRow18(const Problem& problem) {
    return {.choiceMode = 2,
            .choices = problem.choices,
            .correctChoice = problem.correctChoice,
            .layout = {.arrangement = 2,
                       .row = 18,
                       .col1 = 1,
                       .col2 = 21,
                       .width = 18,
                       .height = 40,
                       .gap = 15,
                       .yOffset = -7}};
}

// The wiper box 38 columns wide from `row`, `height` rows high, in `back`
// with black text, shown and wiped empty.
inline void OpenWiperBox(double row, double height, plat::Color back) {
    wbPrepare(row, 38, height, back, plat::kBlack);
    wbShow();
    wbWipe();
}

}  // namespace les
