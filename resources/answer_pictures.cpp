/*
 * Draws the answer pictures in code with QPainter: a letter in a circle for each answer box, and
 * two result pictures on a light grey background. Each function returns a new RGB32 image, filled
 * with its background before anything is drawn.
 */
#include "resources/answer_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace res {
namespace {

constexpr QRgb kResultBack = qRgb(0xE7, 0xE7, 0xE7);

QFont BoldFont(const char* family, int pixels) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(true);
    // Anti-aliasing is turned off so the letters are drawn in hard-edged pixels on the flat
    // background.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

QImage MakeAnswerLetter(int i) {
    QImage img(kAnswerLetterSize, kAnswerLetterSize, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(QRgb(kAnswerBoxRgb)));
    // Out-of-range i returns the bare box colour with no circle or letter. Otherwise 'A' + i - 1
    // picks the letter: i = 3 gives 'C'.
    if (i < 1 || i > 5) return img;
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    // With a 2-pixel pen, the circle from 2 to 31 stays inside the 34-pixel image.
    p.drawEllipse(QRect(2, 2, 29, 29));
    p.setFont(BoldFont("Arial", 20));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, kAnswerLetterSize, kAnswerLetterSize), Qt::AlignCenter,
               QString(QChar('A' + i - 1)));
    return img;
}

QImage MakeCorrectPicture() {
    QImage img(kResultPictureSize, kResultPictureSize, QImage::Format_RGB32);
    img.fill(kResultBack);
    QPainter p(&img);
    // A rounded bubble with its tail to the lower left.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 5, 38, 30), 10, 10);
    QPolygonF tail;
    tail << QPointF(10, 32) << QPointF(6, 44) << QPointF(20, 33);
    bubble.addPolygon(tail);
    bubble.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 2));
    p.setBrush(QColor(0x9C, 0xD0, 0xFF));
    // Winding fill and simplified() merge the rectangle and the tail into one outline, so no seam
    // is drawn where the tail joins the bubble.
    p.drawPath(bubble.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x90));
    p.drawEllipse(QRect(19, 9, 6, 6));
    p.drawRect(QRect(19, 17, 6, 14));
    return img;
}

QImage MakeIncorrectPicture() {
    QImage img(kResultPictureSize, kResultPictureSize, QImage::Format_RGB32);
    img.fill(kResultBack);
    QPainter p(&img);
    const QPolygon triangle({QPoint(22, 4), QPoint(42, 42), QPoint(2, 42)});
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xFF, 0xD8, 0x00));
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(19, 15), QPoint(25, 15), QPoint(23, 31), QPoint(21, 31)}));
    p.drawEllipse(QRect(19, 34, 6, 5));
    return img;
}

}  // namespace res
