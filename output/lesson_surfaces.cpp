/*
 * Keeps the registry in file-local statics. The lesson window's control set is copied whole on
 * attach and replaced by an empty set on detach. The utility and hints boxes are separate pointers
 * with their own attach and detach. LessonPanel returns a reference and asserts the panel is
 * attached; the other accessors return pointers that may be null.
 */
#include "output/lesson_surfaces.h"

#include "platform/controls.h"
#include "platform/fatal.h"

namespace out {

namespace {
LessonSurfaces gSurfaces;
std::function<plat::PictureBox*()> gUtilityOpener;
plat::PictureBox* gUtilityPicture = nullptr;
plat::PictureBox* gHintsPicture = nullptr;
}  // namespace

const LessonSurfaces& Surfaces() {
    return gSurfaces;
}

void AttachLessonWindow(const LessonSurfaces& surfaces) {
    gSurfaces = surfaces;
}

void DetachLessonWindow() {
    gSurfaces = LessonSurfaces{};
}

bool LessonWindowLoaded() {
    return gSurfaces.pnlLesson != nullptr;
}

plat::PictureBox& LessonPanel() {
    plat::Check(gSurfaces.pnlLesson != nullptr);
    return *gSurfaces.pnlLesson;
}

void SetUtilityWindowOpener(std::function<plat::PictureBox*()> opener) {
    gUtilityOpener = std::move(opener);
}

void AttachUtilityPicture(plat::PictureBox* picUtility) {
    gUtilityPicture = picUtility;
}

void DetachUtilityPicture() {
    gUtilityPicture = nullptr;
}

plat::PictureBox* LoadedUtilityPicture() {
    return gUtilityPicture;
}

plat::PictureBox* UtilityPicture() {
    // The opener's return value is ignored. The box comes back only if something attached it while
    // the opener ran; otherwise null is still returned.
    if (gUtilityPicture == nullptr && gUtilityOpener) gUtilityOpener();
    return gUtilityPicture;
}

void AttachHintsPicture(plat::PictureBox* picRulesAndHints) {
    gHintsPicture = picRulesAndHints;
}

void DetachHintsPicture() {
    gHintsPicture = nullptr;
}

plat::PictureBox* HintsPicture() {
    return gHintsPicture;
}

void ResetLessonSurfaces() {
    gSurfaces = LessonSurfaces{};
    gUtilityOpener = nullptr;
    gUtilityPicture = nullptr;
    gHintsPicture = nullptr;
}

}  // namespace out
