#include "platform/focus.h"

namespace plat {
namespace {

// The window's choice, kept as a child of the window so that it goes with it.
class FocusChoice : public QObject {
  public:
    FocusChoice(QWidget* window, std::function<QWidget*()> choose)
        : QObject(window), choose_(std::move(choose)) {
        setObjectName(kName);
    }
    QWidget* Choose() const { return choose_ ? choose_() : nullptr; }
    static constexpr const char* kName = "plat_focusAfterBox";

  private:
    std::function<QWidget*()> choose_;
};

FocusChoice* ChoiceOf(QWidget* window) {
    return dynamic_cast<FocusChoice*>(
        window->findChild<QObject*>(FocusChoice::kName, Qt::FindDirectChildrenOnly));
}

// A control the user sees and can press or type into.
bool Seen(const QWidget* control) {
    return control->isVisible() && control->isEnabled() && !control->visibleRegion().isEmpty();
}

// The control of the window that has the keyboard focus for the user
// (nullptr when none does).
QWidget* HeldBy(QWidget* window) {
    QWidget* control = window->focusWidget();
    return control && control != window && control->window() == window && Seen(control) ? control
                                                                                        : nullptr;
}

}  // namespace

FocusKeeper::FocusKeeper(QWidget* over) : window_(over ? over->window() : nullptr) {
    if (window_) control_ = HeldBy(window_);
}

FocusKeeper::~FocusKeeper() {
    if (!window_ || !window_->isVisible()) return;
    QWidget* target = control_;
    if (!target || target->window() != window_ || !Seen(target)) {
        target = nullptr;
        if (const FocusChoice* choice = ChoiceOf(window_)) target = choice->Choose();
        if (!target) target = window_;
    }
    target->setFocus(Qt::OtherFocusReason);
}

void SetFocusAfterBox(QWidget* window, std::function<QWidget*()> choose) {
    delete ChoiceOf(window);
    new FocusChoice(window, std::move(choose));
}

void TakeUnheldFocus(QWidget* control) {
    if (!HeldBy(control->window()) && Seen(control)) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace plat
