#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/focus.h"
#include "platform/qt_app.h"
#include "platform/qt_controls.h"
#include "platform/units.h"

namespace plat {

namespace {

ModalResponder gModalResponder;

// The modal forms now open, innermost last.
std::vector<Form*> gOpenModals;

// The window a modal form is opened from: the innermost modal window that is
// on the screen, else the active window, else the program's window on the
// screen (the menu, before the window manager has activated it). Window
// managers keep a window with its opener: above it, and minimised and
// restored with it.
QWidget* Opener(const QWidget* form) {
    for (auto it = gOpenModals.rbegin(); it != gOpenModals.rend(); ++it)
        if (*it != form && (*it)->isVisible()) return *it;
    QWidget* active = QApplication::activeWindow();
    if (active && active != form && active->isVisible()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && qobject_cast<Form*>(w)) return w;
    return nullptr;
}

// The offscreen platform of the tests has no stacking order to change.
void BringToTop(QWidget* window) {
    static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (offscreen) return;
    window->raise();
    window->activateWindow();
}

}  // namespace

Form::Form(std::string_view name, QWidget* owner) : QWidget(owner, Qt::Window) {
    SetName(this, name);
    applyWindowFlags();
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->show();
    // A window of the toolkit's default size until the program sizes it.
    placeClient(320, 240);
}

Form::~Form() {
    std::erase(gOpenModals, this);
    if (modalLoop_) modalLoop_->quit();
}

QMenuBar* Form::MenuBar() {
    if (!menu_) {
        menu_ = new QMenuBar(this);
        menu_->setNativeMenuBar(false);
        menu_->show();
        if (outerW_ >= 0)
            applyOuterSize();
        else
            placeClient(width(), clientH_ >= 0 ? clientH_ : content_->height());
    }
    return menu_;
}

QMenu* Form::AddMenu(std::string_view name, std::string_view caption) {
    QMenu* m = MenuBar()->addMenu(MnemonicText(caption));
    SetName(m, name);
    m->menuAction()->setObjectName(m->objectName());
    return m;
}

void Form::SetCaption(std::string_view bytes) {
    caption_ = std::string(bytes);
    setWindowTitle(Q8(bytes));
    applyWindowFlags();
}

std::string Form::Caption() const {
    return caption_;
}

// The client area of an outer size: the whole width, and the height less the
// title bar with borders (26 px) and the menu bar (20 px) when there is one.
// The lesson window's 13380 x 10635 twips thus keep a content area of
// 892 x 663 px below the menu bar, and every control placed in twips shows
// whole.
void Form::SetOuterSizeTwips(double width, double height) {
    outerW_ = width;
    outerH_ = height;
    clientW_ = clientH_ = -1;
    applyOuterSize();
}

void Form::SetClientSizeTwips(double width, double height) {
    outerW_ = outerH_ = -1;
    clientW_ = TwipsToPixels(width);
    clientH_ = TwipsToPixels(height);
    placeClient(clientW_, clientH_);
}

void Form::applyOuterSize() {
    int menuH = menu_ ? kMenuBarPixels : 0;
    int titleH = TitleBar() ? kTitleAndBorderPixels : 0;
    placeClient(TwipsToPixels(outerW_), TwipsToPixels(outerH_) - titleH - menuH);
}

void Form::placeClient(int width, int contentHeight) {
    width = std::max(1, width);
    contentHeight = std::max(0, contentHeight);
    int menuH = menu_ ? kMenuBarPixels : 0;
    setFixedSize(width, contentHeight + menuH);
    if (menu_) menu_->setGeometry(0, 0, width, menuH);
    content_->setGeometry(0, menuH, width, contentHeight);
}

void Form::MoveFormTwips(double left, double top) {
    move(TwipsToPixels(left), TwipsToPixels(top));
}
double Form::FormLeftTwips() const {
    return PixelsToTwips(x());
}
double Form::FormTopTwips() const {
    return PixelsToTwips(y());
}

double Form::FormWidthTwips() const {
    return outerW_ >= 0 ? outerW_ : PixelsToTwips(width());
}

double Form::FormHeightTwips() const {
    if (outerH_ >= 0) return outerH_;
    return PixelsToTwips(height() + (TitleBar() ? kTitleAndBorderPixels : 0));
}

void Form::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

// Key events go to the focused control first; the application hands them
// to the form before (see PreviewKey).
void Form::SetKeyPreview(bool on) {
    keyPreview_ = on;
}

void Form::SetControlBox(bool on) {
    controlBox_ = on;
    applyWindowFlags();
}

void Form::SetMinButton(bool on) {
    minButton_ = on;
    applyWindowFlags();
}

// A window with neither a caption nor a control box has no title bar: its
// outer size is all client area. The title bar holds exactly the buttons the
// form has; without a control box it holds none.
void Form::applyWindowFlags() {
    Qt::WindowFlags f = dialog_ ? Qt::Dialog : Qt::Window;
    if (!TitleBar())
        f |= Qt::FramelessWindowHint;
    else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minButton_) f |= Qt::WindowMinimizeButtonHint;
        }
    }
    if (f == windowFlags()) return;
    bool shown = isVisible();
    setWindowFlags(f);  // hides the window
    if (outerW_ >= 0) applyOuterSize();
    if (shown) show();
}

void Form::Load() {
    if (loaded_) return;
    // Marked first: the load step may touch the form's own controls.
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    Load();
    if (!loaded_) return;  // the load step unloaded the form again
    show();
    BringToTop(this);
}

void Form::ShowModal() {
    Load();
    if (!loaded_) return;
    // Given back after the modality below is undone.
    FocusKeeper focus(isVisible() ? nullptr : Opener(this));
    struct Restore {
        Form* f;
        ~Restore() {
            f->modal_ = false;
            f->modalLoop_ = nullptr;
            std::erase(gOpenModals, f);
            if (!f->isVisible()) {
                f->setWindowModality(Qt::NonModal);
                f->tieTo(nullptr);
            }
        }
    } restore{this};
    modal_ = true;
    if (!isVisible()) {
        tieTo(Opener(this));
        setWindowModality(Qt::ApplicationModal);
    }
    gOpenModals.push_back(this);
    show();
    BringToTop(this);
    if (gModalResponder || EndThrows()) {
        runModalHeadless();
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    // An end raised by a handler of the modal window leaves the loop too.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&loop] {
                         if (HasPendingEnd()) loop.quit();
                     });
    if (isVisible()) loop.exec();
    RethrowPendingEnd();
}

// A form opened from another window is that window's dialog: window managers
// keep it above its opener, and minimise and restore the two together.
void Form::tieTo(QWidget* opener) {
    if (dialog_ != (opener != nullptr)) {
        dialog_ = opener != nullptr;
        applyWindowFlags();
    }
    if (opener) {
        winId();  // the native window, to name its opener before it shows
        windowHandle()->setTransientParent(opener->windowHandle());
    } else if (QWindow* w = windowHandle()) {
        w->setTransientParent(nullptr);
    }
}

// Under tests nobody sits at the screen: the responder acts at once, and a
// window it leaves open is reported rather than waited for for ever.
void Form::runModalHeadless() {
    QCoreApplication::processEvents();  // the show and the first activation
    RethrowPendingEnd();
    if (isVisible() && gModalResponder) gModalResponder(*this);
    for (int i = 0; i < 50 && isVisible(); ++i) {
        std::uint64_t before = detail::DeliveredEvents();
        QCoreApplication::processEvents();
        if (detail::DeliveredEvents() == before) break;
    }
    RethrowPendingEnd();
    if (isVisible()) {
        hide();
        throw WaitFailed("the modal window \"" + objectName().toStdString() + "\" is still open" +
                         (gModalResponder ? " after the test responder acted on it"
                                          : ": no test responder answers it"));
    }
}

void Form::HideForm() {
    hide();
    if (modalLoop_) modalLoop_->quit();
}

void Form::Unload() {
    if (loaded_) {
        loaded_ = false;
        Form_Unload();
    }
    hide();
    if (modalLoop_) modalLoop_->quit();
}

void Form::closeEvent(QCloseEvent* e) {
    // The form is never deleted here: the owner decides, outside any handler.
    e->ignore();
    if (!controlBox_) return;
    RunHandler([this] {
        if (onQueryUnload && !onQueryUnload()) return;
        Unload();
    });
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    // Some platforms never activate a new window (offscreen, a compositor
    // that refuses focus): its show counts as its activation.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !activeCounted_) fireActivate();
    });
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) activeCounted_ = false;
}

void Form::fireActivate() {
    activeCounted_ = true;
    if (onActivate) RunHandler(onActivate);
}

// Some window managers offer minimise whatever a window asks for. A form
// without the button stays on the screen: a minimised modal window would leave
// the window it blocks looking frozen.
void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || minButton_ || !isMinimized()) return;
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    });
}

bool Form::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
            if (!activeCounted_) fireActivate();
            break;
        case QEvent::WindowDeactivate:
            activeCounted_ = false;
            break;
        default:
            break;
    }
    return QWidget::event(e);
}

bool Form::pressDefaultOrCancel(int key) {
    bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape) return false;
    if (enter) {
        if (auto* focused = qobject_cast<Button*>(QApplication::focusWidget());
            focused && focused->window() == this) {
            focused->Press();
            return true;
        }
    }
    for (Button* b : findChildren<Button*>()) {
        if (b->window() != this || !b->isEnabled() || !b->isVisible()) continue;
        if (enter ? b->isDefault() : b->IsCancel()) {
            b->Press();
            return true;
        }
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    RunHandler([&] {
        handled = true;  // a handler that fails ends the key
        if (!keyPreview_) {
            if (onKeyDown) onKeyDown(e->key(), ShiftMask(e->modifiers()));
            int ascii = AsciiOfKey(e);
            if (ascii && onKeyPress) {
                onKeyPress(ascii);
                if (ascii == 0) return;
            }
        }
        handled = pressDefaultOrCancel(e->key());
    });
    if (!handled) QWidget::keyPressEvent(e);
}

// The form's own key handlers, before the control of the key: the key is
// swallowed when the handler sets the code to 0, or replaced by another.
bool Form::PreviewKey(QObject* target, QKeyEvent* e) {
    if (!keyPreview_ || e == replacing_ || !isEnabled()) return false;
    if (onKeyDown) onKeyDown(e->key(), ShiftMask(e->modifiers()));
    int original = AsciiOfKey(e);
    if (!original || !onKeyPress) return false;
    int ascii = original;
    onKeyPress(ascii);
    if (ascii == original) return false;
    if (ascii != 0) {
        QKeyEvent replaced = MakeKeyEvent(ascii, e->modifiers());
        const QEvent* outer = replacing_;
        replacing_ = &replaced;
        QCoreApplication::sendEvent(target, &replaced);
        replacing_ = outer;
    }
    return true;
}

void SetModalResponder(ModalResponder responder) {
    gModalResponder = std::move(responder);
}
bool HasModalResponder() {
    return bool(gModalResponder);
}

}  // namespace plat
