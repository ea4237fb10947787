// The windows of the start drawn by plain Qt: the logo, the login and the
// main menu (with "first", the welcome and roster windows before the login),
// each of the program's size with about as many labels, pictures, lists and
// buttons in the program's faces and sizes, each shown and painted once. Timed
// beside the program's start, it tells what Qt itself needs to show such
// windows from what the program adds.
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

// Turns a point size into a fixed pixel size at 96 dots per inch, rounded half up, so the text
// does not change with the screen's own resolution: 9.75 points gives 9.75 * 96 / 72 = 13.0, plus
// 0.5, cut to 13 pixels; 8.25 gives 11 and 20.25 gives 27. Kerning and antialiasing are off.
QFont Face(const char* family, double points, bool bold, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(int(points * 96.0 / 72.0 + 0.5));
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

constexpr const char* kSans = "Liberation Sans";

// A surface of its own painted into the window, as the program's pictures are.
class Picture : public QWidget {
  public:
    // The image takes the size of `place` and is filled once with `back`. WA_OpaquePaintEvent
    // tells Qt that paintEvent covers every pixel, so Qt does not clear the background first.
    Picture(QWidget* parent, QRect place, QColor back)
        : QWidget(parent), image_(place.size(), QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(place);
        image_.fill(back);
    }

  protected:
    // Draws the stored image at the top-left corner. Because the image was made the size of the
    // geometry, it covers the whole widget as long as the widget is not resized.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

  private:
    QImage image_;
};

// The parent owns the label through Qt's parent-child ownership, so it is deleted along with the
// window. Word wrap lets long captions break inside the given rectangle.
void AddLabel(QWidget* parent, QRect place, const char* text, const QFont& font) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setGeometry(place);
}

void AddButton(QWidget* parent, QRect place, const char* text, const QFont& font) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setFont(font);
    button->setGeometry(place);
}

// Adds items numbered from 1 to `items`, with the number put in place of the text's %1: "Robin %1"
// with 1 item gives "Robin 1". With 0 items the list stays empty and `text` is never used.
QListWidget* AddList(QWidget* parent, QRect place, const QFont& font, int items, const char* text) {
    auto* list = new QListWidget(parent);
    list->setFont(font);
    list->setGeometry(place);
    for (int i = 1; i <= items; ++i) list->addItem(QString::fromLatin1(text).arg(i));
    return list;
}

// Shown, painted by one turn of the event loop, then closed.
void ShowOnce(QWidget& window) {
    window.show();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The controls are children of an inner frame placed at (8, 6), so their rectangles are relative
// to that frame, not to the window.
void Logo() {
    QWidget w;
    w.setFixedSize(534, 313);
    auto* frame = new QWidget(&w);
    frame->setGeometry(8, 6, 521, 297);
    new Picture(frame, {16, 72, 137, 129}, Qt::white);
    AddLabel(frame, {208, 42, 305, 65}, "Plane Geometry", Face("DejaVu Sans", 20.25, true));
    AddLabel(frame, {240, 96, 249, 17}, "QUILLIX SOFTWARE SERIES", Face(kSans, 9.75, true));
    AddLabel(frame, {200, 152, 313, 17}, "Copyright and licence line", Face(kSans, 8.25, true));
    AddLabel(frame, {320, 184, 73, 25}, "Release 1", Face(kSans, 9.75, true, true));
    AddButton(frame, {296, 248, 121, 33}, "OK", Face(kSans, 8.25, true));
    ShowOnce(w);
}

void Welcome() {
    QWidget w;
    w.setFixedSize(557, 361);
    AddLabel(&w, {46, 8, 465, 30}, "Welcome to the course", Face(kSans, 12, true));
    new Picture(&w, {66, 46, 425, 241}, QColor(0xC0, 0xFF, 0xFF));
    AddLabel(&w, {74, 54, 409, 225},
             "Before anyone can log in, the names of the students who will use this program "
             "are entered. Click OK to enter them now.",
             Face(kSans, 9.75, true));
    AddButton(&w, {238, 310, 81, 25}, "OK", Face(kSans, 8.25, true));
    ShowOnce(w);
}

// The five buttons start at y 32 and are 60 pixels apart (32, 92, 152, 212, 272), so the last one
// ends at 312, inside the 400-pixel window.
void Roster() {
    QWidget w;
    w.setFixedSize(545, 400);
    AddLabel(&w, {16, 8, 270, 20}, "Student Names", Face(kSans, 9.75, true));
    AddList(&w, {16, 32, 270, 356}, Face("Liberation Mono", 12, true), 0, "");
    const char* buttons[] = {"Add a Student", "Change a Name", "Remove a Student", "Print Names",
                             "Return to Menu"};
    for (int i = 0; i < 5; ++i)
        AddButton(&w, {304, 32 + 60 * i, 224, 40}, buttons[i], Face(kSans, 9.75, true));
    ShowOnce(w);
}

// The list holds one entry, "Robin 1", like the single-student roster the login would show.
void Login() {
    QWidget w;
    w.setFixedSize(380, 308);
    new Picture(&w, {8, 8, 364, 52}, QColor(0xC0, 0xFF, 0xFF));
    AddLabel(&w, {14, 12, 352, 44},
             "In order to keep records for a student, select the student's name and click "
             "\"Login\".",
             Face(kSans, 9.75, true));
    AddList(&w, {8, 68, 364, 190}, Face(kSans, 9.75, true), 1, "Robin %1");
    AddButton(&w, {40, 268, 130, 30}, "Login", Face(kSans, 8.25, true));
    AddButton(&w, {210, 268, 130, 30}, "Skip Login", Face(kSans, 8.25, true));
    ShowOnce(w);
}

// The height of 667 is 647 plus the 20-pixel menu bar at the top. The three menus get five items
// each but are never opened.
void Menu() {
    QWidget w;
    w.setFixedSize(867, 667);
    auto* bar = new QMenuBar(&w);
    bar->setGeometry(0, 0, 867, 20);
    const char* menus[] = {"&File", "&Records", "&Help"};
    for (const char* m : menus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(m));
        for (int i = 0; i < 5; ++i) menu->addAction(QStringLiteral("Menu item %1").arg(i));
    }
    const QFont list = Face(kSans, 12, true), heading = Face(kSans, 9.75, true);
    AddLabel(&w, {218, 26, 431, 36}, "Plane Geometry", Face(kSans, 24, true, true));
    AddLabel(&w, {334, 64, 200, 17}, "Quillix Software Series", heading);
    // Qt stacks a later sibling above an earlier one, so the creation order makes the lists and
    // the white panel appear over these dark pictures.
    new Picture(&w, {16, 120, 375, 339}, Qt::darkBlue);
    new Picture(&w, {410, 120, 441, 339}, Qt::darkBlue);
    AddLabel(&w, {20, 92, 60, 27}, "Units", Face(kSans, 18, true, true));
    // Set 3 pixels inside the dark picture on every side (16 + 3 = 19, 375 - 6 = 369), leaving a
    // dark border around the list.
    AddList(&w, {19, 123, 369, 333}, list, 10, "Unit %1: A unit of the course");
    new Picture(&w, {413, 123, 435, 333}, Qt::white);
    AddLabel(&w, {418, 128, 100, 17}, "Lesson", heading);
    AddList(&w, {460, 150, 340, 200}, list, 4, "Lesson %1 of the unit");
    new Picture(&w, {250, 470, 600, 89}, Qt::white);
    AddLabel(&w, {254, 474, 60, 17}, "Unit", Face(kSans, 9.75, true, true));
    AddLabel(&w, {254, 490, 72, 57}, "1", Face(kSans, 36, true, true));
    AddLabel(&w, {330, 490, 340, 60}, "Points, Lines and Planes", Face(kSans, 14.25, true, true));
    AddLabel(&w, {20, 470, 224, 36}, "Program Menu", Face(kSans, 24, true, true));
    new Picture(&w, {16, 560, 145, 65}, QColor(0xC0, 0xFF, 0xFF));
    AddLabel(&w, {22, 566, 133, 53}, "Choose a unit, then a lesson.", heading);
    AddButton(&w, {700, 600, 129, 41}, "Start", list);
    ShowOnce(w);
}

}  // namespace

// Passing "first" as the first argument adds the welcome and roster windows between the logo and
// the login. Each window is destroyed before the next one is built. There is no app.exec(), so the
// program exits after the menu.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool first = argc > 1 && std::strcmp(argv[1], "first") == 0;
    Logo();
    if (first) {
        Welcome();
        Roster();
    }
    Login();
    Menu();
    return 0;
}
