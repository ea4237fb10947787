/*
 * Drives widgets as a user does: mouse and key events are sent straight to the target through
 * QCoreApplication::sendEvent, so each is handled before the call returns. Lines of list boxes are
 * read, clicked by row or by text, and a label's word wrapping is recomputed from its font and
 * geometry. Modal windows are answered through the shared modal table by name, with one action for
 * every showing or a queue used up one action per showing.
 */
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextLayout>
#include <algorithm>
#include <deque>
#include <memory>

namespace geotest {
namespace {

// Removes spaces only, from both ends; "  ab " becomes "ab", while tabs stay.
std::string TrimBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// A press with the left button held, then a release with no button, at the same point; the global
// position is the local one mapped through the target.
void Click(QWidget* target, QPoint at) {
    const QPointF local(at), global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void SendKeys(QWidget& target, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(&target, &release);
}

}  // namespace

std::vector<std::string> Lines(QWidget& window, std::string_view list) {
    auto& l = Control<plat::ListBox>(window, list);
    std::vector<std::string> lines;
    for (int i = 0; i < l.ListCount(); ++i) lines.push_back(l.List(i));
    return lines;
}

// Each line is cut to its first width characters before trimming: with width 3, "ab  cd" becomes
// "ab".
std::vector<std::string> VisibleLines(QWidget& window, std::string_view list, int width) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(window, list))
        lines.push_back(TrimBlanks(line.substr(0, size_t(width))));
    return lines;
}

void ClickLine(QWidget& window, std::string_view list, int row) {
    auto& l = Control<plat::ListBox>(window, list);
    QListWidgetItem* item = l.item(row);
    if (!item)
        throw std::logic_error("no line " + std::to_string(row) + " in the list \"" +
                               std::string(list) + "\"");
    // Scrolling first puts the item inside the viewport, so its rectangle and the click point lie
    // on it.
    l.scrollToItem(item);
    Click(l.viewport(), l.visualItemRect(item).center());
}

void ClickLineText(QWidget& window, std::string_view list, std::string_view text) {
    const std::vector<std::string> lines = Lines(window, list);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line that starts with the text, once its outer spaces are dropped, is clicked.
        if (TrimBlanks(lines[i]).rfind(text, 0) == 0) {
            ClickLine(window, list, int(i));
            return;
        }
    }
    throw std::logic_error("no line \"" + std::string(text) + "\" in the list \"" +
                           std::string(list) + "\"");
}

void ClickEmptySpace(QWidget& window, std::string_view list) {
    auto& l = Control<plat::ListBox>(window, list);
    int below = 0;
    // The first pixel row under the last item, or 0 for an empty list.
    if (l.count() > 0) below = l.visualItemRect(l.item(l.count() - 1)).bottom() + 1;
    // More than four pixels of space must remain; the click lands halfway between below and the
    // viewport's bottom.
    if (below + 4 >= l.viewport()->height())
        throw std::logic_error("the list \"" + std::string(list) + "\" has no empty space");
    Click(l.viewport(), QPoint(l.viewport()->width() / 2, (below + l.viewport()->height()) / 2));
}

std::vector<std::string> WrappedLines(const QLabel& label) {
    // A framed label without an indent of its own keeps half an 'x' from
    // its frame on the side it is aligned to.
    int indent = label.indent();
    // With an 'x' 8 pixels wide and margin 0, the indent becomes 4.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    // A negative indent counts as none.
    const int width = label.contentsRect().width() - 2 * label.margin() - std::max(0, indent);
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<std::string> lines;
    layout.beginLayout();
    // Each line is laid out at that width and its slice of the text kept, giving the label's line
    // breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(label.text().mid(line.textStart(), line.textLength()).toStdString());
    }
    layout.endLayout();
    return lines;
}

void PressKey(QWidget& target, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    SendKeys(target, qtKey, mods, text);
}

void TypeInto(QWidget& window, std::string_view box, std::string_view bytes) {
    Control<plat::TextBox>(window, box).Type(bytes);
}

void TypeUnicode(QWidget& window, std::string_view box, std::string_view utf8) {
    auto& t = Control<plat::TextBox>(window, box);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (QChar c : text) {
        // Letters use the upper-case code, as Qt key codes do, while the event text keeps the
        // character as typed.
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        SendKeys(t, key, Qt::NoModifier, QString(c));
    }
}

void Activate(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &window)
        throw std::logic_error("the window \"" + window.objectName().toStdString() +
                               "\" did not become the active one");
}

namespace {
QWidget& KeyboardFocus(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the focus widget only when it belongs to this window, else to the window.
    return focus && focus->window() == &window ? *focus : window;
}
}  // namespace

void PressKeys(QWidget& window, std::initializer_list<int> qtKeys) {
    for (int key : qtKeys) {
        // Only these four keys carry text; every other key is sent with empty text.
        const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                             : key == Qt::Key_Return ? QStringLiteral("\r")
                             : key == Qt::Key_Escape ? QString(QChar(27))
                             : key == Qt::Key_Tab    ? QStringLiteral("\t")
                                                     : QString();
        SendKeys(KeyboardFocus(window), key, Qt::NoModifier, text);
    }
}

void TypeKeys(QWidget& window, std::string_view text) {
    for (char c : text) {
        const QChar ch = QLatin1Char(c);
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        SendKeys(KeyboardFocus(window), key, Qt::NoModifier, QString(ch));
    }
}

bool RequestClose(plat::Form& form) {
    form.close();
    // False when the window stays visible, as when its close was refused.
    return !form.isVisible();
}

void OnModal(const std::string& name, std::function<void(plat::Form&)> action) {
    modals().actions[name] = std::move(action);
}

void OnModalInTurn(const std::string& name, std::vector<std::function<void(plat::Form&)>> actions) {
    // Shared, so every copy of the action consumes the same queue.
    auto queue = std::make_shared<std::deque<std::function<void(plat::Form&)>>>(actions.begin(),
                                                                                actions.end());
    modals().actions[name] = [queue, name](plat::Form& form) {
        if (queue->empty())
            throw std::logic_error("the modal window \"" + name +
                                   "\" was shown more often than the test expects");
        // Each showing takes the front action; a showing past the end throws instead.
        auto action = std::move(queue->front());
        queue->pop_front();
        action(form);
    };
}

std::function<void(plat::Form&)> Pressing(std::string nameOrCaption) {
    return [nameOrCaption](plat::Form& form) { Press(form, nameOrCaption); };
}

void AnswerNext(std::initializer_list<int> answers) {
    auto& d = dialogs();
    d.answers.insert(d.answers.end(), answers.begin(), answers.end());
}

std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const plat::DialogShown& s : dialogs().shown) prompts.push_back(s.prompt);
    return prompts;
}

}  // namespace geotest
