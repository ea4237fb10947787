#pragma once
// The controls of other subsystems' windows that the output engine draws on.
// The lesson window fills this registry when it loads and clears it when it
// unloads, so the engine reaches the controls without linking the runner.
// The arrays are indexed as the controls are numbered (index 0 unused where
// the numbering starts at 1).
#include <array>
#include <functional>

namespace plat {
class Form;
class Frame;
class Label;
class ListBox;
class OptionButton;
class PictureBox;
}  // namespace plat

namespace out {

// The controls laid over the lesson panel, declared once here: the lesson
// window holds them as its own members (it derives from this) and hands them
// over when it loads.
struct LessonOverlays {
    plat::PictureBox* picWiperBox = nullptr;
    plat::PictureBox* picWiperBox2 = nullptr;
    std::array<plat::PictureBox*, 6> picCommentBox{};    // 1..5
    std::array<plat::PictureBox*, 6> picAnswer{};        // 1..5
    std::array<plat::PictureBox*, 6> picNotes{};         // 1..5
    std::array<plat::Label*, 6> lblNotes{};              // 1..5
    std::array<plat::PictureBox*, 6> picGalleryImage{};  // 0..5
    plat::ListBox* lstDrawingSubs = nullptr;
    plat::PictureBox* picPrintCellBox = nullptr;
    std::array<plat::PictureBox*, 13> picPrintCell{};  // 1..12
    std::array<plat::Label*, 7> lblPrintCell{};        // 1..6
    std::array<plat::PictureBox*, 6> picGraph2D{};     // 1..5
    plat::Frame* fraAnimSpeed = nullptr;
    std::array<plat::OptionButton*, 4> optAnimSpeed{};  // 1..3
};

struct LessonSurfaces : LessonOverlays {
    plat::Form* frmPR = nullptr;
    plat::PictureBox* pnlLesson = nullptr;
};

// The lesson window's controls while it is loaded (all null otherwise).
const LessonSurfaces& Surfaces();
void AttachLessonWindow(const LessonSurfaces& surfaces);
void DetachLessonWindow();
bool LessonWindowLoaded();

// The lesson panel; the engine's routines are called only while the lesson
// window is loaded, so a call without it ends the program (an assertion).
plat::PictureBox& LessonPanel();

// The utility window's picture box (frmGeoUtility.picUtility). Addressing the
// window loads it, so the engine asks the opener that its owner installs.
void SetUtilityWindowOpener(std::function<plat::PictureBox*()> opener);
void AttachUtilityPicture(plat::PictureBox* picUtility);
void DetachUtilityPicture();
// The loaded picture box, or null while the window is not loaded.
plat::PictureBox* LoadedUtilityPicture();
// The picture box, loading the window through the opener when needed; null
// when no opener is installed.
plat::PictureBox* UtilityPicture();

// The hints window's picture box (frmRulesAndHints.picRulesAndHints).
void AttachHintsPicture(plat::PictureBox* picRulesAndHints);
void DetachHintsPicture();
plat::PictureBox* HintsPicture();

// Tests: forget every control and the opener.
void ResetLessonSurfaces();

}  // namespace out
