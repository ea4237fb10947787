#pragma once
// What the student sees against what the widgets hold. On the offscreen
// platform a window's screen image is its backing store, which changes only
// when widgets repaint; a fresh render paints every widget from its current
// state. The two differ exactly where a widget changed without asking to be
// repainted.
#include <string>

class QWidget;

namespace geotest {

// Empty when the window on the screen equals a fresh render of its widgets;
// otherwise where they first differ, the widget there (by object name) and
// how many pixels differ. A hidden window is not compared.
std::string ScreenDiffersFromWidgets(QWidget& window);

}  // namespace geotest
