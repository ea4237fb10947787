/*
 * Backs a list view with a model that keeps only a line count and a callback, so a line's bytes
 * are fetched and converted from Windows-1252 only when the view asks for that row. SetLines and
 * ClearItems replace both through Set, whose model reset makes the view drop what it had.
 * ListCount and List read back through the same model.
 */
#include "platform/line_list.h"

#include <QAbstractListModel>

#include "platform/text8.h"

namespace plat {

class LineList::Model : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    void Set(int count, std::function<std::string(int)> line) {
        beginResetModel();
        // A negative count becomes 0, so Set(-5, f) shows an empty list.
        count_ = count < 0 ? 0 : count;
        line_ = std::move(line);
        endResetModel();
    }
    std::string Line(int row) const {
        // Rows outside 0..count-1, or a null callback as ClearItems leaves, give an empty string
        // and never call the callback.
        return row >= 0 && row < count_ && line_ ? line_(row) : std::string();
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return QString::fromStdString(Cp1252ToUtf8(Line(index.row())));
    }

  private:
    int count_ = 0;
    std::function<std::string(int)> line_;
};

LineList::LineList(QWidget* parent, std::string_view name)
    : QListView(parent), model_(new Model(this)) {
    setModel(model_);
    // Every row as high as the font gives: the view then never measures
    // the lines it does not show.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    if (!name.empty()) setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    show();
}

LineList::~LineList() = default;

void LineList::SetLines(int count, std::function<std::string(int)> line) {
    model_->Set(count, std::move(line));
}

void LineList::ClearItems() {
    model_->Set(0, nullptr);
}

int LineList::ListCount() const {
    return model_->rowCount(QModelIndex());
}

std::string LineList::List(int index) const {
    return model_->Line(index);
}

}  // namespace plat
