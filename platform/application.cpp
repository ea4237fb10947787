#include "platform/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/font.h"
#include "platform/qt_app.h"
#include "platform/units.h"

namespace plat {
namespace {

std::uint64_t gDelivered = 0;

// Exceptions must not unwind through Qt's event dispatch: the controls stop
// what their handlers throw (RunHandler), and this stops what the key preview
// or anything else before the dispatch throws. An end (or a test failure) is
// kept and rethrown by the next wait, on the lesson's own stack.
class GeoApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        ++gDelivered;
        try {
            // Notify runs once per key, before it travels from the focused
            // control up to the window: the place for a form's key preview.
            if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
                auto* form = qobject_cast<Form*>(static_cast<QWidget*>(receiver)->window());
                if (form && form->KeyPreview() &&
                    form->PreviewKey(receiver, static_cast<QKeyEvent*>(event)))
                    return true;
            }
            return QApplication::notify(receiver, event);
        } catch (...) {
            KeepHandlerFailure();
        }
        return true;
    }
};

}  // namespace

namespace detail {
std::uint64_t DeliveredEvents() {
    return gDelivered;
}
}  // namespace detail

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    auto app = std::make_unique<GeoApplication>(argc, argv);
    // Only the name: a display name would be appended to every window's
    // caption, and the captions are the program's own texts.
    QApplication::setApplicationName(kAppTitle);
    InstallFontSubstitutes();
    // The forms are pixel-exact whatever the screen's dots per inch, and so
    // must be the captions of controls given no font of their own: the
    // toolkit's default font, given in points, would grow at a larger screen
    // setting and no longer fit. It keeps the pixel size it has at 96.
    QFont font = QApplication::font();
    if (font.pixelSize() <= 0) {
        font.setPixelSize(std::max(1, PointsToPixels(font.pointSizeF())));
        QApplication::setFont(font);
    }
    std::vector<std::string> missing = MissingFontPackages();
    if (!missing.empty()) {
        std::string list;
        for (const std::string& p : missing) list += (list.empty() ? "" : ", ") + p;
        std::string msg =
            "Fonts this program needs are not installed. Please install the "
            "package(s): " +
            list;
        std::fprintf(stderr, "%s\n", msg.c_str());
        EndProgram(msg);
    }
    return app;
}

int RunEventLoop() {
    return QApplication::exec();
}

std::string ProgramFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty()) dir = QDir::currentPath();
    return QDir::cleanPath(dir).toStdString();
}

}  // namespace plat
