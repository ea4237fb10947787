#pragma once
// The answer boxes' layout: where the five boxes A to E go over the text grid
// (one call of picAnswerSetParameters per problem screen), and their
// preparation: placed, cleared, lettered at their left edge and shown.
#include <string>

// AnswerBoxLayout: 1 one column of five; 2 two columns, E under A; 3 two
// columns, E centred; 4 three columns over two.
extern int gpicAnswerLayout;
extern double gpicAnswerRow;   // text-grid row of the first line of boxes
extern double gpicAnswerCol1;  // text-grid columns of the box columns
extern double gpicAnswerCol2;
extern double gpicAnswerCol3;
extern double gpicAnswerWidth;   // text columns
extern double gpicAnswerHeight;  // pixels
extern double gpicAnswerGap;     // pixels between two lines of boxes
extern std::string gpicAnswerFontName;
extern double gpicAnswerFontSize;
// Added (rounded) to every y that picAnswerLocateXY is given.
extern double gAnswerExtraY;

// Stores the layout for the next picAnswerShowChoices; the omitted optional
// arguments go back to their defaults. "TNR" (any case) is Times New Roman.
void picAnswerSetParameters(int layout, double row, double col1, double col2, double col3,
                            double width, double height, double gap,
                            const std::string& fontName = "Courier New", double fontSize = 20,
                            double yOffset = 0);

// The lesson-window twips of text row n (which "R") or column n ("C").
double RowOrColumnInTwips(const std::string& which, double n);

// Places all five boxes by the stored layout and prepares boxes 1 to
// gChoiceCount: cleared, the letter at the left edge, shown, in the layout's
// font.
void picAnswerPrepare();

void picAnswerSetFont(int box, const std::string& fontName, bool bold, double size);

namespace run {

// The top of a box's letter for a box `innerHeight` pixels high inside.
int AnswerLetterTop(int innerHeight);

// Tests: the layout back to its values at program start.
void ResetAnswerBoxes();

}  // namespace run
