// The records windows' captions show whole at any screen setting: the forms
// are pixel-exact, and so must be the text of controls given no font of their
// own (CTest runs these tests at 120 dots per inch too).
#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "platform/events.h"
#include "records/frm_add_student.h"
#include "records_fixture.h"

namespace {

// Pixels by which the caption overruns the room its control gives it: its
// contents for a label (wrapped there when the label wraps), the part beside
// the mark for an option or check box. 0 when it fits.
struct Overrun {
    int width = 0;
    int height = 0;
};

Overrun CaptionOverrun(const QWidget& w) {
    QRect room;
    QRect needed;
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        needed = label->fontMetrics().boundingRect(room, flags, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool radio = button->inherits("QRadioButton");
        room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
        needed = button->fontMetrics().boundingRect(room, Qt::TextShowMnemonic, button->text());
    }
    return {std::max(0, needed.width() - room.width()),
            std::max(0, needed.height() - room.height())};
}

// Every caption of the window's labels, options and check boxes fits; the
// named controls are among those looked at, with the captions given.
void ExpectCaptionsFit(plat::Form& f,
                       const std::vector<std::pair<std::string, std::string>>& named) {
    f.Show();  // loaded: the footnotes get their captions
    plat::DoEvents();
    std::map<std::string, std::string> seen;  // name: caption
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const bool label = qobject_cast<QLabel*>(w) != nullptr;
        const bool mark = w->inherits("QRadioButton") || w->inherits("QCheckBox");
        if (!(label || mark) || !w->isVisibleTo(&f)) continue;
        const QString text =
            label ? static_cast<QLabel*>(w)->text() : static_cast<QAbstractButton*>(w)->text();
        if (text.isEmpty()) continue;
        const std::string name = w->objectName().toStdString();
        seen[name] = text.toStdString();
        SCOPED_TRACE(name + ": " + text.toStdString());
        const Overrun over = CaptionOverrun(*w);
        EXPECT_EQ(over.width, 0) << "pixels too wide";
        EXPECT_EQ(over.height, 0) << "pixels too high";
    }
    for (const auto& [name, caption] : named) {
        const auto it = seen.find(name);
        EXPECT_TRUE(it != seen.end() && it->second == caption) << name << " not looked at";
    }
    f.Unload();
}

TEST(ScreenSetting, TheRecordsWindowsCaptionsFitAtAnyScreenSetting) {
    struct Case {
        const char* window;
        std::function<std::unique_ptr<plat::Form>()> make;
        std::vector<std::pair<std::string, std::string>> named;
    };
    const Case cases[] = {
        {"add student",
         [] {
             auto f = std::make_unique<frmAddStudent>(nullptr);
             // As the roster manager opens it.
             f->Label2->SetCaption("In the box below, enter name of student to add");
             return std::unique_ptr<plat::Form>(std::move(f));
         },
         {{"Label1", "(Max 21 characters)"}}},
        {"records display",
         [] { return std::unique_ptr<plat::Form>(std::make_unique<frmDisplay>()); },
         {{"optSortDir(2)", "Decreasing"}, {"lblHeading(9)", "Pass Test?**"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<plat::Form> f = c.make();
        ExpectCaptionsFit(*f, c.named);
    }
}

}  // namespace
