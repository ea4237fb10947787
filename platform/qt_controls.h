#pragma once
// Internal to platform/: what the control files share on the Qt side, the
// Windows-1252 text of captions, colours, key and mouse codes, and a new
// control's name and first show.
#include <QColor>
#include <QKeyEvent>
#include <QString>
#include <string>
#include <string_view>

#include "platform/color.h"

class QWidget;

namespace plat {

// Captions and texts are Windows-1252 bytes; Qt takes Unicode.
QString Q8(std::string_view bytes);

// A Qt text as Windows-1252 bytes, as far as it converts.
std::string Bytes(const QString& s);

QColor ToQColor(Color c);

// The shift argument of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers m);

// The button argument of mouse events: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButton b);

// The character code a key press types (Windows-1252; 8 Backspace, 13 Enter,
// 27 Esc), or 0 for a key that types nothing.
int AsciiOfKey(const QKeyEvent* e);

// A key event that types the code, for a code a handler replaced.
QKeyEvent MakeKeyEvent(int ascii, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Qt shows '&&' as '&' and takes a single '&' as the access key, as the
// captions of buttons and options are written.
QString MnemonicText(std::string_view bytes);

// Names a new control (when a name is given) and shows it.
void NameAndShow(QWidget* w, std::string_view name);

}  // namespace plat
