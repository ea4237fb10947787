/*
 * Paints a flat button as its picture stretched over the whole button, shifted a pixel right and
 * down while pressed.
 */
#include "platform/picture_button.h"

#include <QPainter>

namespace plat {

PictureButton::PictureButton(QWidget* parent, std::string_view name) : Button(parent, name) {
    setFlat(true);
}

void PictureButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int shift = isDown() ? 1 : 0;
    // Filling first covers the strip that the shift leaves bare.
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.drawImage(QRect(shift, shift, width(), height()), picture_);
}

}  // namespace plat
