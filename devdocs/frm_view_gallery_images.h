#pragma once
// The picture viewer of the documentation lesson: a developer window that
// shows any picture of the two hidden picture holders (the gallery pictures
// and the tour's pictures) by source and number, with its approximate size.
#include <array>

#include "platform/controls.h"

class frmViewpicGalleryImages : public plat::Form {
    Q_OBJECT
  public:
    frmViewpicGalleryImages();

    plat::Frame* Frame1 = nullptr;
    std::array<plat::OptionButton*, 5> optSource{};  // 1..4
    plat::Label* Label2 = nullptr;
    plat::Label* lblImageInfo = nullptr;
    plat::PictureBox* pic1 = nullptr;
    plat::Label* Label1 = nullptr;
    plat::TextBox* txtImageNumber = nullptr;
    plat::Button* cmdDisplay = nullptr;
    plat::Button* cmdExit = nullptr;

    void cmdDisplay_Click();
    void cmdExit_Click();
};

namespace docs {

// Opens a fresh viewer modally and returns when it is closed.
void ShowPictureViewer();

// What the size label says of a picture side of `pixels` pixels: the side
// in hundredths of a millimetre at 96 dots per inch, divided by 26.46 and
// cut down, as the label has always reckoned it.
int ApproxPixels(int pixels);

}  // namespace docs
