// The Help windows: About, Program Overview and Technical Support, from the
// menu and from the lesson window's Help menu.
#include <QWindow>

#include "platform/tab_strip.h"
#include "platform/units.h"
#include "runner/frm_pr.h"
#include "shell/frm_about.h"
#include "shell/frm_help.h"
#include "shell/frm_tech_support.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

using geotest::Control;
using geotest::OnModal;

// Twips on the whole pixels that the platform places windows at.
double Whole(double twips) {
    return plat::PixelsToTwips(plat::TwipsToPixels(twips));
}

// Every label's whole caption shows inside it, and every button inside the
// window.
void ExpectCaptionsFit(plat::Form& f) {
    for (plat::Label* label : f.findChildren<plat::Label*>()) {
        if (!label->isVisibleTo(&f) || label->Caption().empty()) continue;
        const std::string name = label->objectName().toStdString();
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
            EXPECT_LE(label->sizeHint().height(), label->height()) << name;
        }
    }
    for (plat::Button* b : f.findChildren<plat::Button*>())
        EXPECT_LE(b->geometry().bottom(), f.Content()->height()) << b->objectName().toStdString();
}

using InfoWindowTest = ShellTest;

TEST_F(InfoWindowTest, AboutNamesTheCourseAndTheYearOfTheClock) {
    plat::UseVirtualClock(true, 36000.0, {2031, 6, 1});
    frmMenu& menu = StartSkippingLogin();
    std::string caption, title, product, release, rights;
    // OnModal sets the handler before the menu item is clicked. It runs while the window is up,
    // copies what it reads into locals for the checks after ClickMenuItem returns, and pressing
    // cmdOK closes the window so that the click can return.
    OnModal("frmAbout", [&](plat::Form& f) {
        Shot(f, "about");
        caption = f.Caption();
        title = Control<plat::Label>(f, "Label1(1)").Caption();
        product = Control<plat::Label>(f, "Label1(2)").Caption();
        release = Control<plat::Label>(f, "Label1(5)").Caption();
        rights = Control<plat::Label>(f, "Label1(3)").Caption();
        ExpectCaptionsFit(f);
        // The menu's dialog: window managers keep it above the menu, and
        // minimise and restore the two together; alone it stays up.
        EXPECT_EQ(f.windowHandle()->transientParent(), menu.windowHandle());
        // Minimising the dialog by itself is refused: once the pending events have run it is still
        // not minimised.
        f.showMinimized();
        plat::DoEvents();
        EXPECT_FALSE(f.isMinimized());
        geotest::Press(f, "cmdOK");
    });
    // The handler above only runs once this click opens the window.
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuHelpAbout"));
    EXPECT_EQ(caption, "About Quillix Geometry");
    EXPECT_EQ(title, "Geometry");
    EXPECT_EQ(product, "Corvane Series");
    EXPECT_EQ(release, "Release 5.0");
    // The four characters after the first hyphen of the rights line must be the clock's year, so
    // the line's year range ends in 2031 here.
    EXPECT_EQ(rights.substr(rights.find('-') + 1, 4), "2031");
}

TEST_F(InfoWindowTest, ProgramOverviewOpensBelowTheCentreWithItsFourTabs) {
    frmMenu& menu = StartSkippingLogin();
    std::vector<std::string> tabs, overview, tip;
    double left = 0, top = 0, width = 0, height = 0;
    OnModal("frmHelp", [&](plat::Form& f) {
        tip = geotest::WrappedLines(Control<plat::Label>(f, "lblTip"));
        auto& strip = Control<plat::TabStrip>(f, "sstabHelp");
        // Each tab is selected in turn so that every page gets a screenshot, and the captions are
        // collected in tab order.
        for (int i = 0; i < strip.TabCount(); ++i) {
            tabs.push_back(strip.TabCaption(i));
            strip.SetTab(i);
            Shot(f, "help_tab" + std::to_string(i));
        }
        overview = {Control<plat::Label>(f, "lblOverview(0)").Caption(),
                    Control<plat::Label>(f, "lblOverview(1)").Caption()};
        left = f.FormLeftTwips();
        top = f.FormTopTwips();
        width = f.FormWidthTwips();
        height = f.FormHeightTwips();
        ExpectCaptionsFit(f);
        geotest::Press(f, "cmdOK");
    });
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuHelpOverview"));

    // Captions are compared as stored, with their '&' access-key marks and the leading blank of "
    // Student &Records".
    EXPECT_EQ(tabs, (std::vector<std::string>{"&Overview", "Using the &Menu", "Using a &Lesson",
                                              " Student &Records"}));
    ASSERT_EQ(overview.size(), 2u);
    EXPECT_EQ(overview[0], "Welcome to Geometry.");
    // The compared prefix is 42 characters long, its trailing blank included.
    EXPECT_EQ(overview[1].substr(0, 42), "GEOMETRY is a complete and self-contained ");
    EXPECT_NE(overview[1].find("fundamentals of geometry."), std::string::npos);
    // The run of blanks sends the rest of the tip to its second line.
    ASSERT_EQ(tip.size(), 2u);
    // The first line keeps the 15 trailing blanks of the caption's run, which fill it up to the
    // wrap point.
    EXPECT_EQ(tip[0],
              "TIP - Use the Navigation Bar, shown in the right margin, to move "
              "directly to" +
                  std::string(15, ' '));
    EXPECT_EQ(tip[1], "any of the four sections of the lesson.");
    // Screen 15360 x 11520 twips: integer halves, 275 twips lower than centred.
    EXPECT_EQ(left, Whole(7680 - int(width) / 2));
    // Both positions use integer halves of the size. For a height of 6000 twips the top would be
    // 5760 - 3000 + 275 = 3035 before it is rounded to whole pixels; left is centred the same way
    // without the offset.
    EXPECT_EQ(top, Whole(5760 - int(height) / 2 + 275));
}

TEST_F(InfoWindowTest, TechnicalSupportOpensCentred) {
    frmMenu& menu = StartSkippingLogin();
    double left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    OnModal("frmTechSupport", [&](plat::Form& f) {
        Shot(f, "tech_support");
        caption = f.Caption();
        left = f.FormLeftTwips();
        top = f.FormTopTwips();
        width = f.FormWidthTwips();
        height = f.FormHeightTwips();
        ExpectCaptionsFit(f);
        geotest::Press(f, "cmdOK");
    });
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuHelpTechSupport"));
    EXPECT_EQ(caption, "Technical Support");
    // The width is fixed, so the expected left edge is 7680 - 2745 = 4935 twips before rounding.
    EXPECT_EQ(width, 5490);
    EXPECT_EQ(left, Whole(7680 - 5490 / 2));
    EXPECT_EQ(top, Whole(5760 - int(height) / 2));
}

TEST_F(InfoWindowTest, TheLessonWindowsHelpMenuOpensTheSameWindows) {
    StartSkippingLogin();
    frmPR& lesson = run::LessonWindow();
    // The lesson window is loaded but no lesson is run, so its Help handlers can be called
    // directly.
    lesson.Load();
    // One closing handler is registered for each window before the three clicks, and each presses
    // OK.
    for (const char* name : {"frmHelp", "frmTechSupport", "frmAbout"})
        OnModal(name, [](plat::Form& f) { geotest::Press(f, "cmdOK"); });
    lesson.mnuHelpProgramOverview_Click();
    lesson.mnuHelpTechSupport_Click();
    lesson.mnuHelpAbout_Click();
    // The log starts with the logo and login windows from start-up; each Help window then appears
    // exactly once, in the order clicked.
    EXPECT_EQ(geotest::modals().shown, (std::vector<std::string>{"frmLogo", "frmLogin", "frmHelp",
                                                                 "frmTechSupport", "frmAbout"}));
}

}  // namespace
}  // namespace shelltest
