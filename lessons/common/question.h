#pragma once
// A question as a problem poses it, for the frame's AskQuestion.
#include <array>
#include <string>

namespace les {

// Box order: entries 1 to 5 name the choice shown in answer boxes 1 to 5;
// ShuffleOrder fills entries 1 to k. Entry 0 is not used, as the boxes and
// choices count from 1.
using Order = std::array<int, 42>;

struct Question {
    double row = 0;      // anchor row: the answer boxes' text row; the wait sits six rows below
    int choiceMode = 0;  // as picAnswerShowChoices takes it
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;                 // index into choices
    // Set when the lesson laid out and filled the answer boxes itself, in
    // `order`; otherwise the frame shows the choices and shuffles the order.
    bool boxesFilled = false;
    Order order{};
    // In the explanation of a reviewed unit-test item the boxes are shown
    // again and nothing is asked (no review window, no wait).
    bool onlyShownInReviewExplanation = false;
};

}  // namespace les
