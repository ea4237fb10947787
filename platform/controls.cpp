#include "platform/controls.h"

#include <qdrawutil.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/qt_app.h"
#include "platform/qt_font.h"
#include "platform/text8.h"
#include "platform/units.h"

namespace plat {
namespace {

ModalResponder gModalResponder;
// The modal forms now open, innermost last.
std::vector<Form*> gOpenModals;

QString Q8(std::string_view bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string Bytes(const QString& s) {
    std::string out;
    Utf8ToCp1252(s.toStdString(), out);
    return out;
}

QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The shift argument of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int ButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The character code a key press types (Windows-1252; 8 Backspace, 13 Enter,
// 27 Esc), or 0 for a key that types nothing.
int AsciiOfKey(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    QString text = e->text();
    if (text.size() != 1) return 0;
    std::string b;
    if (!Utf8ToCp1252(text.toStdString(), b) || b.size() != 1) return 0;
    return static_cast<unsigned char>(b[0]);
}

// A key event that types the code, for a code a handler replaced.
QKeyEvent MakeKeyEvent(int ascii, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    int key = 0;
    QString text;
    switch (ascii) {
        case 8:
            key = Qt::Key_Backspace;
            text = QStringLiteral("\b");
            break;
        case 13:
            key = Qt::Key_Return;
            text = QStringLiteral("\r");
            break;
        case 27:
            key = Qt::Key_Escape;
            text = QString(QChar(27));
            break;
        default: {
            char c = char(ascii);
            text = Q8(std::string_view(&c, 1));
            char32_t u = text.isEmpty() ? 0 : text.at(0).unicode();
            key = (u >= 'a' && u <= 'z') ? int(u - 'a' + 'A') : int(u);
            break;
        }
    }
    return QKeyEvent(QEvent::KeyPress, key, mods, text);
}

// Qt shows '&&' as '&' and takes a single '&' as the access key, as the
// captions of buttons and options are written.
QString MnemonicText(std::string_view bytes) {
    return Q8(bytes);
}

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

// --- geometry -------------------------------------------------------------

void MoveTwips(QWidget* w, double left, double top, double width, double height) {
    int wpx = width < 0 ? w->width() : TwipsToPixels(width);
    int hpx = height < 0 ? w->height() : TwipsToPixels(height);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, wpx), std::max(0, hpx));
}

double LeftTwips(const QWidget* w) {
    return PixelsToTwips(w->x());
}
double TopTwips(const QWidget* w) {
    return PixelsToTwips(w->y());
}
double WidthTwips(const QWidget* w) {
    return PixelsToTwips(w->width());
}
double HeightTwips(const QWidget* w) {
    return PixelsToTwips(w->height());
}

void SetVisible(QWidget* w, bool visible) {
    w->setVisible(visible);
}
// Controls are shown when made, so "hidden" means hidden on purpose even
// while their window is not on the screen.
bool IsVisible(const QWidget* w) {
    return !w->isHidden();
}
void SetEnabled(QWidget* w, bool enabled) {
    w->setEnabled(enabled);
}
bool IsEnabled(const QWidget* w) {
    return w->isEnabled();
}
void SetControlFont(QWidget* w, const FontSpec& font) {
    // Controls' text is hinted to whole pixels, as the forms were drawn:
    // with light hinting and no smoothing, small bold letters run together
    // ("rr" reads as "m").
    QFont f = MakeQFont(font);
    f.setHintingPreference(QFont::PreferFullHinting);
    w->setFont(f);
}
void BringToFront(QWidget* w) {
    w->raise();
}
void SetName(QWidget* w, std::string_view name) {
    w->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void SetFocus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
}

static void NameAndShow(QWidget* w, std::string_view name) {
    if (!name.empty()) SetName(w, name);
    w->show();
}

// --- forms ------------------------------------------------------------------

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

// --- menus ------------------------------------------------------------------

namespace {
// The handler of a menu entry, kept with the entry so that a click from code
// calls it directly.
class MenuHandler : public QObject {
  public:
    MenuHandler(QAction* item, std::function<void()> f) : QObject(item), f_(std::move(f)) {
        connect(item, &QAction::triggered, this, [this] { RunHandler(f_); });
    }
    void Run() { f_(); }

  private:
    std::function<void()> f_;
};
}  // namespace

QAction* AddMenuItem(QMenu* menu, std::string_view name, std::string_view caption,
                     std::function<void()> onClick) {
    QAction* a = caption == "-" ? menu->addSeparator() : menu->addAction(MnemonicText(caption));
    a->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (onClick) new MenuHandler(a, std::move(onClick));
    return a;
}

void SetMenuItemVisible(QAction* item, bool visible) {
    item->setVisible(visible);
}
void SetMenuItemEnabled(QAction* item, bool enabled) {
    item->setEnabled(enabled);
}

void SetMenuItemChecked(QAction* item, bool checked) {
    item->setCheckable(true);
    item->setChecked(checked);
}

void SetMenuItemCaption(QAction* item, std::string_view caption) {
    item->setText(MnemonicText(caption));
}

std::string MenuItemCaption(const QAction* item) {
    return Bytes(item->text());
}

QAction* FindMenuItem(QWidget& window, std::string_view name) {
    return window.findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void ClickMenuItem(QAction* item) {
    if (!item || !item->isEnabled() || !item->isVisible()) return;
    if (auto* h = item->findChild<MenuHandler*>(QString(), Qt::FindDirectChildrenOnly))
        h->Run();
    else
        item->trigger();
}

bool SetBusyPointer(bool busy) {
    static bool shown = false;
    const bool was = shown;
    // A program without windows (a helper process) has no pointer to set.
    if (busy == shown || !qobject_cast<QApplication*>(QCoreApplication::instance())) return was;
    shown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    return was;
}

// --- picture box ----------------------------------------------------------

namespace {

// Posted by a picture box to itself when its canvas changes: by the time the
// event loop runs, the drawing between two waits is done and one repaint of
// the changed rectangle shows it all. The repaint is done right there, not
// asked for, so that one delivery of pending events brings it to the screen.
const QEvent::Type kCanvasChanged = QEvent::Type(QEvent::registerEventType());

}  // namespace

PictureBox::PictureBox(QWidget* parent, std::string_view name) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    NameAndShow(this, name);
    canvas_.SetChangeListener(
        [this] { QCoreApplication::postEvent(this, new QEvent(kCanvasChanged)); });
    syncCanvas();
}

bool PictureBox::event(QEvent* e) {
    if (e->type() != kCanvasChanged) return QWidget::event(e);
    repaintChanged();
    return true;
}

void PictureBox::repaintChanged() {
    const QRect changed = canvas_.TakeChanged();
    if (!changed.isEmpty()) repaint(changed.translated(inset(), inset()));
}

void PictureBox::SetBorder(bool singleLine) {
    if (singleLine == border_) return;
    border_ = singleLine;
    syncCanvas();
    update();
}

void PictureBox::SetBackColor(Color c) {
    C().SetBackColor(c);
}

void PictureBox::SetPicture(const QImage& picture) {
    if (autoSize_) resize(picture.width() + 2 * inset(), picture.height() + 2 * inset());
    C().LoadPicture(picture, autoSize_);
}

void PictureBox::MovePixels(int left, int top, int width, int height) {
    setGeometry(left, top, width < 0 ? this->width() : width, height < 0 ? this->height() : height);
}

// What is not drawn since the last repaint is on the screen already; the
// rest is painted now.
void PictureBox::Refresh() {
    ++refreshes_;
    repaintChanged();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    int b = inset();
    // Controls on the picture leave a region of many rectangles to paint; the
    // picture is copied one rectangle at a time, since Qt blends an image
    // into a region of many rectangles span by span on worker threads, which
    // is slower than the copy and waits for free cores.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(b, b, C().Image());
    }
    p.setClipping(false);
    if (border_) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void PictureBox::syncCanvas() const {
    int w = std::max(1, width() - 2 * inset()), h = std::max(1, height() - 2 * inset());
    if (w != canvas_.Width() || h != canvas_.Height()) canvas_.Resize(w, h);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    syncCanvas();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton || e->button() == Qt::RightButton;
    if (onMouseDown) {
        QPoint p = e->position().toPoint();
        RunHandler([&] {
            onMouseDown(ButtonCode(e->button()), ShiftMask(e->modifiers()),
                        C().FromPixelX(p.x() - inset()), C().FromPixelY(p.y() - inset()));
        });
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    bool click = pressed_ && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && onClick) RunHandler(onClick);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;  // the second release of a double click is no click
    if (onDblClick) RunHandler(onDblClick);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    if (!onMouseMove) return;
    int buttons = (e->buttons() & Qt::LeftButton ? 1 : 0) |
                  (e->buttons() & Qt::RightButton ? 2 : 0) |
                  (e->buttons() & Qt::MiddleButton ? 4 : 0);
    QPoint p = e->position().toPoint();
    RunHandler([&] {
        onMouseMove(buttons, ShiftMask(e->modifiers()), C().FromPixelX(p.x() - inset()),
                    C().FromPixelY(p.y() - inset()));
    });
}

// --- label ------------------------------------------------------------------

Label::Label(QWidget* parent, std::string_view name) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    NameAndShow(this, name);
}

void Label::SetCaption(std::string_view bytes) {
    caption_ = std::string(bytes);
    QString t = Q8(bytes);
    // Captions join lines with CR LF; a lone CR also breaks the line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    setText(t);
    fit();
    condense();
}

std::string Label::Caption() const {
    return caption_;
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void Label::SetWordWrap(bool on) {
    setWordWrap(on);
    fit();
}

void Label::SetAlignment(int a) {
    Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
    // A bordered label indents left or right aligned text by an "x" (Qt's
    // default indent), so its fitted width depends on the alignment.
    fit();
}

void Label::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c));
    setPalette(p);
}

void Label::SetForeColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

void Label::SetTransparent(bool on) {
    setAutoFillBackground(!on);
}

void Label::SetBorder(bool singleLine) {
    setFrameStyle(singleLine ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    fit();
}

// An auto-sized label fits its caption: with word wrap it keeps its width
// and grows or shrinks in height, otherwise it takes the text's size.
void Label::fit() {
    if (!autoSize_ || fitting_) return;
    fitting_ = true;
    if (wordWrap())
        resize(width(), std::max(0, heightForWidth(width())));
    else
        resize(sizeHint());
    fitting_ = false;
}

void Label::SetCondenseToFit(bool on) {
    condenseToFit_ = on;
    condense();
}

// The face's own width first, then narrower by steps until the caption fits
// (or the narrowest still readable step is reached).
void Label::condense() {
    if (!condenseToFit_ || condensing_) return;
    condensing_ = true;
    constexpr int kNarrowest = 80;
    const QRect room = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QFont f = font();
    for (int stretch = 100; stretch >= kNarrowest; stretch -= 5) {
        f.setStretch(stretch == 100 ? int(QFont::AnyStretch) : stretch);
        const QRect needed = QFontMetrics(f).boundingRect(room, flags, text());
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    setFont(f);
    condensing_ = false;
}

void Label::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (wordWrap()) fit();
    condense();
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        fit();
        condense();
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && onClick) RunHandler(onClick);
}

// --- button -----------------------------------------------------------------

Button::Button(QWidget* parent, std::string_view name) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) RunHandler(onClick);
    });
    NameAndShow(this, name);
}

void Button::SetCaption(std::string_view bytes) {
    caption_ = std::string(bytes);
    wrapCaption();
}

void Button::wrapCaption() {
    const QString text = MnemonicText(caption_);
    const QFontMetrics m(font());
    const int room = width() - 8;
    auto advance = [&m](QString s) { return m.horizontalAdvance(s.remove(QChar('&'))); };
    if (room <= 0 || advance(text) <= room || !text.contains(QChar(' '))) {
        setText(text);
        return;
    }
    QString wrapped, line;
    for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
        if (!line.isEmpty() && advance(longer) > room) {
            wrapped += line + QChar('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    setText(wrapped + line);
}

void Button::resizeEvent(QResizeEvent* e) {
    QPushButton::resizeEvent(e);
    wrapCaption();
}

void Button::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::FontChange) wrapCaption();
}

std::string Button::Caption() const {
    return caption_;
}
void Button::SetDefault(bool on) {
    setDefault(on);
}
void Button::SetCancel(bool on) {
    cancel_ = on;
}

void Button::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Button, ToQColor(c));
    setPalette(p);
}

// Calls the handler directly, not through Qt's signal: what it throws (the
// end of the program under tests) then reaches the caller's stack intact.
void Button::Press() {
    if (!isEnabled() || isHidden()) return;
    if (onClick) onClick();
}

// --- list box ---------------------------------------------------------------

namespace {
// The sorted list box orders its lines without regard to case.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}
constexpr int kBytesRole = Qt::UserRole + 1;
}  // namespace

ListBox::ListBox(QWidget* parent, std::string_view name) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click is a change of the chosen line, by the keys (arrows, Space, a
    // typed letter) as by the mouse, once per change. Mouse presses click in
    // mousePressEvent (also on the line already chosen); lines set by code
    // click in SetListIndex.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (settingIndex_ || pressing_ || ListIndex() < 0) return;
        if (onClick) RunHandler(onClick);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick) RunHandler(onDblClick);
    });
    NameAndShow(this, name);
}

// A press on a line selects it and clicks, also on the line already
// selected; a press on empty space leaves the selection as it was.
void ListBox::mousePressEvent(QMouseEvent* e) {
    const int before = ListIndex();
    const bool onLine = indexAt(e->position().toPoint()).isValid();
    pressing_ = true;
    QListWidget::mousePressEvent(e);
    pressing_ = false;
    if (!onLine) {
        if (before >= 0 && ListIndex() != before) {
            settingIndex_ = true;
            setCurrentRow(before);
            settingIndex_ = false;
        }
        return;
    }
    if (ListIndex() >= 0 && onClick) RunHandler(onClick);
}

// The user moves the chosen line but cannot leave the list without one
// (Ctrl with a click or Space would take it away).
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    return flags & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : flags;
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    const int before = ListIndex();
    const bool onLine = indexAt(e->position().toPoint()).isValid();
    QListWidget::mouseReleaseEvent(e);
    if (!onLine && before >= 0 && ListIndex() != before) {
        settingIndex_ = true;
        setCurrentRow(before);
        settingIndex_ = false;
    }
}

void ListBox::SetClipLongLines(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
}

void ListBox::AddItem(std::string_view bytes) {
    auto* item = new QListWidgetItem(Q8(bytes));
    std::string b(bytes);
    item->setData(kBytesRole, QByteArray(b.data(), qsizetype(b.size())));
    if (rowHeight_ > 0)
        item->setSizeHint(QSize(fontMetrics().horizontalAdvance(item->text()) + 4, rowHeight_));
    int at = count();
    if (sorted_) {
        at = 0;
        while (at < count() && !LessNoCase(b, List(at))) ++at;
    }
    settingIndex_ = true;
    insertItem(at, item);
    settingIndex_ = false;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    settingIndex_ = true;
    delete takeItem(index);
    settingIndex_ = false;
}

void ListBox::ClearItems() {
    settingIndex_ = true;
    clear();
    settingIndex_ = false;
}

int ListBox::ListCount() const {
    return count();
}

std::string ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    if (!it) return {};
    QByteArray b = it->data(kBytesRole).toByteArray();
    return std::string(b.constData(), size_t(b.size()));
}

int ListBox::ListIndex() const {
    int row = currentRow();
    return row >= 0 && item(row) && item(row)->isSelected() ? row : -1;
}

void ListBox::SetListIndex(int index) {
    settingIndex_ = true;
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        settingIndex_ = false;
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
    settingIndex_ = false;
    if (onClick) onClick();
}

// --- option button, check box, frame ----------------------------------------

OptionButton::OptionButton(QWidget* parent, std::string_view name) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onClick) RunHandler(onClick);
    });
    NameAndShow(this, name);
}

void OptionButton::SetCaption(std::string_view bytes) {
    setText(MnemonicText(bytes));
}

void OptionButton::SetValue(bool on) {
    if (on) {
        if (isChecked()) return;
        {
            QSignalBlocker quiet(this);
            setChecked(true);
        }
        if (onClick) onClick();
        return;
    }
    // An exclusive option cannot be unchecked directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool OptionButton::Value() const {
    return isChecked();
}

CheckBox::CheckBox(QWidget* parent, std::string_view name) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick) RunHandler(onClick);
    });
    NameAndShow(this, name);
}

void CheckBox::SetCaption(std::string_view bytes) {
    setText(MnemonicText(bytes));
}
void CheckBox::SetValue(bool on) {
    if (on == isChecked()) return;
    {
        QSignalBlocker quiet(this);
        setChecked(on);
    }
    if (onClick) onClick();
}
bool CheckBox::Value() const {
    return isChecked();
}

Frame::Frame(QWidget* parent, std::string_view name) : QGroupBox(parent) {
    NameAndShow(this, name);
}

void Frame::SetCaption(std::string_view bytes) {
    setTitle(Q8(bytes));
}

void Frame::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

// The style shades a group box's inside, so that a picture of the frame's
// own colour would sit on a different square; a frame keeps its back colour
// edge to edge and has an etched line, its caption drawn by the style.
void Frame::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, this);
    qDrawShadeRect(&p, frame, palette(), true, 1);
    opt.subControls &= ~QStyle::SC_GroupBoxFrame;
    p.drawComplexControl(QStyle::CC_GroupBox, opt);
}

// --- text box ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent, std::string_view name) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) RunHandler(onChange);
    });
    NameAndShow(this, name);
}

void TextBox::SetText(std::string_view bytes) {
    setText(Q8(bytes));
}
std::string TextBox::Text() const {
    return Bytes(text());
}
bool TextBox::TextBytes(std::string& out) const {
    out.clear();
    return Utf8ToCp1252(text().toStdString(), out);
}

void TextBox::SetMaxLength(int n) {
    setMaxLength(n > 0 ? n : 32767);
}

void TextBox::SetPasswordChar(char c) {
    if (c == 0) {
        setEchoMode(QLineEdit::Normal);
        setStyleSheet({});
        return;
    }
    setEchoMode(QLineEdit::Password);
    QString shown = Q8(std::string_view(&c, 1));
    setStyleSheet(
        QStringLiteral("lineedit-password-character: %1").arg(int(shown.at(0).unicode())));
}

void TextBox::SetAllowPaste(bool on) {
    allowPaste_ = on;
    setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    setAcceptDrops(on);
}

void TextBox::typeOne(int ascii) {
    if (ascii == 8) {
        backspace();
    } else if (ascii >= 32) {
        char c = char(ascii);
        insert(Q8(std::string_view(&c, 1)));  // the maximum length holds
    }
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (!allowPaste_ && (e->matches(QKeySequence::Paste) ||
                         (e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier))) {
        e->accept();
        return;
    }
    int original = AsciiOfKey(e);
    if (!original || !onKeyPress) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int ascii = original;
    if (!RunHandler([&] { onKeyPress(ascii); })) return;
    if (ascii == original) {
        QLineEdit::keyPressEvent(e);
    } else if (ascii == 13 || ascii == 27) {
        e->ignore();  // to the form: its default or cancel button
    } else {
        e->accept();
        typeOne(ascii);
    }
}

bool TextBox::event(QEvent* e) {
    if (!allowPaste_) {
        // The X11 selection is pasted with the middle button.
        if ((e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress) &&
            static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton)
            return true;
        if (e->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TextBox::Type(std::string_view bytes) {
    for (unsigned char b : bytes) {
        QKeyEvent key = MakeKeyEvent(b);
        QCoreApplication::sendEvent(this, &key);
    }
}

}  // namespace plat
