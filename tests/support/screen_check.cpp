/*
 * Compares a window's image on the screen with a fresh render of its widgets and describes any
 * difference for a test message. ScreenDiffersFromWidgets grabs the screen image, renders the
 * widgets into an image of the same size and format, and scans both row by row; NamedWidgetAt then
 * names the widget under the first differing pixel.
 */
#include "tests/support/screen_check.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace geotest {
namespace {

// The nearest widget at that window position that has a name.
std::string NamedWidgetAt(QWidget& window, QPoint at) {
    // Walks up from the deepest child at that point to the window itself; a point on no child
    // starts with null and falls back to the window's name.
    for (QWidget* w = window.childAt(at); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) return w->objectName().toStdString();
        if (w == &window) break;
    }
    return window.objectName().isEmpty() ? "the window" : window.objectName().toStdString();
}

}  // namespace

std::string ScreenDiffersFromWidgets(QWidget& window) {
    // An empty result means no difference, so a hidden window or one with no screen passes.
    if (!window.isVisible() || !window.screen()) return {};
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage fresh(window.size(), QImage::Format_RGB32);
    window.render(&fresh);
    if (shown.size() != fresh.size()) {
        return "the screen shows " + std::to_string(shown.width()) + " x " +
               std::to_string(shown.height()) + " pixels, the widgets render " +
               std::to_string(fresh.width()) + " x " + std::to_string(fresh.height());
    }
    // Past this line at least one pixel differs, so first is always set before it is read below.
    if (shown == fresh) return {};
    QPoint first(-1, -1);
    QRect around;
    long count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        // Both images are RGB32, so each scan line is an array of QRgb and pixels compare as whole
        // words.
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (a[x] == b[x]) continue;
            if (first.x() < 0) first = QPoint(x, y);
            around |= QRect(x, y, 1, 1);
            ++count;
        }
    }
    char colours[64];
    // The mask drops the alpha byte, so each colour prints as six hex digits.
    std::snprintf(colours, sizeof colours, "screen #%06X, widgets #%06X",
                  shown.pixel(first) & 0xFFFFFFu, fresh.pixel(first) & 0xFFFFFFu);
    return "the screen differs from the widgets in " + NamedWidgetAt(window, first) +
           ": first at window pixel (" + std::to_string(first.x()) + ", " +
           std::to_string(first.y()) + ") (" + colours + "), " + std::to_string(count) +
           " pixels within (" + std::to_string(around.left()) + ", " +
           std::to_string(around.top()) + ")-(" + std::to_string(around.right()) + ", " +
           std::to_string(around.bottom()) + ")";
}

}  // namespace geotest
