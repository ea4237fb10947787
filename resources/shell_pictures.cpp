/*
 * Draws the program shell's pictures into new RGB32 images with QPainter. Each Make function
 * paints on a blank image filled with its ground colour and returns the image by value. Shared
 * helpers set pixel-sized fonts without antialiasing, draw the blue check and the red progress
 * letters, and align text in rectangles, so the menu's marks and the legend look the same.
 * DrawMenu lays MakeProgressLegend's image onto the student menu. MakeTourHolderPicture sends a
 * holder and element number to the screen, arrow or text maker, or returns a blank box or a null
 * image.
 */
#include "resources/shell_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <array>

#include "platform/text8.h"

namespace res {
namespace {

// The mark blue and red are used by the check, the progress letters and the menu's headings alike.
const QColor kMarkBlue(0, 0, 255);
const QColor kMarkRed(255, 0, 0);
const QColor kMenuYellow(0xFF, 0xFF, 0xC0);  // the menu's light yellow
const QColor kPanelGrey(0xC0, 0xC0, 0xC0);
const QColor kLessonBlue(0, 0, 0xFF);
const QColor kTourTextGround(0xC0, 0xFF, 0xFF);  // the tour's navigation box inside

// Converts the Windows-1252 bytes to UTF-8 before building the QString, so bytes above 0x7F in
// titles and step lines show as their characters instead of being read as broken UTF-8.
QString Text(const std::string& bytes) {
    return QString::fromStdString(plat::Cp1252ToUtf8(bytes));
}

// Fonts by the program's family names (the application pins their
// substitutes), sized in pixels, without antialiasing so that the pictures
// are the same on every machine.
QFont Font(const char* family, int pixels, bool bold, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Every picture starts here: an opaque image filled with the ground colour, so any area left
// unpainted keeps that colour.
QImage Blank(int width, int height, const QColor& colour) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A tick in a size x size square from (x, y): a short stroke from the middle of the left edge down
// to a third of the way along the bottom, then a long stroke up to the top-right corner. With x
// 12, y 31 and size 13, the strokes run (12,37) to (16,44) to (25,31).
void Check(QPainter& p, int x, int y, int size, int width) {
    p.setPen(QPen(kMarkBlue, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(x, y + size / 2, x + size / 3, y + size);
    p.drawLine(x + size / 3, y + size, x + size, y);
}

// (x, y) is the top-left of the letter's line. drawText takes a baseline, so the font's ascent is
// added to place the letter's top at y.
void Letter(QPainter& p, const QFont& f, int x, int y, const char* letter) {
    p.setFont(f);
    p.setPen(kMarkRed);
    p.drawText(x, y + QFontMetrics(f).ascent(), QString::fromLatin1(letter));
}

// --- the main menu as the tour shows it ------------------------------------

// Where the menu's controls lie, in pixels of its client area (twips / 15).
constexpr int kMenuBar = 20;

// The bar is kMenuBar pixels high. Its items start at x 8, each placed after the previous item's
// text advance plus a 16-pixel gap, with every baseline at y 14.
void MenuBarStrip(QPainter& p, int width) {
    p.fillRect(0, 0, width, kMenuBar, QColor(0xEF, 0xEF, 0xEF));
    p.setPen(Qt::black);
    p.setFont(Font("MS Sans Serif", 11, false));
    int x = 8;
    for (const char* item : {"File", "Records", "Help"}) {
        p.drawText(x, 14, QString::fromLatin1(item));
        x += QFontMetrics(p.font()).horizontalAdvance(QString::fromLatin1(item)) + 16;
    }
}

// The flags choose the alignment. The default centres the text horizontally at the top of r. The
// font and pen stay set on the painter after the call.
void CentredText(QPainter& p, const QRect& r, const QString& s, const QFont& f, const QColor& c,
                 int flags = Qt::AlignHCenter | Qt::AlignTop) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// student picks the menu variant with a student's name, the Progress heading, the progress marks,
// the legend and the passing percent.
struct MenuContents {
    bool student = false;
};

// After the bar, the painter is moved down by kMenuBar and never moved back, so every coordinate
// below is measured from under the bar.
void DrawMenu(QPainter& p, const MenuContents& m) {
    MenuBarStrip(p, kTourScreenWidth);
    p.translate(0, kMenuBar);

    CentredText(p, QRect(192, 20, 431, 36), QStringLiteral("Geometry"),
                Font("Arial", 32, true, true), kMarkRed);
    CentredText(p, QRect(301, 60, 200, 17), QStringLiteral("Corvane Series"),
                Font("MS Sans Serif", 13, true), kMarkBlue);
    CentredText(p, QRect(288, 90, 300, 40), QStringLiteral("Program Menu"),
                Font("Arial", 32, true, true), kMarkRed, Qt::AlignLeft | Qt::AlignTop);
    CentredText(p, QRect(16, 136, 200, 30), QStringLiteral("Units"), Font("Arial", 24, true, true),
                Qt::black, Qt::AlignLeft | Qt::AlignTop);
    if (m.student)
        CentredText(p, QRect(10, 16, 180, 44), QStringLiteral("Student:\nPat Rivera"),
                    Font("MS Sans Serif", 16, true), kMarkBlue, Qt::AlignLeft | Qt::AlignTop);

    // The unit list on its black backing, unit 1 selected.
    p.fillRect(17, 165, 375, 339, Qt::black);
    // The white list sits 3 pixels inside its black rectangle on each side (17+3, 375-6), which
    // leaves a 3-pixel black border.
    p.fillRect(20, 168, 369, 333, Qt::white);
    static const char* const kUnits[] = {" 1 - Basic Elements",
                                         " 2 - Intersecting and Parallel Lines",
                                         " 3 - Triangles and Triangle Congruence",
                                         " 4 - Quadrilaterals",
                                         " 5 - Right Triangles",
                                         " 6 - Circles",
                                         " 7 - Areas and Perimeters",
                                         " 8 - Adv. Triangles and Trigonometry",
                                         " 9 - The Language of Theorems",
                                         "10 - Introduction to Proofs"};
    const QFont listFont = Font("MS Sans Serif", 16, true);
    p.setFont(listFont);
    // Rows are 20 pixels apart from y 170. Row 0 gets the selection fill and white text; for
    // example, row 9's top is at 350.
    for (int i = 0; i < 10; ++i) {
        const QRect line(22, 170 + 20 * i, 365, 20);
        if (i == 0) p.fillRect(line, QColor(0x30, 0x60, 0xC0));
        p.setPen(i == 0 ? Qt::white : Qt::black);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kUnits[i]));
    }

    // The lesson panel: the unit heading, the headings and the lessons.
    p.fillRect(415, 165, 441, 339, Qt::black);
    // The lesson panel's coordinates count from its white inside at (418, 168), 3 pixels inside
    // its black backing. restore removes only this translation; the bar offset stays.
    p.save();
    p.translate(418, 168);
    p.fillRect(0, 0, 435, 333, Qt::white);
    // The grey heading band covers the panel's top 89 pixels.
    p.fillRect(0, 0, 435, 89, kPanelGrey);
    CentredText(p, QRect(8, 4, 60, 16), QStringLiteral("Unit"), Font("Arial", 13, true, true),
                Qt::black, Qt::AlignLeft | Qt::AlignTop);
    CentredText(p, QRect(0, 22, 70, 56), QStringLiteral("1"), Font("Arial", 48, true, true),
                Qt::black);
    CentredText(p, QRect(70, 30, 355, 40), QStringLiteral("Basic Elements"),
                Font("Arial", 19, true, true), Qt::black);
    const QFont headFont = Font("MS Sans Serif", 13, true);
    if (m.student) {
        CentredText(p, QRect(2, 96, 80, 18), QStringLiteral("Progress"), headFont, kMarkRed,
                    Qt::AlignLeft | Qt::AlignTop);
        p.fillRect(2, 114, 60, 2, Qt::black);
    }
    CentredText(p, QRect(88, 96, 80, 18), QStringLiteral("Lesson"), headFont, kMarkRed,
                Qt::AlignLeft | Qt::AlignTop);
    p.fillRect(88, 114, 330, 2, Qt::black);
    static const char* const kLessons[] = {"Introductory Terms", "Rays and Angles",
                                           "Measuring Angles", "Types of Angles", "Unit Test"};
    p.setFont(listFont);
    // Lesson rows start at y 127, one every 20 pixels, with the text 2 pixels in from each row's
    // left.
    for (int i = 0; i < 5; ++i) {
        const QRect line(85, 127 + 20 * i, 340, 20);
        if (i == 0) p.fillRect(line, QColor(0x30, 0x60, 0xC0));
        p.setPen(i == 0 ? Qt::white : Qt::black);
        p.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(kLessons[i]));
    }
    // The marks line up with the lesson rows: the check from y 130 sits in row 0 (127 to 147), the
    // T on row 1 (top 147) and the W on row 2 (top 167).
    if (m.student) {
        Check(p, 44, 130, 14, 3);
        Letter(p, listFont, 44, 147, "T");
        Letter(p, listFont, 42, 167, "W");
    }
    p.restore();

    // The instructions, the start button, the legend and the percent.
    p.fillRect(20, 528, 145, 65, QColor(0xC0, 0xFF, 0xC0));
    CentredText(p, QRect(24, 532, 137, 57),
                QStringLiteral("Select a unit and a lesson.  Then click Start Lesson."),
                Font("MS Sans Serif", 13, true), Qt::black, Qt::AlignLeft | Qt::TextWordWrap);
    // With a 1-pixel pen, drawRect covers one pixel more than its size, so the 128 x 40 outline
    // matches the 129 x 41 fill.
    p.fillRect(336, 552, 129, 41, QColor(0xC0, 0xFF, 0xFF));
    p.setPen(Qt::black);
    p.drawRect(336, 552, 128, 40);
    CentredText(p, QRect(336, 552, 129, 41), QStringLiteral("Start Lesson"),
                Font("MS Sans Serif", 13, true), Qt::black, Qt::AlignCenter);
    // Under the bar offset, the legend covers y 520 to 612; the percent line starts at 617, just
    // below it.
    if (m.student) {
        p.drawImage(638, 520, MakeProgressLegend());
        CentredText(p, QRect(638, 617, 200, 20), QStringLiteral("Test Passing Percent: 60%"),
                    Font("Arial", 13, true), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    }
}

// A lesson screen: the blue panel with a few lines of a lesson and a figure,
// the navigation buttons at its right.
void DrawLessonScreen(QPainter& p) {
    // Uses the same bar and offset as DrawMenu. The caller fills the image grey beforehand, so
    // grey shows around the blue panel.
    MenuBarStrip(p, kTourScreenWidth);
    p.translate(0, kMenuBar);
    p.fillRect(100, 4, 672, 589, kLessonBlue);
    const QFont lessonFont = Font("Courier New", 25, true);
    p.setFont(lessonFont);
    p.setPen(QColor(0xFF, 0xFF, 0));
    p.drawText(116, 9 + 20, QStringLiteral("Rays and Angles"));
    p.setPen(Qt::white);
    p.drawText(116, 9 + 70, QStringLiteral("A ray starts at a point and"));
    p.drawText(116, 9 + 95, QStringLiteral("goes on for ever in one"));
    p.drawText(116, 9 + 120, QStringLiteral("direction."));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0), 3));
    // Two yellow rays share the endpoint (260, 360), which the filled dot marks.
    p.drawLine(260, 360, 600, 360);
    p.drawLine(260, 360, 520, 220);
    p.setBrush(QColor(0xFF, 0xFF, 0));
    p.drawEllipse(QPoint(260, 360), 5, 5);
    p.setBrush(Qt::NoBrush);

    const QFont navFont = Font("Arial", 12, true);
    static const char* const kButtons[] = {"CONTINUE", "PREVIOUS", "FIRST SCREEN",
                                           "RETURN TO MENU"};
    // Four 76 x 40 buttons at x 784, one every 60 pixels from y 40 (the fourth at y 220). Their
    // labels wrap inside them.
    for (int i = 0; i < 4; ++i) {
        const QRect b(784, 40 + 60 * i, 76, 40);
        p.fillRect(b, QColor(0x20, 0x30, 0x80));
        CentredText(p, b, QString::fromLatin1(kButtons[i]), navFont, Qt::white,
                    Qt::AlignCenter | Qt::TextWordWrap);
    }
    // The status line spans x 100 to 772, the same width as the blue panel above it.
    CentredText(p, QRect(100, 600, 672, 30), QStringLiteral("Lesson Concept Screen 1 of 6"),
                Font("Arial", 14, true), Qt::black, Qt::AlignCenter);
}

}  // namespace

QImage MakeProgressLegend() {
    QImage img = Blank(kLegendWidth, kLegendHeight, Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    // The frame is drawn at width-1 and height-1 so the 1-pixel outline lands on the image's last
    // column and row.
    p.drawRect(0, 0, kLegendWidth - 1, kLegendHeight - 1);
    CentredText(p, QRect(0, 4, kLegendWidth, 18), QStringLiteral("Progress Code Legend"),
                Font("MS Sans Serif", 13, true), Qt::black);
    // The rule under the title stops 20 pixels short of each side.
    p.drawLine(20, 23, kLegendWidth - 21, 23);

    const QFont letters = Font("MS Sans Serif", 16, true);
    const QFont words = Font("MS Sans Serif", 11, true);
    const char* const kMeanings[] = {"Test passed", "Work in progress",
                                     "Test attempted, not passed"};
    // Rows start at 28, 48 and 68. Row 0 gets the check, row 1 the W and row 2 the T; for example,
    // the T is drawn at (10, 68) with its meaning from y 71 at x 36.
    for (int i = 0; i < 3; ++i) {
        const int top = 28 + 20 * i;
        if (i == 0)
            Check(p, 12, top + 3, 13, 3);
        else
            Letter(p, letters, 10, top, i == 1 ? "W" : "T");
        CentredText(p, QRect(36, top + 3, kLegendWidth - 40, 16), QString::fromLatin1(kMeanings[i]),
                    words, Qt::black, Qt::AlignLeft | Qt::AlignTop);
    }
    return img;
}

QImage MakeWarningSign() {
    // The window's grey ground: the sign stands on it without a box.
    QImage img = Blank(kWarningSignWidth, kWarningSignHeight, QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    // The apex at x 30 is the centre line for the exclamation bar (x 27 to 33) and its dot at (30,
    // 48).
    const QPolygon triangle({QPoint(30, 3), QPoint(57, 56), QPoint(2, 56)});
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xD8, 0x00));
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(27, 18, 6, 23);
    p.drawEllipse(QPoint(30, 48), 4, 4);
    return img;
}

QImage MakeStepsPicture(const std::string& title, const std::vector<std::string>& lines) {
    QImage img = Blank(kStepsPictureWidth, kStepsPictureHeight, Qt::white);
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, kStepsPictureWidth - 1, kStepsPictureHeight - 1);
    // The title bar fills 22 pixels inside the 1-pixel frame, and the title is vertically centred
    // in that band.
    p.fillRect(1, 1, kStepsPictureWidth - 2, 22, QColor(0x24, 0x5E, 0xDC));
    CentredText(p, QRect(8, 1, kStepsPictureWidth - 16, 22), Text(title),
                Font("MS Sans Serif", 13, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);

    const QFont f = Font("Courier New", 12, true);
    p.setFont(f);
    p.setPen(Qt::black);
    const int lineHeight = QFontMetrics(f).height();
    // Lines start at y 30 and each advances by the font's height. Empty lines are not drawn but
    // still advance, which leaves a gap.
    int y = 30;
    for (const std::string& line : lines) {
        // The ascent is added so that y is the top of the line, not its baseline.
        if (!line.empty()) p.drawText(10, y + QFontMetrics(f).ascent(), Text(line));
        y += lineHeight;
    }
    return img;
}

QImage MakeTourScreen(int index) {
    QImage img = Blank(kTourScreenWidth, kTourScreenHeight, kMenuYellow);
    QPainter p(&img);
    // Index 1 draws the plain menu, 2 the student menu and 5 the lesson screen on a grey refill.
    // Every other index returns the light-yellow image unchanged.
    switch (index) {
        case 1:
            DrawMenu(p, {false});
            break;
        case 2:
            DrawMenu(p, {true});
            break;
        case 5:
            img.fill(kPanelGrey);
            DrawLessonScreen(p);
            break;
        default:
            break;
    }
    return img;
}

QImage MakeTourText() {
    QImage img = Blank(kTourTextWidth, kTourTextHeight, kTourTextGround);
    QPainter p(&img);
    CentredText(p, QRect(0, 16, kTourTextWidth, 36), QStringLiteral("Welcome"),
                Font("Arial", 29, true, true), kMarkBlue);
    CentredText(p, QRect(16, 70, kTourTextWidth - 32, 120),
                QStringLiteral("This brief tour will explain some of the features of the "
                               "menu and the lesson screens."),
                Font("Arial", 17, true), Qt::black, Qt::AlignHCenter | Qt::TextWordWrap);
    return img;
}

QImage MakeTourArrow(int index) {
    // The width is 116 for index 1, 106 for index 2, and 96 for any other index.
    const int width = index == 1 ? 116 : index == 2 ? 106 : 96;
    const int height = 38;
    QImage img = Blank(width, height, Qt::white);
    QPainter p(&img);
    // The head takes the last 30 pixels. The shaft runs from y 12 to height-13 (25), and the tip
    // is at (width-1, 19); for index 2, the shaft ends at x 76.
    const int shaft = width - 30;
    const QPolygon arrow({QPoint(0, 12), QPoint(shaft, 12), QPoint(shaft, 1),
                          QPoint(width - 1, height / 2), QPoint(shaft, height - 2),
                          QPoint(shaft, height - 13), QPoint(0, height - 13)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xE0, 0x20, 0x20));
    p.drawPolygon(arrow);
    return img;
}

QImage MakeTourHolderPicture(TourHolder holder, int index) {
    switch (holder) {
        case TourHolder::kScreen:
            // Screens outside 1 to 10 give a null image. Screens 3, 4 and 6 to 10 come back as
            // MakeTourScreen's plain yellow image.
            return index >= 1 && index <= 10 ? MakeTourScreen(index) : QImage();
        case TourHolder::kArrow:
            if (index >= 1 && index <= 3) return MakeTourArrow(index);
            // Arrow 4 is a blank white box the size of arrow 1.
            return index == 4 ? Blank(116, 38, Qt::white) : QImage();
        case TourHolder::kText:
            if (index == 1) return MakeTourText();
            // Texts 0 and 2 to 4 are blank boxes in the text ground colour.
            return index >= 0 && index <= 4
                       ? Blank(kTourTextWidth, kTourTextHeight, kTourTextGround)
                       : QImage();
    }
    // Reached only for a holder value outside the three enumerators.
    return QImage();
}

}  // namespace res
