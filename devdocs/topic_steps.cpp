#include "devdocs/topic_steps.h"

#include "lessons/common/lesson_frame.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {

void TitledScreen(const std::string& title, bool blankRow) {
    les::NewScreen();
    les::TitleLine(title);
    if (blankRow) BlankRow();
}

void BlankRow() {
    isPrint("");
}

void Listing(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) WordWrap(line);
}

void Legends(double row, double col, std::initializer_list<std::string> legends, plat::Color colr) {
    for (const std::string& legend : legends) {
        Locate(row, col);
        isColorPrint(legend, colr);
        row += 1;
    }
}

}  // namespace docs
