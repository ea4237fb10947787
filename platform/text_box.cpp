/*
 * Implements a single-line text box that keeps its text as Windows-1252 bytes on a Qt line edit,
 * runs caller handlers on change and on key press, and can block every way of pasting. Key presses
 * pass through keyPressEvent, where onKeyPress may rewrite or drop the character. Type feeds bytes
 * through that same path as synthetic key events.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"
#include "platform/text8.h"

namespace plat {

TextBox::TextBox(QWidget* parent, std::string_view name) : QLineEdit(parent) {
    // textChanged fires for SetText as well as for typing, so onChange also runs on changes made
    // in code.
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
    // Zero or a negative value stands for no limit of the box's own, and 32767 is used instead.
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
    // The handler may change ascii. Setting it to 0, for example, accepts the key and types
    // nothing, because typeOne ignores codes below 32 other than 8. A handler that fails stops the
    // key here.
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
        // Accepting the override makes the paste shortcut arrive as a key press, which
        // keyPressEvent then drops.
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
