#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "platform/controls.h"
#include "platform/units.h"

namespace plat {
namespace {

struct Injected {
    int width = 0, height = 0, dpi = 0;
};
std::optional<Injected> gScreen;
std::optional<SystemVersion> gVersion;

QScreen* Primary() {
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

int ScreenWidthPixels() {
    if (gScreen) return gScreen->width;
    QScreen* s = Primary();
    return s ? s->geometry().width() : 0;
}

int ScreenHeightPixels() {
    if (gScreen) return gScreen->height;
    QScreen* s = Primary();
    return s ? s->geometry().height() : 0;
}

int ScreenDpi() {
    if (gScreen) return gScreen->dpi;
    QScreen* s = Primary();
    return s ? int(RoundHalfEven(s->logicalDotsPerInchX())) : 96;
}

// This system has no version numbers of the kind the program asks about.
SystemVersion GetSystemVersion() {
    return gVersion.value_or(SystemVersion{});
}

void InjectScreen(int widthPixels, int heightPixels, int dpi) {
    gScreen = Injected{widthPixels, heightPixels, dpi};
}

void InjectSystemVersion(SystemVersion v) {
    gVersion = v;
}

void ClearScreenInjection() {
    gScreen.reset();
    gVersion.reset();
}

double ScreenWidthTwips() {
    return PixelsToTwips(ScreenWidthPixels());
}
double ScreenHeightTwips() {
    return PixelsToTwips(ScreenHeightPixels());
}

}  // namespace plat

void CenterForm(plat::Form& frm) {
    // Each half is truncated on its own before the difference, so odd sizes
    // land one twip further right than half the difference would.
    const long long screenW = plat::RoundHalfEven(plat::ScreenWidthTwips());
    const long long screenH = plat::RoundHalfEven(plat::ScreenHeightTwips());
    const long long formW = plat::RoundHalfEven(frm.FormWidthTwips());
    const long long formH = plat::RoundHalfEven(frm.FormHeightTwips());
    const long long left = screenW / 2 - formW / 2;
    const long long top = screenH / 2 - formH / 2;
    frm.MoveFormTwips(double(left), double(top));
}
