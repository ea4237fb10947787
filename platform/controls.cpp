#include "platform/controls.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/qt_controls.h"
#include "platform/qt_font.h"
#include "platform/text8.h"
#include "platform/units.h"

namespace plat {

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
QKeyEvent MakeKeyEvent(int ascii, Qt::KeyboardModifiers mods) {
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

// The toolkit hands the focus of a control it hides on to the next one in
// the tab order: a key meant for the hidden control (Space on CONTINUE)
// would press the one beside it (Return to Menu). The window keeps it.
void SetVisible(QWidget* w, bool visible) {
    QWidget* window = w->window();
    QWidget* focus = window != w ? window->focusWidget() : nullptr;
    const bool hidesFocus = !visible && focus && (focus == w || w->isAncestorOf(focus));
    w->setVisible(visible);
    if (hidesFocus) window->setFocus(Qt::OtherFocusReason);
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

void NameAndShow(QWidget* w, std::string_view name) {
    if (!name.empty()) SetName(w, name);
    w->show();
}

}  // namespace plat
