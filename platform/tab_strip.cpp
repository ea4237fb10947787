/*
 * Wraps a Qt tab widget so callers work with 8-bit Windows-1252 captions and integer tab indices,
 * from 0. AddTab creates each page as a child widget, and TabCaption converts the caption back to
 * bytes.
 */
#include "platform/tab_strip.h"

#include "platform/text8.h"

namespace plat {

TabStrip::TabStrip(QWidget* parent, std::string_view name) : QTabWidget(parent) {
    if (!name.empty()) setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    show();
}

QWidget* TabStrip::AddTab(std::string_view caption) {
    auto* page = new QWidget(this);
    // The page name is taken before addTab, so the current count is the new tab's index: page0,
    // page1, and so on.
    page->setObjectName(QStringLiteral("page%1").arg(count()));
    addTab(page, QString::fromStdString(Cp1252ToUtf8(caption)));
    return page;
}

QWidget* TabStrip::Page(int index) const {
    return widget(index);
}

int TabStrip::TabCount() const {
    return count();
}

std::string TabStrip::TabCaption(int index) const {
    std::string out;
    Utf8ToCp1252(tabText(index).toStdString(), out);
    return out;
}

int TabStrip::Tab() const {
    return currentIndex();
}

void TabStrip::SetTab(int index) {
    setCurrentIndex(index);
}

}  // namespace plat
