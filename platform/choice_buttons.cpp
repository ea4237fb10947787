/*
 * Option buttons and check boxes wrap Qt's radio button and check box, and run the program's click
 * handler when the user turns an option on or clicks a box. SetValue changes the state from code
 * with the widget's signals blocked, then calls the handler itself, so the handler runs once and
 * not through RunHandler.
 */
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/qt_controls.h"

namespace plat {

OptionButton::OptionButton(QWidget* parent, std::string_view name) : QRadioButton(parent) {
    // toggled fires for the option turned off too; only the one turned on clicks.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onClick) RunHandler(onClick);
    });
    NameAndShow(this, name);
}

void OptionButton::SetCaption(std::string_view bytes) {
    setText(MnemonicText(bytes));
}

void OptionButton::SetValue(bool on) {
    if (on) {
        // Already on is no change, so no click.
        if (isChecked()) return;
        {
            QSignalBlocker quiet(this);
            setChecked(true);
        }
        if (onClick) onClick();
        return;
    }
    // An exclusive option cannot be unchecked directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool OptionButton::Value() const {
    return isChecked();
}

CheckBox::CheckBox(QWidget* parent, std::string_view name) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick) RunHandler(onClick);
    });
    NameAndShow(this, name);
}

void CheckBox::SetCaption(std::string_view bytes) {
    setText(MnemonicText(bytes));
}
void CheckBox::SetValue(bool on) {
    // A check box set from code clicks only when its value really changes.
    if (on == isChecked()) return;
    {
        QSignalBlocker quiet(this);
        setChecked(on);
    }
    if (onClick) onClick();
}
bool CheckBox::Value() const {
    return isChecked();
}

}  // namespace plat
