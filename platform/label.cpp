#include <QMouseEvent>
#include <algorithm>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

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

}  // namespace plat
