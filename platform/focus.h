#pragma once
// The keyboard focus of a window that a box (a message or input box, a modal
// window) opens over: the box takes it, and gives it back when it closes.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace plat {

class FocusKeeper {
  public:
    // Keeps the focus of the window `over` (nothing when it is null).
    explicit FocusKeeper(QWidget* over);
    // Gives the focus back: to the control that had it, or where the user
    // can no longer see that control (gone, hidden, disabled, outside the
    // window), to the window's choice (SetFocusAfterBox) when the user can
    // see and use it, else to the window itself.
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

// Where the focus of `window` goes when a box over it closes and the control
// that had it is not seen any more (nullptr: the window itself).
void SetFocusAfterBox(QWidget* window, std::function<QWidget*()> choose);

// Gives `control` the keyboard focus when no control of its window that the
// user can see holds it (the window holds it itself, or a control that is
// hidden, disabled or outside the window).
void TakeUnheldFocus(QWidget* control);

}  // namespace plat
