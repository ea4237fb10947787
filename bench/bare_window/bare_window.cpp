// A bare window of the main menu's size, shown and closed the way the
// start-up benchmark closes the program: after one turn of the event loop
// once it is shown. The program's start is timed beside it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(867, 667);  // 13005 x 10395 twips less the title bar
    window.show();
    QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return QApplication::exec();
}
