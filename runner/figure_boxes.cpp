/*
 * Sizes and places the figure boxes and choice boxes over the lesson panel's text grid, hidden,
 * white and cleared for the lesson to draw into.
 */
#include "runner/figure_boxes.h"

#include "output/engine_state.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "runner/frm_pr.h"

namespace {

void Prepare(plat::PictureBox* box, double rp, double cp, double wd, double ht) {
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    const plat::PictureBox* panel = frm->pnlLesson;
    const double tx = plat::kTwipsPerPixel, ty = plat::kTwipsPerPixel;
    plat::SetVisible(box, false);
    // Grid units become twips through the pixel size. The left edge is cp + 1 columns in, and the
    // top is rp - 2 rows below the top margin, so rp = 2 puts the top right at the margin.
    plat::MoveTwips(box, plat::LeftTwips(panel) + tx * gColWidth * (cp + 1),
                    plat::TopTwips(panel) + ty * (gTopMargin + gRowHeight * (rp - 2)),
                    tx * gColWidth * wd, ty * gRowHeight * ht);
    box->SetBackColor(plat::kWhite);
    box->C().Cls();
    box->Refresh();
}

}  // namespace

void picGraph2DPrepare(int indx, double rp, double cp, double wd, double ht) {
    plat::Check(indx >= 1 && indx <= 5);
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    Prepare(frm->picGraph2D[size_t(indx)], rp, cp, wd, ht);
}

void picTrigFunctionsPrepare(int indx, double rp, double cp, double wd, double ht) {
    plat::Check(indx >= 1 && indx <= 8);
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    Prepare(frm->picTrigFunctions[size_t(indx)], rp, cp, wd, ht);
}
