#include <qdrawutil.h>

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/controls.h"
#include "platform/qt_controls.h"

namespace plat {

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

}  // namespace plat
