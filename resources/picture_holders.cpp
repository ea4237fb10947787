/*
 * Holds the picture holders in a single Stores object, built on the first call to any accessor.
 * Gallery and hint pictures are drawn and loaded at that moment, while the reference slots start
 * empty. References handed out stay valid only until ResetPictureHolders destroys the Stores; the
 * next accessor call then builds a fresh one.
 */
#include "resources/picture_holders.h"

#include <array>
#include <memory>

#include "platform/fatal.h"
#include "resources/gallery_pictures.h"

namespace res {

namespace {

constexpr int kPanelWidth = 672;
constexpr int kPanelHeight = 589;

struct Stores {
    std::array<HeldPicture, kGalleryPictureCount> gallery;
    std::array<HeldPicture, 4> reference;
    // Sized one larger so that indices 1..3 are used directly; slot 0 is never loaded or returned.
    std::array<HeldPicture, kRulesPictureCount + 1> rules;  // 1..3
    plat::Canvas lessonCopy{kPanelWidth, kPanelHeight, plat::kBlue};

    Stores() {
        for (int i = 0; i < kGalleryPictureCount; ++i)
            Load(gallery[size_t(i)], MakeGalleryPicture(i));
        for (int i = 1; i <= kRulesPictureCount; ++i) Load(rules[size_t(i)], MakeRulesPicture(i));
        lessonCopy.SetBackColor(plat::kBlue);
    }
    static void Load(HeldPicture& h, const QImage& picture) { h.image.LoadPicture(picture, true); }
};

std::unique_ptr<Stores> gStores;

Stores& Get() {
    if (!gStores) gStores = std::make_unique<Stores>();
    return *gStores;
}

}  // namespace

HeldPicture& picGallery(int index) {
    plat::Check(index >= 0 && index < kGalleryPictureCount);
    return Get().gallery[size_t(index)];
}

HeldPicture& picTransparentReference(int index) {
    plat::Check(index >= 0 && index <= 3);
    return Get().reference[size_t(index)];
}

HeldPicture& picRulesGallery(int index) {
    // Hint pictures are numbered from 1, so 0 fails this check, unlike the gallery.
    plat::Check(index >= 1 && index <= kRulesPictureCount);
    return Get().rules[size_t(index)];
}

plat::Canvas& pnlLessonCopy() {
    return Get().lessonCopy;
}

void ResetPictureHolders() {
    gStores.reset();
}

}  // namespace res
