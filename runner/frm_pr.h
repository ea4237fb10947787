#pragma once
// The lesson window: the blue drawing panel of the output engine and the
// overlay controls that the engine prepares, shows and hides.
#include <array>

#include "platform/controls.h"

class frmPR : public plat::Form {
    Q_OBJECT
  public:
    frmPR();

    plat::PictureBox* pnlLesson = nullptr;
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

    // A speed option chosen (ignored while a wait or an animation runs).
    void optAnimSpeed_Click(int index);

    // True once the window has been unloaded: it is never loaded again.
    bool Unloaded() const { return unloaded_; }

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    bool unloaded_ = false;
    void createOverlays();
};

namespace run {

// The one lesson window: the loaded instance, or a new one (not yet loaded)
// when there is none. A window that was unloaded is replaced by a new one,
// so each load builds its controls afresh.
frmPR& LessonWindow();
// The loaded lesson window, or null.
frmPR* LoadedLessonWindow();
// Unloads the lesson window (when loaded) and destroys it.
void UnloadLessonWindow();

}  // namespace run
