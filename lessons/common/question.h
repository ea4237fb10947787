#pragma once
// A question as a problem poses it, for the frame's AskQuestion.
#include <array>
#include <string>

namespace les {

// Box order: entries 1 to 5 name the choice shown in answer boxes 1 to 5;
// ShuffleOrder fills entries 1 to k. Entry 0 is not used, as the boxes and
// choices count from 1.
using Order = std::array<int, 42>;

// Where the answer boxes A to E go over the text grid, as
// picAnswerSetParameters takes it.
struct AnswerLayout {
    // 1 one column of five; 2 two columns, E under A; 3 two columns, E
    // centred; 4 three columns over two. 0: no layout given.
    int arrangement = 0;
    double row = 0;                        // text-grid row of the first line of boxes
    double col1 = 0, col2 = 0, col3 = 0;   // text-grid columns of the box columns
    double width = 0;                      // text columns
    double height = 0;                     // pixels
    double gap = 0;                        // pixels between two lines of boxes
    std::string fontName = "Courier New";  // "TNR" is Times New Roman
    double fontSize = 20;
    double yOffset = 0;  // added to every y a box's text is placed at
};

struct Question {
    double row = 0;      // anchor row: the answer boxes' text row; the wait sits six rows below
    int choiceMode = 0;  // as picAnswerShowChoices takes it
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;                 // index into choices
    // The boxes' layout for this question; without one, the boxes stay where
    // the last layout put them.
    AnswerLayout layout{};
    int boxEFontSize = 0;  // box E's text size, when it differs from the others
    // Set when the lesson laid out and filled the answer boxes itself, in
    // `order`; otherwise the frame shows the choices and shuffles the order.
    bool boxesFilled = false;
    Order order{};
    // In the explanation of a reviewed unit-test item the boxes are shown
    // again and nothing is asked (no review window, no wait).
    bool onlyShownInReviewExplanation = false;
};

}  // namespace les
