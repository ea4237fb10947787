// The developer documentation lesson: a hidden lesson, opened by character
// 254 on the main menu, that documents the output engine's routines and
// shows them at work one topic at a time. Its topic menu stands in a note
// label and is answered by number in an input box; it also opens the
// picture viewer and sets the testing counter of unattended practice.
#include <array>
#include <string>

#include "devdocs/frm_view_gallery_images.h"
#include "devdocs/number_reader.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/overlays.h"
#include "platform/dialogs.h"
#include "runner/runner_state.h"

namespace docs {

std::optional<int> TopicMenuChoice(std::string_view answer) {
    const std::optional<double> x = ReadNumber(answer);
    if (!x || *x < 0 || *x > 16) return std::nullopt;
    if (*x == 0) return 0;
    if (*x == 16) return 16;
    // A number that only rounds to 0 or 16 runs the first real topic.
    const int n = int(NearestWhole(*x));
    return n == 0 || n == 16 ? 1 : n;
}

namespace {

const std::array<const char*, 17> kMenuLines = {
    "  0. See new experimental stuff",
    "  1. Using lblNotes() - to show comments",
    "  2. Displaying images stored on a hidden form",
    "  3. Displaying transparent images",
    "  4. Printing a shadowed heading",
    "  5. Explorations in Printing",
    "  6. Using picCommentBox() - to show comments",
    "  7. Comparing Ways of Showing Comments",
    "  8. Using Print Cells",
    "  9. Types of animation",
    " 10. Moving controls smoothly",
    " 11. Drawing in the lesson window (arrows, etc.)",
    " 12. How i Print 4 Special Characters",
    " 13. Ways of Printing Exponents",
    " 14. View picGallery() images",
    " 15. Enter testing counter",
    " 16. Leave lesson",
};

// The topics by menu number.
using Topic = void (*)();
// clang-format off
const std::array<Topic, 14> kTopics = {
    &ExperimentalScreens,
    &NoteLabels,
    &StoredImages,
    &TransparentImages,
    &ShadowedHeading,
    &ExplorationsInPrinting,
    &CommentBoxes,
    &ComparingComments,
    &PrintCells,
    &TypesOfAnimation,
    &MovingControls,
    &DrawingBrowser,
    &SpecialCharacters,
    &WaysOfPrintingExponents,
};
// clang-format on

// Both prompts open at one place of the screen.
constexpr plat::ScreenTwips kPromptPlace{2500, 6200};

std::string MenuText() {
    std::string text = " Pick the documentation you want to see\r\r";
    for (size_t i = 0; i < kMenuLines.size(); ++i) {
        if (i > 0) text += '\r';
        text += kMenuLines[i];
    }
    return text;
}

std::string Ask(const char* prompt) {
    return plat::InputBox(prompt, "", "", kPromptPlace).value_or("");
}

class OurDocumentation : public les::Lesson<OurDocumentation> {
  public:
    static Declaration Declare() {
        return {.title = "Scientific Notation", .key = "OURDOCUMENTATION", .ownMenu = true};
    }

  protected:
    void OwnMenu() override {
        les::NewScreen();
        lblNotesPrepare(1, 2.5, 1, MenuText(), plat::kWhite, plat::kBlue, "", true, false, 10);
        lblNotesShow(1);
        const std::optional<int> choice = TopicMenuChoice(Ask("Enter a number from 0 to 16"));
        if (!choice) return;
        switch (*choice) {
            case 14:
                ShowPictureViewer();
                return;
            case 15:
                gTestingCounter = ReadWhole16(Ask("Enter testing counter (e.g., 25)"));
                les::LeaveLesson();
            case 16:
                les::LeaveLesson();
            default:
                kTopics[size_t(*choice)]();
        }
    }
};

const bool registered = les::RegisterLesson<OurDocumentation>();

}  // namespace
}  // namespace docs
