// The buttons each window asks the window manager for in its title bar: none
// for every window without a control box, the close button alone for the
// tour, minimise and close for the main menu; no window has a maximise
// button.
#include <memory>

#include "lessons/completedproofs/frm_geo_utility.h"
#include "records/frm_add_student.h"
#include "records/frm_display.h"
#include "records/frm_login.h"
#include "records/frm_network_login.h"
#include "records/frm_password.h"
#include "records/frm_records.h"
#include "records/frm_students.h"
#include "records/session.h"
#include "runner/frm_correct.h"
#include "runner/frm_rules_and_hints.h"
#include "runner/frm_test_results.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "shell/frm_about.h"
#include "shell/frm_dpi_alert.h"
#include "shell/frm_help.h"
#include "shell/frm_logo.h"
#include "shell/frm_tech_support.h"
#include "shell/frm_tour.h"
#include "shell/frm_welcome.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

// The close button together with the system menu: the exact pair the tour is expected to ask for,
// and nothing more.
const Qt::WindowFlags kClose = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// Every title-bar button hint a window could ask for. Masking a window's flags with this set keeps
// only its button requests, so other flags such as frameless or stay-on-top cannot change the
// comparisons.
const Qt::WindowFlags kAnyButton = kClose | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;

// Builds a factory for a form with a default constructor. Forms whose constructors take an
// argument are written as lambdas directly in the table instead.
template <class F>
std::function<std::unique_ptr<plat::Form>()> Make() {
    return [] { return std::make_unique<F>(); };
}

using WindowButtonsTest = ShellTest;

// Each window is built fresh and checked without being shown, so only the flags set during
// construction are tested.
TEST_F(WindowButtonsTest, EveryWindowWithoutAControlBoxAsksForNoTitleBarButton) {
    // Pairs a name with its factory so a failing check can say which window it concerns.
    struct Window {
        const char* name;
        std::function<std::unique_ptr<plat::Form>()> make;
    };
    const Window windows[] = {
        {"frmLogo", Make<frmLogo>()},
        {"frmWelcome", Make<frmWelcome>()},
        {"frmLogin", Make<frmLogin>()},
        {"frmNetworkLogin", Make<frmNetworkLogin>()},
        {"frmPassword", Make<frmPassword>()},
        {"frmStudents", Make<frmStudents>()},
        {"frmAddStudent", [] { return std::make_unique<frmAddStudent>(nullptr); }},
        {"frmRecords", Make<frmRecords>()},
        {"frmDisplay", Make<frmDisplay>()},
        {"frmDisplaySession", Make<frmDisplaySession>()},
        {"frmAbout", Make<frmAbout>()},
        {"frmHelp", Make<frmHelp>()},
        {"frmTechSupport", Make<frmTechSupport>()},
        {"frmDPIAlert", Make<frmDPIAlert>()},
        {"frmCorrect", Make<frmCorrect>()},
        {"frmLessonTestResults", Make<frmLessonTestResults>()},
        {"frmTestProbReview", Make<frmTestProbReview>()},
        {"frmChapterTestStart", Make<frmChapterTestStart>()},
        {"frmChapterTestResults", Make<frmChapterTestResults>()},
        {"frmRulesAndHints", [] { return std::make_unique<frmRulesAndHints>(nullptr); }},
        {"frmGeoUtility", Make<frmGeoUtility>()},
    };
    for (const Window& w : windows) {
        // The trace labels every failure in this iteration with the window's name.
        SCOPED_TRACE(w.name);
        const std::unique_ptr<plat::Form> form = w.make();
        // The object name must match the table's name, which shows the factory built the window
        // the table claims and keeps the trace label true.
        EXPECT_EQ(form->objectName().toStdString(), w.name);
        // Passes only when no button hint is set at all.
        EXPECT_EQ(form->windowFlags() & kAnyButton, Qt::WindowFlags{});
        // A title bar of the form's own making: the toolkit adds no button.
        if (form->TitleBar()) {
            // CustomizeWindowHint turns off the default title-bar hints, so the window manager
            // adds nothing to a title bar the form draws itself.
            EXPECT_TRUE(form->windowFlags() & Qt::CustomizeWindowHint);
        }
    }
    // The lesson window, as the runner makes it.
    EXPECT_EQ(run::LessonWindow().windowFlags() & kAnyButton, Qt::WindowFlags{});
}

TEST_F(WindowButtonsTest, TheTourHasAloneTheCloseButtonAndTheMenuAlsoMinimise) {
    // The tour is built on its own here, with an empty lambda as its argument, rather than through
    // the menu that normally opens it.
    frmTour tour([] {});
    EXPECT_EQ(tour.windowFlags() & kAnyButton, kClose);
    frmMenu& menu = StartSkippingLogin();
    // The menu comes from the fixture's start that skips the login.
    EXPECT_EQ(menu.windowFlags() & kAnyButton, kClose | Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace shelltest
