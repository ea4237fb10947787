/*
 * Keeps a raw caption and re-wraps it at spaces to fit the button's width whenever the caption,
 * the size or the font changes. A click runs onClick through RunHandler. Press calls onClick
 * directly instead.
 */
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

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
    // Text may use the width less eight pixels. A button with no width yet gets its caption
    // unwrapped.
    const int room = width() - 8;
    // Ampersands are removed before measuring, so mnemonic markers add no width.
    auto advance = [&m](QString s) { return m.horizontalAdvance(s.remove(QChar('&'))); };
    if (room <= 0 || advance(text) <= room || !text.contains(QChar(' '))) {
        setText(text);
        return;
    }
    QString wrapped, line;
    for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
        // A line breaks only when it already holds a word, so a word wider than room still gets a
        // line of its own rather than an empty line before it.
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

}  // namespace plat
