#pragma once
// A tab strip: pages of controls, one shown at a time, each chosen by its
// tab. Controls of a page are placed in twips relative to the page.
#include <QTabWidget>
#include <string>
#include <string_view>

namespace plat {

class TabStrip : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabStrip(QWidget* parent, std::string_view name = {});
    // Adds a tab ('&' marks its access key) and returns the page that holds
    // its controls.
    QWidget* AddTab(std::string_view caption);
    QWidget* Page(int index) const;
    int TabCount() const;
    std::string TabCaption(int index) const;  // bytes, '&' kept
    int Tab() const;                          // the tab shown, from 0
    void SetTab(int index);
};

}  // namespace plat
