#include "platform/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>
#include <vector>

#include "platform/dialog_boxes.h"
#include "platform/focus.h"
#include "platform/program_end.h"
#include "platform/text8.h"
#include "platform/units.h"

namespace plat {
namespace {

DialogResponder gResponder;

QString Q8(std::string_view bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case kCritical:
            return QMessageBox::Critical;
        case kQuestion:
            return QMessageBox::Question;
        case kExclamation:
            return QMessageBox::Warning;
        case kInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Without a screen nobody could answer a real box: under tests a box with no
// responder is a fault of the test, reported instead of hanging.
void RequireScreen(const DialogShown& shown) {
    if (EndThrows())
        throw std::logic_error("a " + std::string(shown.inputBox ? "input" : "message") +
                               " box was shown with no test responder: " + shown.prompt);
}

// A hyphen beside a no-break space still lets a line end after it; a word
// joiner after the hyphen keeps the glued run whole.
QString KeepGluedRunsWhole(QString text) {
    const QChar noBreakSpace(0x00A0), wordJoiner(0x2060);
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] != '-') continue;
        const bool glued = (i > 0 && text[i - 1] == noBreakSpace) ||
                           (i + 1 < text.size() && text[i + 1] == noBreakSpace);
        if (glued) text.insert(i + 1, wordJoiner);
    }
    return text;
}

}  // namespace

std::string MessageBoxText(std::string_view prompt) {
    return KeepGluedRunsWhole(Q8(prompt)).toStdString();
}

void SetDialogResponder(DialogResponder responder) {
    gResponder = std::move(responder);
}

namespace {

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<Choice> ChoicesOf(int style) {
    switch (style & 7) {
        case kOkCancel:
            return {{QMessageBox::Ok, kOk}, {QMessageBox::Cancel, kCancel}};
        case kYesNoCancel:
            return {
                {QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}, {QMessageBox::Cancel, kCancel}};
        case kYesNo:
            return {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}};
        default:
            return {{QMessageBox::Ok, kOk}};
    }
}

// The window manager cuts a title longer than its bar: a box is at least as
// wide as its title in the title bar's (bold) font, with the bar's icon and
// buttons beside it.
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtonsPixels;
}

// The room a box's layout leaves beside a control that spans it.
int InsideWidth(const QWidget& box, int outerWidth) {
    const QMargins m = box.layout() ? box.layout()->contentsMargins() : QMargins();
    return outerWidth - m.left() - m.right();
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view prompt, int style,
                                            std::string_view title) {
    const QString shownTitle = Q8(title.empty() ? std::string_view(kAppTitle) : title);
    auto box = std::make_unique<QMessageBox>(IconOf(style), shownTitle,
                                             QString::fromStdString(MessageBoxText(prompt)),
                                             QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<Choice> choices = ChoicesOf(style);
    for (const Choice& c : choices) box->addButton(c.button);
    box->setDefaultButton(choices.front().button);
    // The box sizes itself to its layout whenever it lays itself out: the
    // button row, which spans it, holds the title's width.
    if (auto* buttons = box->findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(InsideWidth(*box, TitleBarWidth(shownTitle)));
    return box;
}

int MsgBox(std::string_view prompt, int style, std::string_view title) {
    DialogShown shown;
    shown.prompt = std::string(prompt);
    shown.title = title.empty() ? std::string(kAppTitle) : std::string(title);
    shown.style = style;
    if (gResponder) {
        std::string unused;
        return gResponder(shown, unused);
    }
    RequireScreen(shown);

    FocusKeeper focus(QApplication::activeWindow());
    std::unique_ptr<QMessageBox> box = MakeMessageBox(prompt, style, title);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    for (const Choice& c : ChoicesOf(style))
        if (clicked == box->button(c.button)) return c.answer;
    // Closed by the window manager: the answer of Esc.
    if ((style & 7) == kYesNo) return kNo;
    return (style & 7) == kOkOnly ? kOk : kCancel;
}

std::unique_ptr<QInputDialog> MakeInputBox(std::string_view prompt, std::string_view title,
                                           const QString& text, std::optional<ScreenTwips> at) {
    const QString shownTitle = Q8(title.empty() ? std::string_view(kAppTitle) : title);
    auto dialog = std::make_unique<QInputDialog>(QApplication::activeWindow());
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(shownTitle);
    dialog->setLabelText(Q8(prompt));
    dialog->setTextValue(text);
    if (auto* edit = dialog->findChild<QLineEdit*>())
        edit->setMinimumWidth(InsideWidth(*dialog, TitleBarWidth(shownTitle)));
    // A dialog moved before it shows keeps its place instead of centring.
    if (at) dialog->move(TwipsToPixels(at->left), TwipsToPixels(at->top));
    return dialog;
}

std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                    std::string_view defaultText, std::optional<ScreenTwips> at) {
    DialogShown shown;
    shown.inputBox = true;
    shown.at = at;
    shown.prompt = std::string(prompt);
    shown.title = title.empty() ? std::string(kAppTitle) : std::string(title);
    if (gResponder) {
        std::string text(defaultText);
        if (gResponder(shown, text) != kOk) return std::nullopt;
        return text;
    }
    RequireScreen(shown);

    FocusKeeper focus(QApplication::activeWindow());
    QString text = Q8(defaultText);
    for (;;) {
        std::unique_ptr<QInputDialog> dialog = MakeInputBox(prompt, title, text, at);
        if (dialog->exec() != QDialog::Accepted) return std::nullopt;
        text = dialog->textValue();
        std::string bytes;
        if (Utf8ToCp1252(text.toStdString(), bytes)) return bytes;
        MsgBox("The text contains a character that cannot be used here. Please type it again.",
               kOkOnly | kExclamation);
    }
}

void Beep() {
    QApplication::beep();
}

}  // namespace plat
