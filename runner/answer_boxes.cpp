/*
 * Keeps the answer-box layout in globals set by picAnswerSetParameters, converts text-grid rows
 * and columns into lesson-window twips, and places and prepares the loaded frmPR's five picAnswer
 * boxes. picAnswerPrepare uses the stored layout, so picAnswerSetParameters must be called first.
 * It places all five boxes, then clears, letters, shows and sets the font of boxes 1 to
 * gChoiceCount only. Each letter picture is made once and kept after that.
 */
#include "runner/answer_boxes.h"

#include <array>
#include <memory>

#include "output/engine_state.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "resources/answer_pictures.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"

int gpicAnswerLayout = 0;
double gpicAnswerRow = 0;
double gpicAnswerCol1 = 0;
double gpicAnswerCol2 = 0;
double gpicAnswerCol3 = 0;
double gpicAnswerWidth = 0;
double gpicAnswerHeight = 0;
double gpicAnswerGap = 0;
std::string gpicAnswerFontName = "Courier New";
double gpicAnswerFontSize = 20;
double gAnswerExtraY = 0;

namespace {

// The fixed width of the text grid in columns, which centres box E of
// layout 3 (not the current last column).
constexpr double kGridColumns = 40;

// Only "TNR", in any case, is replaced. Every other name is returned with its case as given.
std::string FontName(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper == "TNR" ? "Times New Roman" : name;
}

frmPR& Window() {
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    return *frm;
}

// Six slots indexed directly by i. picAnswerPrepare asks only for 1 to 5, so slot 0 stays empty
// there. Each slot is filled on first use.
const plat::Canvas& Letter(int i) {
    static std::array<std::unique_ptr<plat::Canvas>, 6> letters;
    auto& letter = letters[size_t(i)];
    if (!letter) {
        letter = std::make_unique<plat::Canvas>();
        letter->LoadPicture(res::MakeAnswerLetter(i), true);
    }
    return *letter;
}

struct Place {
    double col;
    int line;
};

// Column and line of box i (1..5) in the stored layout.
Place BoxPlace(int i) {
    switch (gpicAnswerLayout) {
        case 1:
            return {gpicAnswerCol1, i - 1};
        case 2:
        case 3: {
            if (i == 5) {
                const double col = gpicAnswerLayout == 2 ? gpicAnswerCol1
                                                         : 1 + (kGridColumns - gpicAnswerWidth) / 2;
                return {col, 2};
            }
            return {i % 2 == 1 ? gpicAnswerCol1 : gpicAnswerCol2, (i - 1) / 2};
        }
        case 4: {
            const double cols[] = {gpicAnswerCol1, gpicAnswerCol2, gpicAnswerCol3};
            return {cols[(i - 1) % 3], (i - 1) / 3};
        }
        default:
            plat::EndProgram();
    }
}

}  // namespace

void picAnswerSetParameters(int layout, double row, double col1, double col2, double col3,
                            double width, double height, double gap, const std::string& fontName,
                            double fontSize, double yOffset) {
    gpicAnswerLayout = layout;
    gpicAnswerRow = row;
    gpicAnswerCol1 = col1;
    gpicAnswerCol2 = col2;
    gpicAnswerCol3 = col3;
    gpicAnswerWidth = width;
    gpicAnswerHeight = height;
    gpicAnswerGap = gap;
    gAnswerExtraY = yOffset;
    gpicAnswerFontName = FontName(fontName);
    gpicAnswerFontSize = fontSize;
    gAnswerParamsSet = 1;
}

// Row 2 falls at gTopMargin and column 1 at gLeftMargin, offset by the panel's position. For
// example, column 5 with gColWidth 12 and a margin of 10 is 58 pixels in, before conversion to
// twips. Only "R" or "C", in any case, is accepted.
double RowOrColumnInTwips(const std::string& which, double n) {
    std::string w = which;
    for (char& c : w)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const plat::PictureBox* panel = Window().pnlLesson;
    if (w == "R")
        return plat::TopTwips(panel) + plat::kTwipsPerPixel * (gTopMargin + gRowHeight * (n - 2));
    if (w == "C")
        return plat::LeftTwips(panel) + plat::kTwipsPerPixel * (gLeftMargin + gColWidth * (n - 1));
    plat::EndProgram("Function RowOrColumnInTwips: Improper parameter");
}

void picAnswerPrepare() {
    frmPR& frm = Window();
    // Box width is text columns times the column width in pixels; height and the line step are in
    // pixels. All three are converted to twips, and line k of boxes sits k steps below the first
    // row.
    const double width = plat::kTwipsPerPixel * gColWidth * gpicAnswerWidth;
    const double height = plat::kTwipsPerPixel * gpicAnswerHeight;
    const double step = plat::kTwipsPerPixel * (gpicAnswerHeight + gpicAnswerGap);
    const double top0 = RowOrColumnInTwips("R", gpicAnswerRow);
    for (int i = 1; i <= 5; ++i) {
        const Place place = BoxPlace(i);
        plat::MoveTwips(frm.picAnswer[size_t(i)], RowOrColumnInTwips("C", place.col),
                        top0 + step * place.line, width, height);
    }
    // gChoiceCount must already be set, as ShowChoices does before calling this. The boxes have
    // been moved by the time it is checked.
    if (gChoiceCount == 0) plat::EndProgram("gChoiceCount% hasn't been set!");
    for (int i = 1; i <= gChoiceCount && i <= 5; ++i) {
        plat::PictureBox* box = frm.picAnswer[size_t(i)];
        plat::Canvas& c = box->C();
        c.Cls();
        // Pixel scale makes the blit coordinates pixels. The letter sits 5 pixels from the left
        // and is vertically centred by AnswerLetterTop.
        c.SetScalePixels();
        const int y = run::AnswerLetterTop(c.Height());
        plat::Canvas::BitBlt(c, 5, y, res::kAnswerLetterSize, res::kAnswerLetterSize, Letter(i), 0,
                             0, plat::Rop::SrcCopy);
        plat::SetVisible(box, true);
        box->Refresh();
        picAnswerSetFont(i, gpicAnswerFontName, true, gpicAnswerFontSize);
    }
}

void picAnswerSetFont(int box, const std::string& fontName, bool bold, double size) {
    plat::Check(box >= 1 && box <= 5);
    plat::Canvas& c = Window().picAnswer[size_t(box)]->C();
    c.SetFontName(FontName(fontName));
    c.SetFontBold(bold);
    c.SetFontSize(size);
}

namespace run {

// Centres the letter vertically, with halves rounded to even. For example, a difference of 5
// between the box and the letter gives 2.5, which rounds to 2.
int AnswerLetterTop(int innerHeight) {
    return int(plat::RoundHalfEven((innerHeight - res::kAnswerLetterSize) / 2.0));
}

void ResetAnswerBoxes() {
    gpicAnswerLayout = 0;
    gpicAnswerRow = gpicAnswerCol1 = gpicAnswerCol2 = gpicAnswerCol3 = 0;
    gpicAnswerWidth = gpicAnswerHeight = gpicAnswerGap = 0;
    gpicAnswerFontName = "Courier New";
    gpicAnswerFontSize = 20;
    gAnswerExtraY = 0;
}

}  // namespace run
