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
    // The window's choice is held to the same test as the control that had
    // the focus: a key must never go to a control the user cannot see.
    auto usable = [this](QWidget* control) {
        return control && control->window() == window_ && Seen(control);
    };
    QWidget* target = control_;
    if (!usable(target)) {
        const FocusChoice* choice = ChoiceOf(window_);
        target = choice ? choice->Choose() : nullptr;
        if (!usable(target)) target = window_;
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
