/*
 * Paints the lesson window's stored pictures with QPainter. Nav faces and section pictures share
 * FittingFont, which picks a bold size whose widest line fits, and CentredLines, which stacks the
 * lines around the rectangle's centre. MakeScreenBox builds on MakeLessonBackground: it copies the
 * background at the box's place, so the box shows the gradient around its edges.
 */
#include "resources/lesson_window_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

namespace res {
namespace {

QFont BoldFont(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The largest bold font up to `pixels` in which every line fits `width`.
QFont FittingFont(const QStringList& lines, int width, int pixels) {
    // Steps down one pixel at a time and stops at the first size where every line fits. If none
    // fits, the loop ends at 6 and a 6-pixel font comes back even though it is too wide. An empty
    // list fits at once and keeps the requested size.
    for (; pixels > 6; --pixels) {
        QFontMetrics m(BoldFont(pixels));
        bool fits = true;
        for (const QString& line : lines) fits = fits && m.horizontalAdvance(line) <= width;
        if (fits) break;
    }
    return BoldFont(pixels);
}

// Lines centred one under the other in the rectangle.
void CentredLines(QPainter& p, const QRect& r, const QStringList& lines, const QFont& font) {
    p.setFont(font);
    QFontMetrics m(font);
    const int lineHeight = m.height();
    // Two lines of height 15 in a 34-high rectangle start 2 pixels below its top. Text taller than
    // the rectangle starts above it.
    int y = r.top() + (r.height() - lineHeight * int(lines.size())) / 2;
    for (const QString& line : lines) {
        p.drawText(QRect(r.left(), y, r.width(), lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
}

}  // namespace

QImage MakeLessonBackground() {
    QImage img(kLessonBackgroundWidth, kLessonBackgroundHeight, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kLessonBackgroundHeight);
    g.setColorAt(0.0, QColor(0xDC, 0xD6, 0xF0));  // pale lavender
    g.setColorAt(0.5, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1.0, QColor(0x46, 0x82, 0xB4));  // steel blue
    p.fillRect(img.rect(), g);
    return img;
}

QImage MakeNavFace(NavFace face) {
    // Rows follow the order of the NavFace enumerators, because the enum's value is the row index.
    // A null second entry means a one-line label.
    static const char* const kLabels[][2] = {
        {"PREVIOUS", "SCREEN"}, {"NEXT", "SCREEN"},       {"CONTINUE", nullptr},
        {"FIRST", "SCREEN"},    {"END", "EXAMPLE"},       {"END", "EXPLANATION"},
        {"BEGIN", "EXAMPLE"},   {"BEGIN", "EXPLANATION"},
    };
    const auto& label = kLabels[int(face)];
    QStringList lines{QString::fromLatin1(label[0])};
    if (label[1]) lines << QString::fromLatin1(label[1]);

    QImage img(kNavFaceWidth, kNavFaceHeight, QImage::Format_RGB32);
    // The grey fill stays as a 2-pixel frame around the blue interior. The darker bottom and right
    // lines then overdraw its outer edge.
    img.fill(QColor(0x90, 0x90, 0x90));  // the grey border
    QPainter p(&img);
    p.fillRect(QRect(2, 2, kNavFaceWidth - 4, kNavFaceHeight - 4), QColor(0x10, 0x1C, 0x6C));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawLine(0, kNavFaceHeight - 1, kNavFaceWidth - 1, kNavFaceHeight - 1);
    p.drawLine(kNavFaceWidth - 1, 0, kNavFaceWidth - 1, kNavFaceHeight - 1);
    p.setPen(Qt::white);
    const QRect inside(4, 3, kNavFaceWidth - 8, kNavFaceHeight - 6);
    // The one-line CONTINUE face starts at 14 pixels and the two-line faces at 12, each shrunk to
    // fit 87 pixels.
    CentredLines(p, inside, lines, FittingFont(lines, inside.width(), lines.size() == 1 ? 14 : 12));
    return img;
}

QImage MakeScreenBox() {
    // Around the box, the window's background where the box stands.
    QImage img = MakeLessonBackground().copy(110, 600, kScreenBoxWidth, kScreenBoxHeight);
    QPainter p(&img);
    const QColor lightBlue(0xC8, 0xE6, 0xFF), blue(0x10, 0x30, 0xB0);
    // The box starts at y = 7 so the title strip (y 0 to 15) sits across its top edge. Filling the
    // title strip afterwards hides the outline behind the text.
    const QRect box(1, 7, kScreenBoxWidth - 2, kScreenBoxHeight - 8);
    p.fillRect(box, lightBlue);
    p.setPen(QPen(blue, 2));
    p.drawRect(box.adjusted(0, 0, -1, -1));

    const QFont font = BoldFont(12);
    const QString title = QStringLiteral("Lesson Concept Screen #");
    const int w = QFontMetrics(font).horizontalAdvance(title) + 10;
    const QRect titleBox(12, 0, w, 15);
    p.fillRect(titleBox, lightBlue);
    p.setPen(blue);
    p.setFont(font);
    p.drawText(titleBox, Qt::AlignCenter, title);
    return img;
}

QImage MakeSectionPicture(int section, SectionShade shade) {
    static const char* const kLabels[][2] = {
        {"LESSON", "CONCEPT"}, {"SEE", "EXAMPLES"}, {"PRACTICE", "PROBLEMS"}, {"LESSON", "TEST"}};
    // Out-of-range sections are clamped, so 0 draws section 1 and 9 draws section 4, which uses
    // the default case.
    const int s = section < 1 ? 1 : section > 4 ? 4 : section;
    QColor back = shade == SectionShade::Bright ? QColor(0x22, 0xDD, 0x22)
                  : shade == SectionShade::Pale ? QColor(0xC4, 0xF0, 0xC4)
                                                : QColor(0xC8, 0xC8, 0xC8);
    QImage img(kSectionPictureSize, kSectionPictureSize, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The black circle of the icon.
    const QPointF c(50, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 28, 28);
    // In the Grey shade the icon strokes are light grey instead of white.
    const QColor ink = shade == SectionShade::Grey ? QColor(0xB0, 0xB0, 0xB0) : Qt::white;
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    switch (s) {
        case 1:  // a monitor on its stand
            p.drawRect(QRectF(34, 20, 32, 22));
            p.fillRect(QRectF(37, 23, 26, 16), QColor(0x40, 0x90, 0xFF));
            p.drawLine(QPointF(50, 42), QPointF(50, 48));
            p.drawLine(QPointF(42, 49), QPointF(58, 49));
            break;
        case 2: {  // an arrow pointer
            QPolygonF arrow;
            arrow << QPointF(40, 16) << QPointF(40, 48) << QPointF(48, 41) << QPointF(54, 53)
                  << QPointF(59, 50) << QPointF(53, 39) << QPointF(63, 38);
            p.setBrush(ink);
            p.drawPolygon(arrow);
            break;
        }
        case 3: {  // a pencil, point down to the left
            QPolygonF body;
            body << QPointF(58, 14) << QPointF(66, 22) << QPointF(44, 46) << QPointF(36, 38);
            p.setBrush(QColor(0xF0, 0xC0, 0x20));
            p.drawPolygon(body);
            QPolygonF tip;
            tip << QPointF(36, 38) << QPointF(44, 46) << QPointF(32, 51);
            p.setBrush(ink);
            p.drawPolygon(tip);
            break;
        }
        default: {  // a sheet of lines
            p.setBrush(ink);
            p.drawRect(QRectF(38, 14, 24, 40));
            p.setPen(QPen(Qt::black, 1.5));
            for (int i = 0; i < 6; ++i)
                p.drawLine(QPointF(42, 21 + 5.5 * i), QPointF(58, 21 + 5.5 * i));
            break;
        }
    }

    // Antialiasing is turned off again for the label, which is fitted from 13 pixels to 96 of the
    // 100-pixel width.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    const QStringList lines{QString::fromLatin1(kLabels[s - 1][0]),
                            QString::fromLatin1(kLabels[s - 1][1])};
    CentredLines(p, QRect(0, 64, kSectionPictureSize, 34), lines, FittingFont(lines, 96, 13));
    return img;
}

QImage MakeReasonSymbol() {
    QImage img(kReasonSymbolWidth, kReasonSymbolHeight, QImage::Format_RGB32);
    img.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x98, 0x98, 0xA8), 1));
    p.setBrush(QColor(0xF8, 0xF8, 0xFC));
    // The disc is 21 x 22, which leaves a 1-pixel light-grey margin on the left and top. The dot,
    // stem and serifs are filled without an outline.
    p.drawEllipse(QRect(1, 1, 21, 22));
    const QColor ink(0x00, 0x00, 0x80);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRect(10, 4, 4, 4));  // the dot
    p.fillRect(QRect(10, 10, 4, 8), ink);
    p.fillRect(QRect(8, 10, 2, 2), ink);  // the serifs
    p.fillRect(QRect(8, 17, 8, 2), ink);
    return img;
}

}  // namespace res
