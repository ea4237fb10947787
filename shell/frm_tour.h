#pragma once
// The program tour: three steps, each a picture of one of the program's
// screens with a navigation box (Restart Tour, Next, End Tour) and, in the
// second step, an arrow laid over the picture.
#include <array>
#include <functional>
#include <memory>

#include "platform/controls.h"

// The hidden holder of the tour's pictures (the entries the tour uses).
class frmTourHoldPictures : public plat::Form {
    Q_OBJECT
  public:
    frmTourHoldPictures();

    std::array<plat::PictureBox*, 11> picTourScreen{};  // 1, 2 and 5
    std::array<plat::PictureBox*, 5> picTourText{};     // 1
    std::array<plat::PictureBox*, 5> picTourArrow{};    // 1 and 2
};

class frmTour : public plat::Form {
    Q_OBJECT
  public:
    // showMenu makes the main menu visible again when the tour ends.
    explicit frmTour(std::function<void()> showMenu);
    ~frmTour() override;

    plat::PictureBox* picTourBkgd = nullptr;
    plat::PictureBox* picTourNavBoxOuter = nullptr;
    plat::PictureBox* picTourNavBoxInner = nullptr;
    std::array<plat::Button*, 4> cmdNav{};  // 1 Restart Tour, 2 Next, 3 End Tour

    int Step() const { return step_; }
    bool Unloaded() const { return unloaded_; }

    void cmdNav_Click(int index);

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    std::function<void()> showMenu_;
    std::unique_ptr<frmTourHoldPictures> pictures_;
    int step_ = 1;
    bool unloaded_ = false;
    plat::PictureBox* innerPicture_ = nullptr;  // the inner box's picture, kept over its colour

    void ShowTourStep();
    void PlaceTourNavBox(int left, int top, int width, int height, plat::Color outer,
                         plat::Color inner);
};

namespace shell {

// The navigation box's colours: RGB (49, 173, 206) outside, (192, 255, 255)
// inside.
constexpr plat::Color kTourOuter = 0x00CEAD31;
constexpr plat::Color kTourInner = 0x00FFFFC0;

// Lays the source picture on the destination with its white pixels left
// out, its upper-left corner at text row and column of the lesson grid.
void LayTransparentPicture(plat::PictureBox& source, plat::PictureBox& destination, double row,
                           double column);

}  // namespace shell
