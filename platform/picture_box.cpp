#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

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

}  // namespace plat
