#pragma once
// A small driver of the program's windows for tests: it finds controls by
// name, clicks list lines with the mouse, types keys, asks the window
// manager to close a window, and scripts the modal windows and message
// boxes that will appear.
#include <QLabel>
#include <QString>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "tests/support/test_support.h"

namespace geotest {

// The control of that object name in the window; throws naming the window
// when there is none.
template <class T>
T& Control(QWidget& window, std::string_view name) {
    if (T* c = plat::FindControl<T>(window, name)) return *c;
    throw std::logic_error("no control \"" + std::string(name) +
                           "\" of that kind in the window \"" + window.objectName().toStdString() +
                           "\"");
}

// --- lists
// The lines of a list as stored (hidden fields included), top to bottom.
std::vector<std::string> Lines(QWidget& window, std::string_view list);
// The visible part of each line: its first `width` characters, blanks cut.
std::vector<std::string> VisibleLines(QWidget& window, std::string_view list, int width);
// Clicks line `row` (from 0) with the mouse, as a user does.
void ClickLine(QWidget& window, std::string_view list, int row);
// Clicks the first line that begins with `text` once its blanks are cut.
void ClickLineText(QWidget& window, std::string_view list, std::string_view text);
// Clicks the list below its last line, where there is no line.
void ClickEmptySpace(QWidget& window, std::string_view list);

// --- labels
// The lines of a word-wrapped label as the toolkit breaks them inside its
// frame (blanks at a break stay at the end of their line).
std::vector<std::string> WrappedLines(const QLabel& label);

// --- keys
// A key press (and release) sent to the widget, as the keyboard does; keys
// the widget ignores travel on to its window.
void PressKey(QWidget& target, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier,
              const QString& text = {});
// Types Windows-1252 bytes into the named text box key by key.
void TypeInto(QWidget& window, std::string_view box, std::string_view bytes);
// Types UTF-8 text key by key (characters Windows-1252 may not hold).
void TypeUnicode(QWidget& window, std::string_view box, std::string_view utf8);

// --- the keyboard alone, as a user without a mouse
// Makes the window the active one, as the window manager does with a window
// it shows: the keyboard focus goes to the control that had it, or else to
// the first one that takes it.
void Activate(QWidget& window);
// Each key to the control that has the keyboard focus in the window (the
// window itself when none), as the keyboard sends it.
void PressKeys(QWidget& window, std::initializer_list<int> qtKeys);
// Types plain characters at the keyboard focus, key by key.
void TypeKeys(QWidget& window, std::string_view text);

// --- windows
// The window manager's close request (the title bar's close button); true
// when the window then closed.
bool RequestClose(plat::Form& form);

// Every showing of the modal window named runs the action.
void OnModal(const std::string& name, std::function<void(plat::Form&)> action);
// The showings of the modal window named run the actions in turn; one more
// showing than actions fails the test.
void OnModalInTurn(const std::string& name, std::vector<std::function<void(plat::Form&)>> actions);
// A modal action that presses one button.
std::function<void(plat::Form&)> Pressing(std::string nameOrCaption);

// The coming message boxes get these answers, in order.
void AnswerNext(std::initializer_list<int> answers);
// The prompts of the message boxes shown since the last Clear.
std::vector<std::string> Prompts();

}  // namespace geotest
