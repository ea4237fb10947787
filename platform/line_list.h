#pragma once
// A list of many read-only lines that makes and draws only the lines in
// view: a listing of hundreds of thousands of records shows at once and
// scrolls freely, where a list box would build a widget item per line.
#include <QListView>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class LineList : public QListView {
    Q_OBJECT
  public:
    explicit LineList(QWidget* parent, std::string_view name = {});
    ~LineList() override;

    // `count` lines; line i (from 0) is asked of `line` when it comes into
    // view, as Windows-1252 bytes. Lines longer than the list are cut at its
    // right edge: no horizontal scroll bar and no ellipsis.
    void SetLines(int count, std::function<std::string(int)> line);
    void ClearItems();
    int ListCount() const;
    std::string List(int index) const;  // bytes; "" outside the list

  private:
    class Model;
    Model* model_;
};

}  // namespace plat
