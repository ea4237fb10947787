#include "resources/logo_picture.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace res {

QImage MakeLogoPicture() {
    QImage img(kLogoPictureWidth, kLogoPictureHeight, QImage::Format_RGB32);
    // The logo window's background (0x00EDD5CF in blue-green-red order).
    img.fill(QColor(0xCF, 0xD5, 0xED));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QColor navy(0x1F, 0x2F, 0x8F), red(0xC8, 0x20, 0x20), gold(0xE8, 0xB8, 0x30);
    const QPointF centre(68, 70);
    const double radius = 52;

    p.setPen(QPen(navy, 3));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawEllipse(centre, radius, radius);

    // An equilateral triangle inscribed in the circle, pointing up.
    QPolygonF triangle;
    for (int k = 0; k < 3; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 3;
        triangle << QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    p.setPen(QPen(red, 3));
    p.setBrush(gold);
    p.drawPolygon(triangle);

    // The inscribed circle of the triangle.
    p.setPen(QPen(navy, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius / 2, radius / 2);

    // A pair of compasses standing on the top vertex.
    const QPointF hinge(68, 6), leftTip(44, 62), rightTip(92, 62);
    p.setPen(QPen(navy, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hinge, leftTip);
    p.drawLine(hinge, rightTip);
    p.setPen(QPen(red, 1));
    p.setBrush(red);
    p.drawEllipse(hinge, 4, 4);
    return img;
}

}  // namespace res
