/*
 * Provides a developer viewer for the pictures of the picture holders. Four option buttons choose
 * a source, and a text box takes a picture number. Display checks the number against that source's
 * range, fetches the picture, shows it in pic1, and writes its approximate width and height.
 * kSources is shared by the constructor, which takes the captions and placements, and by the
 * click, which takes the ranges.
 */
#include "devdocs/frm_view_gallery_images.h"

#include <QImage>
#include <string>

#include "devdocs/number_reader.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/units.h"
#include "platform/window_size.h"
#include "resources/gallery_pictures.h"
#include "resources/picture_holders.h"
#include "resources/shell_pictures.h"

namespace {

// `first` and `last` are inclusive; `left`, `top` and `width` place the source's option button
// inside the frame. Entry 0 is empty so that sources 1 to 4 index the array directly.
struct Source {
    const char* caption;
    int first, last;  // the element numbers of its picture array
    double left, top, width;
};
// Sources 1 to 4, placed inside the frame.
const Source kSources[5] = {
    {},
    {"frmHoldPictures", 0, res::kGalleryPictureCount - 1, 240, 240, 2535},
    {"frmTourHoldPictures-Screens", 1, 10, 240, 600, 2535},
    {"frmTourHoldPictures-Arrows", 1, 4, 3000, 600, 2415},
    {"frmTourHoldPictures-Text", 0, 4, 3000, 240, 2415},
};

// Any source other than 1, 2 or 3 falls through to the text holder; the click calls this only with
// 1 to 4, after the checks.
QImage SourcePicture(int source, int n) {
    switch (source) {
        case 1:
            return res::picGallery(n).image.Image();
        case 2:
            return res::MakeTourHolderPicture(res::TourHolder::kScreen, n);
        case 3:
            return res::MakeTourHolderPicture(res::TourHolder::kArrow, n);
        default:
            return res::MakeTourHolderPicture(res::TourHolder::kText, n);
    }
}

const plat::FontSpec kLabelFont{"MS Sans Serif", 8.25, true};

}  // namespace

frmViewpicGalleryImages::frmViewpicGalleryImages() : plat::Form("frmViewpicGalleryImages") {
    SetCaption("Form1");
    // The buttons stand below the outer height's client area: it grows to
    // hold them.
    plat::SizeToHold(*this, 14055, 9585, 9120 + 495);
    QWidget* content = Content();
    // The window's font, which its controls take unless they name another.
    plat::SetControlFont(content, plat::FontSpec{"MS Sans Serif", 8.25});

    Frame1 = new plat::Frame(content, "Frame1");
    Frame1->SetCaption("Source");
    plat::MoveTwips(Frame1, 3000, 120, 5535, 1095);
    for (int i = 1; i <= 4; ++i) {
        const Source& s = kSources[i];
        // The index becomes part of the control's name, as in "optSource(1)".
        auto* opt = new plat::OptionButton(Frame1, "optSource(" + std::to_string(i) + ")");
        opt->SetCaption(s.caption);
        plat::MoveTwips(opt, s.left, s.top, s.width, 255);
        optSource[size_t(i)] = opt;
    }
    // Source 1 is selected from the start, so the "Select a source" message appears only if no
    // option is set.
    optSource[1]->SetValue(true);

    Label2 = new plat::Label(content, "Label2");
    Label2->SetCaption("Image Width, Height (approx.)");
    Label2->SetWordWrap(true);
    plat::SetControlFont(Label2, kLabelFont);
    plat::MoveTwips(Label2, 240, 240, 1455, 495);

    lblImageInfo = new plat::Label(content, "lblImageInfo");
    lblImageInfo->SetBackColor(plat::kWhite);
    lblImageInfo->SetBorder(true);
    plat::SetControlFont(lblImageInfo, kLabelFont);
    plat::MoveTwips(lblImageInfo, 1800, 240, 975, 495);

    pic1 = new plat::PictureBox(content, "pic1");
    pic1->SetBorder(true);
    plat::MoveTwips(pic1, 240, 1320, 13575, 7695);
    pic1->SetBackColor(0xC0FFFF);

    Label1 = new plat::Label(content, "Label1");
    Label1->SetCaption("Enter Image Number");
    Label1->SetWordWrap(true);
    plat::SetControlFont(Label1, kLabelFont);
    plat::MoveTwips(Label1, 1080, 9000, 735, 735);

    txtImageNumber = new plat::TextBox(content, "txtImageNumber");
    plat::MoveTwips(txtImageNumber, 2040, 9120, 1095, 375);

    cmdDisplay = new plat::Button(content, "cmdDisplay");
    cmdDisplay->SetCaption("Display Image");
    cmdDisplay->onClick = [this] { cmdDisplay_Click(); };
    plat::MoveTwips(cmdDisplay, 3360, 9120, 1095, 495);

    cmdExit = new plat::Button(content, "cmdExit");
    cmdExit->SetCaption("Exit");
    cmdExit->onClick = [this] { cmdExit_Click(); };
    plat::MoveTwips(cmdExit, 4560, 9120, 1095, 495);
}

void frmViewpicGalleryImages::cmdDisplay_Click() {
    const int n = docs::ReadWhole16(txtImageNumber->Text());
    int source = 0;
    // Stops at the first option that is set, which gives source 1 to 4.
    for (int i = 1; i <= 4 && source == 0; ++i)
        if (optSource[size_t(i)]->Value()) source = i;
    if (source == 0) {
        plat::MsgBox("Select a source");
        return;
    }
    const Source& s = kSources[source];
    // For the arrows, whose range is 1 to 4, entering 5 gives "frmTourHoldPictures-Arrows has no
    // image 5.", then two carriage returns, then "Its images are numbered from 1 to 4."
    if (n < s.first || n > s.last) {
        // The holders have nothing to show for such a number.
        plat::MsgBox(std::string(s.caption) + " has no image " + std::to_string(n) + "." + "\r\r" +
                     "Its images are numbered from " + std::to_string(s.first) + " to " +
                     std::to_string(s.last) + ".");
        return;
    }
    const QImage picture = SourcePicture(source, n);
    pic1->SetPicture(picture);
    lblImageInfo->SetCaption(std::to_string(docs::ApproxPixels(picture.width())) + ", " +
                             std::to_string(docs::ApproxPixels(picture.height())));
}

void frmViewpicGalleryImages::cmdExit_Click() {
    Unload();
}

namespace docs {

void ShowPictureViewer() {
    frmViewpicGalleryImages viewer;
    viewer.ShowModal();
}

int ApproxPixels(int pixels) {
    // The side in hundredths of a millimetre at 96 dots per inch, rounded half to even: 96 pixels
    // gives exactly 2540, and 1 pixel gives 26.46, rounded to 26.
    const long long himetric = plat::RoundHalfEven(pixels * 2540.0 / 96.0);
    // Divided by 26.46 in whole numbers, so that 3969 gives 150, not 149.
    return int(himetric * 100 / 2646);
}

}  // namespace docs
