/*
 * Builds and drives menu entries as Qt actions. Each entry's handler lives in a child object of
 * its action: a user's choice reaches it through the triggered signal and RunHandler, and
 * ClickMenuItem finds it among the action's children and calls it directly. Entries are found
 * again by the object name given when they are added.
 */
#include <QApplication>
#include <QCoreApplication>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

namespace {
// The handler of a menu entry, kept with the entry so that a click from code
// calls it directly.
class MenuHandler : public QObject {
  public:
    MenuHandler(QAction* item, std::function<void()> f) : QObject(item), f_(std::move(f)) {
        connect(item, &QAction::triggered, this, [this] { RunHandler(f_); });
    }
    // Calls the handler without RunHandler, unlike the signal path.
    void Run() { f_(); }

  private:
    std::function<void()> f_;
};
}  // namespace

QAction* AddMenuItem(QMenu* menu, std::string_view name, std::string_view caption,
                     std::function<void()> onClick) {
    // A caption of "-" makes a separator, which still gets the name and any handler.
    QAction* a = caption == "-" ? menu->addSeparator() : menu->addAction(MnemonicText(caption));
    a->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (onClick) new MenuHandler(a, std::move(onClick));
    return a;
}

void SetMenuItemVisible(QAction* item, bool visible) {
    item->setVisible(visible);
}
void SetMenuItemEnabled(QAction* item, bool enabled) {
    item->setEnabled(enabled);
}

void SetMenuItemChecked(QAction* item, bool checked) {
    // The entry is made checkable first, since setChecked has no effect on an action that is not
    // checkable.
    item->setCheckable(true);
    item->setChecked(checked);
}

void SetMenuItemCaption(QAction* item, std::string_view caption) {
    item->setText(MnemonicText(caption));
}

std::string MenuItemCaption(const QAction* item) {
    return Bytes(item->text());
}

QAction* FindMenuItem(QWidget& window, std::string_view name) {
    return window.findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void ClickMenuItem(QAction* item) {
    if (!item || !item->isEnabled() || !item->isVisible()) return;
    // Only direct children are searched. An entry added with no handler has none, and trigger()
    // then runs any other connections to its signal.
    if (auto* h = item->findChild<MenuHandler*>(QString(), Qt::FindDirectChildrenOnly))
        h->Run();
    else
        item->trigger();
}

bool SetBusyPointer(bool busy) {
    // Tracks whether this code has pushed the wait cursor, so repeated calls with the same value
    // push or pop nothing and only one override is ever pushed here.
    static bool shown = false;
    const bool was = shown;
    // A program without windows (a helper process) has no pointer to set.
    if (busy == shown || !qobject_cast<QApplication*>(QCoreApplication::instance())) return was;
    shown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    // The previous state is returned, so SetBusyPointer(true) on an idle pointer returns false for
    // the caller to restore later.
    return was;
}

}  // namespace plat
