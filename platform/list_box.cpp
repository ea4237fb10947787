#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cctype>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

namespace {
// The sorted list box orders its lines without regard to case.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}
constexpr int kBytesRole = Qt::UserRole + 1;

// With no line chosen, the line the toolkit keeps as current (the first,
// once the list has the focus) is not highlighted: the arrows start from the
// ends of the list instead, so that the first Down chooses the first line and
// the first Up the last, clicking once.
class ArrowsFromTheEnds : public QObject {
  public:
    explicit ArrowsFromTheEnds(ListBox* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool down = key->key() == Qt::Key_Down, up = key->key() == Qt::Key_Up;
        if (!(down || up) || list_->ListIndex() >= 0 || list_->count() == 0 ||
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const int row = down ? 0 : list_->count() - 1;
        list_->setCurrentRow(row);
        list_->scrollToItem(list_->item(row));
        return true;
    }

  private:
    ListBox* list_;
};
}  // namespace

ListBox::ListBox(QWidget* parent, std::string_view name) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click is a change of the chosen line, by the keys (arrows, Space, a
    // typed letter) as by the mouse, once per change. Mouse presses click in
    // mousePressEvent (also on the line already chosen); lines set by code
    // click in SetListIndex.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (settingIndex_ || pressing_ || ListIndex() < 0) return;
        if (onClick) RunHandler(onClick);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick) RunHandler(onDblClick);
    });
    installEventFilter(new ArrowsFromTheEnds(this));
    NameAndShow(this, name);
}

// A press on a line selects it and clicks, also on the line already
// selected; a press on empty space leaves the selection as it was.
void ListBox::mousePressEvent(QMouseEvent* e) {
    const int before = ListIndex();
    const bool onLine = indexAt(e->position().toPoint()).isValid();
    pressing_ = true;
    QListWidget::mousePressEvent(e);
    pressing_ = false;
    if (!onLine) {
        if (before >= 0 && ListIndex() != before) {
            settingIndex_ = true;
            setCurrentRow(before);
            settingIndex_ = false;
        }
        return;
    }
    if (ListIndex() >= 0 && onClick) RunHandler(onClick);
}

// The user moves the chosen line but cannot leave the list without one
// (Ctrl with a click or Space would take it away).
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    return flags & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : flags;
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    const int before = ListIndex();
    const bool onLine = indexAt(e->position().toPoint()).isValid();
    QListWidget::mouseReleaseEvent(e);
    if (!onLine && before >= 0 && ListIndex() != before) {
        settingIndex_ = true;
        setCurrentRow(before);
        settingIndex_ = false;
    }
}

void ListBox::SetClipLongLines(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
}

void ListBox::AddItem(std::string_view bytes) {
    auto* item = new QListWidgetItem(Q8(bytes));
    std::string b(bytes);
    item->setData(kBytesRole, QByteArray(b.data(), qsizetype(b.size())));
    if (rowHeight_ > 0)
        item->setSizeHint(QSize(fontMetrics().horizontalAdvance(item->text()) + 4, rowHeight_));
    int at = count();
    if (sorted_) {
        at = 0;
        while (at < count() && !LessNoCase(b, List(at))) ++at;
    }
    settingIndex_ = true;
    insertItem(at, item);
    settingIndex_ = false;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    settingIndex_ = true;
    delete takeItem(index);
    settingIndex_ = false;
}

void ListBox::ClearItems() {
    settingIndex_ = true;
    clear();
    settingIndex_ = false;
}

int ListBox::ListCount() const {
    return count();
}

std::string ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    if (!it) return {};
    QByteArray b = it->data(kBytesRole).toByteArray();
    return std::string(b.constData(), size_t(b.size()));
}

int ListBox::ListIndex() const {
    int row = currentRow();
    return row >= 0 && item(row) && item(row)->isSelected() ? row : -1;
}

void ListBox::SetListIndex(int index) {
    settingIndex_ = true;
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        settingIndex_ = false;
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
    settingIndex_ = false;
    if (onClick) onClick();
}

}  // namespace plat
