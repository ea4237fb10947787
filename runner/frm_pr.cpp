#include "runner/frm_pr.h"

#include <memory>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "platform/events.h"
#include "platform/units.h"

namespace {

const plat::FontSpec kLabelFont{"MS Sans Serif", 9.75, true};

plat::PictureBox* NewPicture(QWidget* parent, const std::string& name, plat::Color back,
                             plat::Color fore) {
    auto* p = new plat::PictureBox(parent, name);
    p->SetBackColor(back);
    p->C().SetForeColor(fore);
    plat::SetVisible(p, false);
    return p;
}

std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

}  // namespace

frmPR::frmPR() : plat::Form("frmPR") {
    SetKeyPreview(true);
    MenuBar();  // the content area lies below the menu bar

    pnlLesson = new plat::PictureBox(Content(), "pnlLesson");
    pnlLesson->SetBorder(false);
    pnlLesson->SetBackColor(plat::kBlue);
    pnlLesson->C().SetForeColor(plat::kWhite);
    createOverlays();
}

void frmPR::createOverlays() {
    QWidget* content = Content();

    // Design sizes of the controls that the engine places itself later.
    picWiperBox = NewPicture(content, "picWiperBox", plat::kWhite, plat::kBlack);
    picWiperBox2 = NewPicture(content, "picWiperBox2", plat::kWhite, plat::kBlack);
    for (plat::PictureBox* wb : {picWiperBox, picWiperBox2}) {
        wb->SetBorder(false);
        plat::MoveTwips(wb, 1500, 60, 3000, 1500);
    }

    for (int i = 1; i <= 5; ++i) {
        auto* box = NewPicture(content, Indexed("picCommentBox", i), plat::kWhite, plat::kBlack);
        box->SetBorder(true);
        plat::MoveTwips(box, 1500, 60, 3000, 1500);
        picCommentBox[i] = box;
    }

    for (int i = 1; i <= 5; ++i) {
        auto* box = NewPicture(content, Indexed("picAnswer", i), 0xFFFF80, plat::kBlack);
        box->C().SetFont(plat::FontSpec{"Courier New", 20.25, true});
        plat::MoveTwips(box, 1500, 60, 3000, 600);
        picAnswer[i] = box;
    }

    for (int i = 1; i <= 5; ++i) {
        auto* notes = NewPicture(content, Indexed("picNotes", i), plat::kBlue, plat::kWhite);
        notes->SetBorder(false);
        plat::MoveTwips(notes, 1500, 60, 3000, 600);
        auto* label = new plat::Label(notes, Indexed("lblNotes", i));
        label->SetBorder(true);
        label->SetBackColor(plat::kWhite);
        label->SetForeColor(plat::kBlack);
        plat::SetControlFont(label, kLabelFont);
        label->SetAutoSize(true);
        plat::MoveTwips(label, 0, 0);
        picNotes[i] = notes;
        lblNotes[i] = label;
    }

    for (int i = 0; i <= 5; ++i) {
        auto* g = NewPicture(content, Indexed("picGalleryImage", i), plat::kBlue, plat::kWhite);
        g->SetBorder(i != 0);  // element 0 is the staging box of the transparent images
        g->SetAutoSize(true);
        plat::MoveTwips(g, 1500, 60, 1500, 1500);
        picGalleryImage[i] = g;
    }

    lstDrawingSubs = new plat::ListBox(content, "lstDrawingSubs");
    plat::SetControlFont(lstDrawingSubs, plat::FontSpec{"MS Sans Serif", 9.75});
    plat::MoveTwips(lstDrawingSubs, 1500, 60, 3000, 3000);
    plat::SetVisible(lstDrawingSubs, false);
    lstDrawingSubs->onClick = [this] {
        gDrawingSubChoice = lstDrawingSubs->ListIndex();
        gContinue = 1;
        plat::WakeWaits();
    };

    picPrintCellBox = NewPicture(content, "picPrintCellBox", 0xE0E0E0, plat::kRed);
    plat::MoveTwips(picPrintCellBox, 1500, 60, 9000, 3000);
    for (int i = 1; i <= 12; ++i) {
        auto* cell =
            NewPicture(picPrintCellBox, Indexed("picPrintCell", i), 0xFFFFC0, plat::kBlack);
        cell->C().SetFont(plat::FontSpec{"Arial", 14.25, true});
        plat::MoveTwips(cell, 0, 0, 600, 600);
        picPrintCell[i] = cell;
    }
    for (int i = 1; i <= 6; ++i) {
        auto* label = new plat::Label(picPrintCellBox, Indexed("lblPrintCell", i));
        label->SetTransparent(true);
        label->SetAlignment(2);
        label->SetWordWrap(true);
        plat::SetControlFont(label, plat::FontSpec{"MS Sans Serif", i == 1 ? 13.5 : 9.75, true});
        plat::MoveTwips(label, 0, 0, 1200, 600);
        lblPrintCell[i] = label;
    }

    for (int i = 1; i <= 5; ++i) {
        auto* g = NewPicture(content, Indexed("picGraph2D", i), plat::kWhite, plat::kBlack);
        plat::MoveTwips(g, 1500, 60, 3000, 3000);
        picGraph2D[i] = g;
    }

    fraAnimSpeed = new plat::Frame(content, "fraAnimSpeed");
    fraAnimSpeed->SetCaption("Animation");
    plat::MoveTwips(fraAnimSpeed, 100, 7000, 1200, 1500);
    const char* captions[] = {"", "Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        auto* opt = new plat::OptionButton(fraAnimSpeed, Indexed("optAnimSpeed", i));
        opt->SetCaption(captions[i]);
        plat::MoveTwips(opt, 120, 300 + 360 * (i - 1), 1000, 300);
        optAnimSpeed[i] = opt;
    }
    optAnimSpeed[1]->SetValue(true);  // the design-time choice, before any handler
    for (int i = 1; i <= 3; ++i) optAnimSpeed[i]->onClick = [this, i] { optAnimSpeed_Click(i); };
}

void frmPR::optAnimSpeed_Click(int index) {
    if (gDelaying == 1 || gAnimating == 1) return;
    static constexpr double kDelayUnit[] = {0, 0.005, 0.002, 0};
    gAnimSpeed = index;
    gAnimDelayUnit = kDelayUnit[index];
}

void frmPR::Form_Load() {
    out::LessonSurfaces s;
    s.frmPR = this;
    s.pnlLesson = pnlLesson;
    s.picWiperBox = picWiperBox;
    s.picWiperBox2 = picWiperBox2;
    s.picCommentBox = picCommentBox;
    s.picAnswer = picAnswer;
    s.picNotes = picNotes;
    s.lblNotes = lblNotes;
    s.picGalleryImage = picGalleryImage;
    s.lstDrawingSubs = lstDrawingSubs;
    s.picPrintCellBox = picPrintCellBox;
    s.picPrintCell = picPrintCell;
    s.lblPrintCell = lblPrintCell;
    s.picGraph2D = picGraph2D;
    s.fraAnimSpeed = fraAnimSpeed;
    s.optAnimSpeed = optAnimSpeed;
    out::AttachLessonWindow(s);

    InitTextGrid();
    // 13380 x 10635 twips outside; the content below the title and menu bars
    // is 892 x 663 pixels, so every control placed in twips shows whole.
    SetClientSizeTwips(13380, 663 * plat::kTwipsPerPixel);
    CenterForm(*this);
    SetBackColor(plat::kGrey);
    plat::MoveTwips(pnlLesson, 1500, 60, 10080, 8835);

    // The option shows the speed in force (chosen in an earlier lesson run).
    if (gAnimSpeed >= 1 && gAnimSpeed <= 3 && !optAnimSpeed[gAnimSpeed]->Value())
        optAnimSpeed[gAnimSpeed]->SetValue(true);
}

void frmPR::Form_Unload() {
    unloaded_ = true;
    out::DetachLessonWindow();
}

namespace run {

namespace {
std::unique_ptr<frmPR> gInstance;
}

frmPR& LessonWindow() {
    if (gInstance && gInstance->Unloaded()) gInstance.reset();
    if (!gInstance) gInstance = std::make_unique<frmPR>();
    return *gInstance;
}

frmPR* LoadedLessonWindow() {
    return gInstance && gInstance->Loaded() ? gInstance.get() : nullptr;
}

void UnloadLessonWindow() {
    if (!gInstance) return;
    if (gInstance->Loaded()) gInstance->Unload();
    gInstance.reset();
}

}  // namespace run
