/*
 * Runs the program tour. The constructor builds a background picture holding a two-level
 * navigation box with three buttons. Form_Load sizes and centres the window, creates the hidden
 * holder of the tour pictures, sets the shared lesson-grid metrics and shows step 1. Each button
 * goes through cmdNav_Click, which changes step_ and redraws with ShowTourStep. ShowTourStep picks
 * the background, places the box with PlaceTourNavBox and lays the arrow with
 * LayTransparentPicture. End Tour, and closing from the title bar, first call the showMenu
 * callback and then unload the window.
 */
#include "shell/frm_tour.h"

#include "catalogue/catalogue.h"
#include "output/engine_state.h"
#include "output/utilities.h"
#include "platform/units.h"
#include "resources/shell_pictures.h"

namespace {

// The buttons' size: 1250 x 495 twips.
constexpr int kButtonWidth = 83;
constexpr int kButtonHeight = 33;

// The box is auto-sized to its picture and is created as a child of parent.
plat::PictureBox* Holder(QWidget* parent, const std::string& name, const QImage& picture) {
    auto* box = new plat::PictureBox(parent, name);
    box->SetAutoSize(true);
    box->SetPicture(picture);
    return box;
}

}  // namespace

// Only screens 1, 2 and 5, text 1 and arrows 1 and 2 are filled. Every other slot stays null, so
// ShowTourStep may use only these.
frmTourHoldPictures::frmTourHoldPictures() : plat::Form("frmTourHoldPictures") {
    QWidget* content = Content();
    for (int i : {1, 2, 5})
        picTourScreen[size_t(i)] =
            Holder(content, "picTourScreen(" + std::to_string(i) + ")", res::MakeTourScreen(i));
    picTourText[1] = Holder(content, "picTourText(1)", res::MakeTourText());
    for (int i : {1, 2})
        picTourArrow[size_t(i)] =
            Holder(content, "picTourArrow(" + std::to_string(i) + ")", res::MakeTourArrow(i));
}

frmTour::frmTour(std::function<void()> showMenu)
    : plat::Form("frmTour"), showMenu_(std::move(showMenu)) {
    SetCaption("Program Tour - " + gCourseTitle);
    QWidget* content = Content();

    picTourBkgd = new plat::PictureBox(content, "picTourBkgd");
    picTourNavBoxOuter = new plat::PictureBox(picTourBkgd, "picTourNavBoxOuter");
    picTourNavBoxInner = new plat::PictureBox(picTourNavBoxOuter, "picTourNavBoxInner");
    // The empty entry 0 lets each caption be indexed by its button number, 1 to 3.
    const char* const kCaptions[] = {"", "Restart Tour", "Next", "End Tour"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new plat::Button(picTourNavBoxInner, "cmdNav(" + std::to_string(i) + ")");
        b->SetCaption(kCaptions[i]);
        plat::SetControlFont(b, {"MS Sans Serif", 8.25, true});
        b->SetBackColor(0x00E0E0E0);
        // i is captured by value, so each button passes its own number.
        b->onClick = [this, i] { cmdNav_Click(i); };
        cmdNav[size_t(i)] = b;
    }
    // Closing by the title bar ends the tour as End Tour does, so that the
    // hidden menu comes back.
    onQueryUnload = [this] {
        // End Tour shows the menu and unloads the window itself.
        cmdNav_Click(3);
        return false;
    };
}

frmTour::~frmTour() = default;

void frmTour::Form_Load() {
    // The background picture fills the window below its title bar whole.
    SetClientSizeTwips(13005, 10020);
    // Centring comes after SetClientSizeTwips so that it uses the final size.
    CenterForm(*this);
    picTourBkgd->MovePixels(0, 0, res::kTourScreenWidth, res::kTourScreenHeight);
    // The holder is created here rather than in the constructor. ShowTourStep dereferences
    // pictures_, so no button may be handled before Form_Load has run.
    pictures_ = std::make_unique<frmTourHoldPictures>();
    // The arrow's place is computed on the lesson grid.
    gRowHeight = 25;
    gColWidth = 16;
    gLeftMargin = 16;
    gTopMargin = 5;
    gwbLeftMargin = 16;
    gwbTopMargin = 5;
    step_ = 1;
    ShowTourStep();
}

void frmTour::Form_Unload() {
    unloaded_ = true;
}

void frmTour::cmdNav_Click(int index) {
    switch (index) {
        case 1:
            step_ = 1;
            ShowTourStep();
            break;
        case 2:
            // Next has no upper bound. From step 3 it moves to step 4, where ShowTourStep falls to
            // default and leaves the display as it was.
            ++step_;
            ShowTourStep();
            break;
        case 3:
            // The callback may be empty. When present, it runs before the window unloads.
            if (showMenu_) showMenu_();
            Unload();
            break;
        default:
            break;
    }
}

void frmTour::ShowTourStep() {
    frmTourHoldPictures& hold = *pictures_;
    switch (step_) {
        case 1:
            picTourBkgd->SetPicture(hold.picTourScreen[1]->C().Image());
            // Only step 1 sets innerPicture_. Steps 2 and 3 are always reached through step 1, so
            // they keep this text picture. It must be set before PlaceTourNavBox, which reapplies
            // it.
            innerPicture_ = hold.picTourText[1];
            PlaceTourNavBox(230, 125, 400, 450, shell::kTourOuter, shell::kTourInner);
            // Row and column -10 lie outside the picture: no arrow is seen.
            shell::LayTransparentPicture(*hold.picTourArrow[1], *picTourBkgd, -10, -10);
            plat::SetEnabled(cmdNav[1], false);
            break;
        case 2:
            picTourBkgd->SetPicture(hold.picTourScreen[2]->C().Image());
            PlaceTourNavBox(10, 200, 330, 385, shell::kTourOuter, shell::kTourInner);
            // Row 18 and column 20 give left = 19*16 + 16 = 320 and top = 16*25 + 5 = 405 pixels.
            shell::LayTransparentPicture(*hold.picTourArrow[2], *picTourBkgd, 18, 20);
            plat::SetEnabled(cmdNav[1], true);
            break;
        case 3:
            picTourBkgd->SetPicture(hold.picTourScreen[5]->C().Image());
            PlaceTourNavBox(10, 200, 330, 385, shell::kTourOuter, shell::kTourInner);
            plat::SetEnabled(cmdNav[1], true);
            break;
        default:
            break;
    }
}

void frmTour::PlaceTourNavBox(int left, int top, int width, int height, plat::Color outer,
                              plat::Color inner) {
    picTourNavBoxOuter->MovePixels(left, top, width, height);
    picTourNavBoxOuter->SetBackColor(outer);
    // The inner box is inset 16 pixels at the left and top and is 35 pixels smaller in each
    // dimension, leaving a 19-pixel border at the right and bottom.
    picTourNavBoxInner->MovePixels(16, 16, width - 35, height - 35);
    picTourNavBoxInner->SetBackColor(inner);
    // A new colour clears the box; its picture stays, as a picture property
    // does under the colour.
    if (innerPicture_) picTourNavBoxInner->SetPicture(innerPicture_->C().Image());

    const int innerWidth = width - 35, innerHeight = height - 35;
    const int buttonTop = innerHeight - 48;
    // The spare width is shared by the two gaps between three buttons. Example: width 400 gives
    // inner 365, gap (365 - 16 - 249)/2 = 50, and buttons at x 8, 141 and 274, the last ending at
    // 357. Width 330 gives gap 15 and buttons at x 8, 106 and 204.
    const int gap = (innerWidth - 16 - 3 * kButtonWidth) / 2;
    int x = 8;
    for (int i = 1; i <= 3; ++i) {
        // The layout is worked out in pixels and converted, because buttons are placed in twips.
        plat::MoveTwips(cmdNav[size_t(i)], plat::PixelsToTwips(x), plat::PixelsToTwips(buttonTop),
                        plat::PixelsToTwips(kButtonWidth), plat::PixelsToTwips(kButtonHeight));
        x += kButtonWidth + gap;
    }
}

namespace shell {

void LayTransparentPicture(plat::PictureBox& source, plat::PictureBox& destination, double row,
                           double column) {
    // The column counts from 1 and the row from 2 on the grid. Example: row -10 and column -10
    // give left = -11*16 + 16 = -160 and top = -12*25 + 5 = -295, so the arrow begins outside the
    // picture.
    const int left = int(plat::RoundHalfEven((column - 1) * gColWidth + gLeftMargin));
    const int top = int(plat::RoundHalfEven((row - 2) * gRowHeight + gTopMargin));
    const plat::Canvas& src = source.C();
    plat::Canvas& dst = destination.C();
    for (int y = 0; y < src.Height(); ++y) {
        // Pixels that fall outside the destination are skipped one by one, so a picture that only
        // partly overlaps is clipped rather than rejected.
        if (top + y < 0 || top + y >= dst.Height()) continue;
        for (int x = 0; x < src.Width(); ++x) {
            if (left + x < 0 || left + x >= dst.Width()) continue;
            const plat::Color c = src.Pixel(x, y);
            // Only pixels exactly equal to kWhite are treated as transparent. Near-white pixels
            // are drawn.
            if (c != plat::kWhite) dst.SetPixel(left + x, top + y, c);
        }
    }
    destination.Refresh();
}

}  // namespace shell
