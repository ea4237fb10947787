/*
 * Builds the practice result window in code: a picture and two labels for the verdict, a prompt,
 * five option buttons of which the fourth is hidden and disabled, and a two-line groove.
 * ShowResultWindow creates the window on the stack, loads it, and shows or hides the verdict
 * parts. It then waits in ShowModal until a button's handler writes the button's index plus one to
 * gLessonMode and unloads the window.
 */
#include "runner/frm_correct.h"

#include <string>

#include "output/utilities.h"
#include "platform/units.h"
#include "resources/answer_pictures.h"
#include "runner/runner_state.h"

namespace {

constexpr plat::Color kWindowGrey = 0xE7E7E7;
constexpr plat::Color kGrooveGrey = 0x848484;
const plat::FontSpec kOptionFont{"MS Sans Serif", 9.75, true};

struct Option {
    const char* caption;
    int top;
};
// Tops are in twips down the right-hand column, in button order. The hidden fourth entry has top
// 0.
constexpr Option kOptions[5] = {
    {"Try problem again", 400},
    {"Try a Different   Problem", 1347},
    {"See Explanation of Problem", 2309},
    {"See an example", 0},
    {"Leave Lesson", 3240},
};

}  // namespace

frmCorrect::frmCorrect() : plat::Form("frmCorrect") {
    SetCaption(" ");
    SetControlBox(false);
    SetBackColor(kWindowGrey);
    SetOuterSizeTwips(5460, 4275);
    QWidget* content = Content();

    picResult = new plat::PictureBox(content, "picResult");
    picResult->SetBorder(false);
    picResult->SetBackColor(kWindowGrey);
    plat::MoveTwips(picResult, 0, 600, 660, 750);

    lblInfo1 = new plat::Label(content, "lblInfo1");
    lblInfo1->SetTransparent(true);
    lblInfo1->SetForeColor(plat::kBlack);
    plat::SetControlFont(lblInfo1, {"Arial", 12, true});
    lblInfo1->SetCaption("Your answer is:");
    plat::MoveTwips(lblInfo1, 720, 600, 1935, 330);

    lblInfo2 = new plat::Label(content, "lblInfo2");
    lblInfo2->SetTransparent(true);
    lblInfo2->SetAlignment(2);
    plat::SetControlFont(lblInfo2, {"Arial", 18, true});
    plat::MoveTwips(lblInfo2, 720, 960, 1935, 495);

    lblInfo3 = new plat::Label(content, "lblInfo3");
    lblInfo3->SetTransparent(true);
    lblInfo3->SetForeColor(plat::kBlue);
    lblInfo3->SetWordWrap(true);
    plat::SetControlFont(lblInfo3, {"MS Sans Serif", 12, true});
    lblInfo3->SetCaption("Please select one of the choices to the right");
    plat::MoveTwips(lblInfo3, 720, 1920, 1815, 1335);

    // Each lambda keeps its own i, so button 4 (Leave Lesson) stores 5 in gLessonMode.
    for (int i = 0; i <= 4; ++i) {
        auto* b = new plat::Button(content, "cmdOption(" + std::to_string(i) + ")");
        b->SetCaption(kOptions[i].caption);
        plat::SetControlFont(b, kOptionFont);
        plat::MoveTwips(b, 3000, kOptions[i].top, 2175, 615);
        b->onClick = [this, i] { cmdOption_Click(i); };
        cmdOption[size_t(i)] = b;
    }
    // "See an example" is never offered.
    plat::SetVisible(cmdOption[3], false);
    plat::SetEnabled(cmdOption[3], false);

    // The groove between the result and the buttons: two lines 2 pixels wide.
    const plat::Color grooveColors[2] = {plat::kWhite, kGrooveGrey};
    for (int i = 0; i < 2; ++i) {
        auto* line = new plat::Label(content, "linGroove(" + std::to_string(i) + ")");
        line->SetBackColor(grooveColors[i]);
        // Both lines start 240 twips down and run 3840 twips. The grey line sits 30 twips to the
        // right of the white one.
        plat::MoveTwips(line, 2730 + 30 * i, 240, 30, 4080 - 240);
        linGroove[size_t(i)] = line;
    }
}

void frmCorrect::Form_Load() {
    CenterForm(*this);
}

void frmCorrect::cmdOption_Click(int index) {
    gLessonMode = index + 1;
    Unload();
}

namespace run {

void ShowResultWindow(bool withResult, bool right) {
    frmCorrect window;
    window.Load();
    // The lblInfo3 prompt stays visible in both cases, so without a result the window shows just
    // the prompt and the buttons.
    plat::SetVisible(window.picResult, withResult);
    plat::SetVisible(window.lblInfo1, withResult);
    plat::SetVisible(window.lblInfo2, withResult);
    if (withResult) {
        window.picResult->SetPicture(right ? res::MakeCorrectPicture()
                                           : res::MakeIncorrectPicture());
        window.lblInfo2->SetCaption(right ? "Correct" : "Incorrect");
        window.lblInfo2->SetForeColor(right ? plat::kBlue : plat::kRed);
    }
    // Returns after cmdOption_Click has unloaded the window, with gLessonMode already set.
    window.ShowModal();
}

}  // namespace run
