// The lesson window's handlers: what each sets, their guards, and the
// questions before a running test ends.
#include <gtest/gtest.h>

#include "platform/units.h"
#include "runner/frm_rules_and_hints.h"
#include "tests/runner/runner_fixture.h"

namespace {

using Handlers = geotest::RunnerFixture;

// The flags the handlers write, to see that an ignored click changed nothing.
struct Flags {
    // Each field copies one global flag that a handler can write, so a snapshot taken before a
    // click and one taken after it differ whenever any handler wrote any of them.
    int cont, ret, restart, answer, option, screen, section, hideNav, speed, explain;
    // The six navigation requests, kept in the same order as Snapshot fills them and as the
    // requests array in NavigationButtonsSetTheirFlags lists them.
    int requests[6];
    // The defaulted comparison checks every field and every array element, so one changed flag
    // anywhere makes two snapshots unequal.
    bool operator==(const Flags& o) const = default;
};
// Reads the globals at the moment of the call; the brace list follows the field order of Flags,
// with the six requests last.
Flags Snapshot() {
    return {gContinue,
            gReturnToMenu,
            gRestartLesson,
            gAnswer,
            gOptionChoice,
            gScreen,
            gSection,
            gHideNav,
            gAnimSpeed,
            gExplainRequested,
            {gNavEndExample, gNavEndExplanation, gNavEndTestExplanation, gNavBeginExample,
             gNavBeginExplanation, gNavBeginTestExplanation}};
}

// The name is used only for SCOPED_TRACE, so a failure names the handler whose click got through.
struct Click {
    const char* name;
    std::function<void(frmPR&)> act;
};
// Lists each guarded handler with a sample argument; cmdNavigate is tried at every index from 0 to
// 10 and picNav at sections 1 to 4, so no single index can skip the guard unnoticed.
std::vector<Click> GuardedClicks() {
    std::vector<Click> clicks;
    for (int i = 0; i <= 10; ++i)
        clicks.push_back({"cmdNavigate", [i](frmPR& f) { f.cmdNavigate_Click(i); }});
    for (int i = 1; i <= 4; ++i) clicks.push_back({"picNav", [i](frmPR& f) { f.picNav_Click(i); }});
    clicks.push_back({"picScreenNum", [](frmPR& f) { f.picScreenNum_Click(3); }});
    clicks.push_back({"pnlLesson", [](frmPR& f) { f.pnlLesson_Click(); }});
    clicks.push_back({"picAnswer", [](frmPR& f) { f.picAnswer_Click(2); }});
    clicks.push_back({"cmdAnswer", [](frmPR& f) { f.cmdAnswer_Click(1); }});
    clicks.push_back({"picTrigFunctions", [](frmPR& f) { f.picTrigFunctions_Click(4); }});
    clicks.push_back({"lblProblemOptions", [](frmPR& f) { f.lblProblemOptions_Click(1); }});
    clicks.push_back({"lblGeoProofChoices", [](frmPR& f) { f.lblGeoProofChoices_Click(1); }});
    clicks.push_back({"optAnimSpeed", [](frmPR& f) { f.optAnimSpeed_Click(3); }});
    clicks.push_back({"mnuFileRestart", [](frmPR& f) { f.mnuFileRestart_Click(); }});
    clicks.push_back({"mnuFileReturn", [](frmPR& f) { f.mnuFileReturn_Click(); }});
    clicks.push_back({"mnuFileExit", [](frmPR& f) { f.mnuFileExit_Click(); }});
    clicks.push_back({"mnuHelpAbout", [](frmPR& f) { f.mnuHelpAbout_Click(); }});
    return clicks;
}

TEST_F(Handlers, EveryClickIsIgnoredWhileADelayOrAnAnimationRuns) {
    frmPR& frm = LoadedWindow();
    bool helpOpened = false;
    // Registering an About opener lets a click that wrongly passed the guard show up in
    // helpOpened, since mnuHelpAbout changes no flag in Snapshot.
    run::HelpOpeners openers;
    openers.about = [&helpOpened] { helpOpened = true; };
    run::SetHelpOpeners(openers);
    // With the pause start at time 0 the wait guard would let navigation through, so a failure
    // here can only come from the busy flag.
    gWaitStartTime = 0;  // long ago: only the busy guard is in the way
    // Each busy flag is tried on its own, with the other one at 0, so both gDelaying and
    // gAnimating must block the clicks by themselves.
    for (int* busy : {&gDelaying, &gAnimating}) {
        for (const Click& c : GuardedClicks()) {
            SCOPED_TRACE(c.name);
            *busy = 1;
            const Flags before = Snapshot();
            c.act(frm);  // Exit would end the program
            // Equal snapshots mean the handler left every flag as it was.
            EXPECT_TRUE(Snapshot() == before);
            *busy = 0;
        }
    }
    // Checked once after both loops: neither busy flag may let About open its window.
    EXPECT_FALSE(helpOpened);
}

TEST_F(Handlers, EscAndTheProofSymbolWorkWhileBusy) {
    frmPR& frm = LoadedWindow();
    gAnimating = 1;
    int key = 27;
    // 27 is the ASCII Escape code; it is passed by reference because the handler can clear it.
    frm.Form_KeyPress(key);
    EXPECT_EQ(key, 0);  // swallowed
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gContinue, 1);
    // The proof symbol is clicked while gAnimating is still 1, so it must get past the busy guard
    // as well.
    frm.picGeoProof1_Click();
    EXPECT_EQ(gExplainRequested, 1);

    // Any other key must come back unchanged and must not ask to return to the menu.
    int other = 'a';
    gReturnToMenu = 0;
    frm.Form_KeyPress(other);
    EXPECT_EQ(other, 'a');
    EXPECT_EQ(gReturnToMenu, 0);
}

TEST_F(Handlers, TheWaitGuardDropsNavigationRightAfterAPauseBegan) {
    frmPR& frm = LoadedWindow();
    struct Case {
        double pauseAt, clickAt;
        bool navigationWorks;
    };
    const Case cases[] = {
        {36000.0, 36000.05, false},
        {36000.0, 36000.1, true},
        {86399.95, 0.01, false},  // across midnight, 0.06 s later
        {86399.95, 0.06, true},   // 0.11 s later
    };
    // Clicks 0.05 s and 0.06 s after the pause began are dropped, while 0.1 s and 0.11 s pass, so
    // the guard's limit lies between 0.06 s and 0.1 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickAt);
        // The virtual clock is set to the click time, so the handlers read clickAt as the current
        // time.
        plat::UseVirtualClock(true, c.clickAt);
        gWaitStartTime = c.pauseAt;
        gContinue = 0;
        // Navigate button 2 sets gContinue only when the wait guard lets it through.
        frm.cmdNavigate_Click(2);
        EXPECT_EQ(gContinue, c.navigationWorks ? 1 : 0);
        gContinue = gRestartLesson = 0;
        // gRestartLesson is cleared first because it is the flag that shows whether the screen
        // square's click was carried out.
        frm.picScreenNum_Click(3);
        EXPECT_EQ(gRestartLesson, c.navigationWorks ? 1 : 0);
        gContinue = 0;
        frm.pnlLesson_Click();  // the panel has no wait guard
        EXPECT_EQ(gContinue, 1);
    }
}

TEST_F(Handlers, NavigationButtonsSetTheirFlags) {
    frmPR& frm = LoadedWindow();
    int* const requests[] = {&gNavEndExample,   &gNavEndExplanation,   &gNavEndTestExplanation,
                             &gNavBeginExample, &gNavBeginExplanation, &gNavBeginTestExplanation};
    // Indices 5 to 10 map in order to the six requests: index 5 sets the first one and index 10
    // the last one, each to -1, and no other request changes.
    for (int index = 5; index <= 10; ++index) {
        SCOPED_TRACE(index);
        gContinue = 0;
        for (int* r : requests) *r = 0;
        frm.cmdNavigate_Click(index);
        EXPECT_EQ(gContinue, 1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(*requests[i], i == index - 5 ? -1 : 0);
    }
    const Flags before = Snapshot();
    // Indices just outside 0 to 10 on either side change no flag at all.
    frm.cmdNavigate_Click(11);
    frm.cmdNavigate_Click(-1);
    EXPECT_TRUE(Snapshot() == before);

    gScreen = 4;
    // Index 0 leaves gScreen at 4 but sets section 1 and asks for a restart, so the same screen is
    // shown again.
    frm.cmdNavigate_Click(0);  // PREVIOUS SCREEN shows the current screen again
    EXPECT_EQ(gScreen, 4);
    EXPECT_EQ(gSection, 1);
    EXPECT_EQ(gRestartLesson, 1);
    // Index 1 moves on from screen 4 to screen 5.
    frm.cmdNavigate_Click(1);
    EXPECT_EQ(gScreen, 5);
    // Index 4 goes back to screen 1.
    frm.cmdNavigate_Click(4);
    EXPECT_EQ(gScreen, 1);
}

TEST_F(Handlers, AnswerAndChoiceClicks) {
    frmPR& frm = LoadedWindow();
    // picAnswer stores its index unchanged as the answer.
    frm.picAnswer_Click(4);
    EXPECT_EQ(gAnswer, 4);
    // cmdAnswer stores its index plus one: index 0 gives answer 1.
    frm.cmdAnswer_Click(0);
    EXPECT_EQ(gAnswer, 1);
    // picTrigFunctions stores its index as the option choice, while lblProblemOptions stores its
    // index plus one (index 2 gives 3).
    frm.picTrigFunctions_Click(7);
    EXPECT_EQ(gOptionChoice, 7);
    frm.lblProblemOptions_Click(2);
    EXPECT_EQ(gOptionChoice, 3);
}

TEST_F(Handlers, ASectionPictureRestartsInThatSection) {
    frmPR& frm = LoadedWindow();
    for (int section = 1; section <= 4; ++section) {
        SCOPED_TRACE(section);
        // Screen 6, gHideNav -1 and cleared flags are set before each click, so each expectation
        // below shows a value the click itself wrote.
        gScreen = 6;
        gHideNav = -1;
        gContinue = gRestartLesson = 0;
        plat::SetVisible(frm.picScreenBox, true);
        frm.picNav_Click(section);
        EXPECT_EQ(gSection, section);
        EXPECT_EQ(gScreen, 1);
        EXPECT_EQ(gContinue, 1);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gHideNav, 0);
        // The screen box is shown again only for section 1 and stays hidden for the other
        // sections.
        EXPECT_EQ(plat::IsVisible(frm.picScreenBox), section == 1);
        // Section 4 starts a lesson test, as the next test shows, so the test state is cleared
        // before each further round.
        run::ClearTestState();
    }
}

TEST_F(Handlers, LessonTestPictureStartsANewTestWithNewSeeds) {
    frmPR& frm = LoadedWindow();
    // The first click, with no test running, starts a lesson test at problem 1 without asking.
    frm.picNav_Click(4);
    EXPECT_EQ(gLessonTestActive, 1);
    EXPECT_EQ(gLessonTestProbNum, 1);
    const auto first = gLessonTestSeeds;
    gLessonTestProbNum = 3;  // a test under way
    // Since gLessonTestProbNum is above 1 the handler asks first; with the default answer of Yes
    // it restarts the test at problem 1 and draws new seeds.
    frm.picNav_Click(4);     // the question is answered Yes
    EXPECT_EQ(geotest::dialogs().LastPrompt(),
              "You are doing a Lesson Test.\r\n\r\nDo you want to end the test?");
    EXPECT_EQ(gLessonTestProbNum, 1);
    EXPECT_NE(gLessonTestSeeds, first);
}

// Which questions a handler asks for the running tests, in order, and what a
// No leaves.
TEST_F(Handlers, EndingATestAsksFirstAndNoChangesNothing) {
    const std::string unit = "You are doing a Unit Test.\r\n\r\nDo you want to end the test?";
    const std::string lesson = "You are doing a Lesson Test.\r\n\r\nDo you want to end the test?";
    const std::string diag = "You are doing a Diagnostic Test.\r\n\r\nDo you want to end the test?";
    struct Case {
        const char* handler;
        std::function<void(frmPR&)> act;
        std::vector<std::string> asked;  // with unit, lesson and diagnostic tests running
    };
    // Return to Menu and Esc ask about the Unit, Lesson and Diagnostic tests in that order; the
    // section picture and the screen square ask only about the first two; the File menu items ask
    // nothing.
    const Case cases[] = {
        {"Return to Menu", [](frmPR& f) { f.cmdNavigate_Click(3); }, {unit, lesson, diag}},
        {"Esc",
         [](frmPR& f) {
             int k = 27;
             f.Form_KeyPress(k);
         },
         {unit, lesson, diag}},
        {"section picture", [](frmPR& f) { f.picNav_Click(2); }, {unit, lesson}},
        {"screen square", [](frmPR& f) { f.picScreenNum_Click(2); }, {unit, lesson}},
        {"File Return to Menu", [](frmPR& f) { f.mnuFileReturn_Click(); }, {}},
        {"File Restart Lesson", [](frmPR& f) { f.mnuFileRestart_Click(); }, {}},
    };
    frmPR& frm = LoadedWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Yes to every question: all asked, the tests ended.
        geotest::dialogs().Clear();
        // All three kinds of test are marked as running, so each handler meets every question it
        // can ask.
        gLessonTestActive = gChapterTestActive = gDiagTestActive = 1;
        gChapterTestProbNum = 4;
        gDiagTestAbandoned = 0;
        c.act(frm);
        EXPECT_EQ(geotest::Prompts(), c.asked);
        for (const plat::DialogShown& box : geotest::dialogs().shown)
            EXPECT_EQ(box.style, plat::kYesNo | plat::kExclamation);
        // Once every answer is Yes, the lesson and unit tests are ended and the unit test's
        // problem number is cleared.
        EXPECT_EQ(gLessonTestActive + gChapterTestActive + gChapterTestProbNum, 0);
        // The diagnostic test is marked as abandoned only by the handlers that asked about it,
        // which are the ones that ask three questions.
        EXPECT_EQ(gDiagTestAbandoned, c.asked.size() == 3 ? 1 : 0);

        // No to the last question: nothing changes.
        if (c.asked.empty()) continue;
        geotest::dialogs().Clear();
        gLessonTestActive = gChapterTestActive = gDiagTestActive = 1;
        gChapterTestProbNum = 4;
        gContinue = gReturnToMenu = gRestartLesson = 0;
        // Yes is given to every question but the last, which gets No; for Esc this means Yes, Yes,
        // No.
        for (size_t i = 1; i < c.asked.size(); ++i)
            geotest::dialogs().answers.push_back(plat::kYes);
        geotest::dialogs().answers.push_back(plat::kNo);
        const Flags before = Snapshot();
        c.act(frm);
        // A No to the last question cancels the whole action: the earlier Yes answers end no test
        // and set no flag.
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(gLessonTestActive + gChapterTestActive, 2);
        EXPECT_EQ(gChapterTestProbNum, 4);
        gDiagTestActive = 0;
    }
}

// Restart sets section 1 but keeps the current screen, and it does not ask to return to the menu.
TEST_F(Handlers, FileMenuReturnAndRestart) {
    frmPR& frm = LoadedWindow();
    gScreen = 4;
    gSection = 2;
    gHideNav = -1;
    frm.mnuFileRestart_Click();
    EXPECT_EQ(gSection, 1);
    EXPECT_EQ(gScreen, 4);  // restarts at the current screen
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gReturnToMenu, 0);
    frm.mnuFileReturn_Click();
    EXPECT_EQ(gReturnToMenu, 1);
    // Unlike the section pictures, which set gHideNav to 0, the File menu's return leaves it at
    // -1.
    EXPECT_EQ(gHideNav, -1);  // the File menu leaves the section bar as it is
}

TEST_F(Handlers, RestartDuringAUnit10ItemEndsTheTestLikeReturnToMenu) {
    frmPR& frm = LoadedWindow();
    gChapterTestActive = 1;
    // With a unit test of type 2 under way, Restart acts like Return to Menu: it ends the test and
    // sets no restart.
    gChapterTestType = 2;
    gChapterTestProbNum = 3;
    frm.mnuFileRestart_Click();
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gRestartLesson, 0);
    EXPECT_EQ(gChapterTestActive, 0);
    EXPECT_EQ(gChapterTestProbNum, 0);
}

TEST_F(Handlers, SpeedOptions) {
    frmPR& frm = LoadedWindow();
    struct Case {
        int option;
        double unit;
    };
    // gAnimSpeed stores the option number itself, while the delay unit goes down as the option
    // number goes up: option 1 gives 0.005, option 2 gives 0.002 and option 3 gives 0.
    for (const Case& c : {Case{3, 0.0}, Case{2, 0.002}, Case{1, 0.005}}) {
        frm.optAnimSpeed_Click(c.option);
        EXPECT_EQ(gAnimSpeed, c.option);
        EXPECT_DOUBLE_EQ(gAnimDelayUnit, c.unit);
    }
}

TEST_F(Handlers, HelpMenuOpensWhatTheShellRegistered) {
    frmPR& frm = LoadedWindow();
    // With no opener registered the handler only has to return; nothing is checked apart from the
    // fact that it does not fail.
    frm.mnuHelpProgramOverview_Click();  // nothing registered: nothing happens
    std::vector<std::string> opened;
    run::HelpOpeners openers;
    openers.programOverview = [&] { opened.push_back("overview"); };
    openers.techSupport = [&] { opened.push_back("support"); };
    openers.about = [&] { opened.push_back("about"); };
    run::SetHelpOpeners(openers);
    // The clicks go through the window's menu items rather than the handlers, so this also checks
    // that each item is wired to its opener.
    plat::ClickMenuItem(plat::FindMenuItem(frm, "mnuHelpProgramOverview"));
    plat::ClickMenuItem(plat::FindMenuItem(frm, "mnuHelpTechSupport"));
    plat::ClickMenuItem(plat::FindMenuItem(frm, "mnuHelpAbout"));
    EXPECT_EQ(opened, (std::vector<std::string>{"overview", "support", "about"}));
    EXPECT_EQ(plat::FindMenuItem(frm, "mnuHelpAbout")->text().toStdString(),
              "&About Quillix Geometry");
}

// Each click flips gShowRules between -1 and 0 and changes the caption to match.
TEST_F(Handlers, RulesButtonTogglesAndAsksForTheSameProblem) {
    frmPR& frm = LoadedWindow();
    frm.cmdShowRulesandReminders_Click();
    EXPECT_EQ(gShowRules, -1);
    EXPECT_EQ(frm.cmdShowRulesandReminders->Caption(), "Hide Rules and Reminders");
    // gRepeatPractice together with gRestartLesson asks the runner to show the same problem again,
    // now with the rules shown or hidden.
    EXPECT_EQ(gRepeatPractice, 1);
    EXPECT_EQ(gRestartLesson, 1);
    frm.cmdShowRulesandReminders_Click();
    EXPECT_EQ(gShowRules, 0);
    EXPECT_EQ(frm.cmdShowRulesandReminders->Caption(), "Show Rules and Reminders");
}

TEST_F(Handlers, ClosingTheHintsWindowGivesBackItsButton) {
    frmPR& frm = LoadedWindow();
    frm.cmdShowRulesAndHints_Click();
    frmRulesAndHints& hints = run::HintsWindow();
    // ASSERT, because the checks below use this window.
    ASSERT_TRUE(hints.Loaded());
    EXPECT_FALSE(plat::IsEnabled(frm.cmdShowRulesAndHints)) << "one hints window at a time";
    // Closing the hints window unloads it and enables the lesson window's button again.
    hints.cmdClose->Press();
    EXPECT_FALSE(hints.Loaded());
    EXPECT_TRUE(plat::IsEnabled(frm.cmdShowRulesAndHints));
    // Shown again, the window comes back new and closes the same way.
    frm.cmdShowRulesAndHints_Click();
    EXPECT_FALSE(plat::IsEnabled(frm.cmdShowRulesAndHints));
    // HintsWindow is called again here, since the window shown by the second click is a new one.
    run::HintsWindow().cmdClose->Press();
    EXPECT_TRUE(plat::IsEnabled(frm.cmdShowRulesAndHints));
}

TEST_F(Handlers, ActivationMakesTheWindowReady) {
    frmPR& frm = LoadedWindow();
    // The fixture's LoadedWindow runs the activation, which marks the window as ready; unloading
    // the window clears the mark again.
    EXPECT_EQ(gLessonWindowReady, 1);
    EXPECT_EQ(frm.lblSelect->Caption(), "\r\nClick\r\nthe box\r\ncontaining\r\nthe best\r\nanswer");
    run::UnloadLessonWindow();
    EXPECT_EQ(gLessonWindowReady, 0);
}

TEST_F(Handlers, WindowLayout) {
    frmPR& frm = LoadedWindow();
    // Some places are given in twips and converted here, while others are given directly in
    // pixels.
    const auto px = [](double twips) { return plat::TwipsToPixels(twips); };
    struct Place {
        QWidget* w;
        int left, top, width, height;  // pixels
    };
    const Place places[] = {
        {frm.pnlLesson, 100, 4, 672, 589},
        {frm.cmdNavigate[3], px(11690), px(8920), px(1465), px(860)},
        {frm.cmdNavigate[5], px(7895), px(9120), 95, 40},
        {frm.cmdNavigate[8], px(3715), px(9120), 95, 40},
        {frm.fraNav, px(11635), px(1620), px(1700), px(6650)},
        {frm.picNav[1], 3, px(285), 100, 100},
        {frm.picNav[4], 3, px(5100), 100, 100},
        {frm.picScreenBox, 110, 600, 294, 52},
        {frm.picScreenNum[9], 253, 18, 26, 26},
        {frm.lblScreenNumber, 784, px(100), px(1335), px(1240)},
        {frm.lblSelect, px(65), px(3500), px(1300), px(2000)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.w->objectName().toStdString());
        EXPECT_EQ(p.w->geometry(), QRect(p.left, p.top, p.width, p.height));
    }
    EXPECT_EQ(frm.cmdNavigate[3]->Caption(), "Return to Menu");
    // These controls start out hidden when the window loads.
    const std::vector<QWidget*> hiddenControls = {
        frm.picScreenBox, frm.lblScreenNumber,      frm.lblPracticeResults, frm.lblSelect,
        frm.lblStudent,   frm.cmdShowRulesAndHints, frm.picRules1,          frm.picGeoProof1};
    for (QWidget* hidden : hiddenControls)
        EXPECT_FALSE(plat::IsVisible(hidden)) << hidden->objectName().toStdString();
    // The section pictures start pale; the bright ones are kept for the current section.
    EXPECT_EQ(frm.picNav[2]->C().Image(), frm.picHoldImage[6]->C().Image());
    EXPECT_NE(frm.picHoldImage[2]->C().Image(), frm.picHoldImage[6]->C().Image());
}

TEST_F(Handlers, TheReasonSymbolIsASmallInformationSign) {
    frmPR& frm = LoadedWindow();
    plat::PictureBox& symbol = *frm.picGeoProof1;
    // Both the widget and its canvas are 24 by 25 pixels, so the corners checked below are (23,
    // 24) and the points inside it.
    EXPECT_EQ(symbol.size(), QSize(24, 25));
    EXPECT_FALSE(symbol.Border());
    const plat::Canvas& c = symbol.C();
    ASSERT_EQ(QSize(c.Width(), c.Height()), QSize(24, 25));
    for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 24), QPoint(23, 24)})
        EXPECT_EQ(c.Pixel(corner.x(), corner.y()), plat::Color(0xE0E0E0));
    // A light disc around a dark blue i: the dot above the stem, both on the
    // middle column.
    EXPECT_EQ(c.Pixel(5, 12), plat::Rgb(0xF8, 0xF8, 0xFC));
    const plat::Color darkBlue = plat::Rgb(0, 0, 0x80);
    // The dot at row 5 and the stem at row 14 share column 11, and row 9 between them is not dark
    // blue, so the dot stands apart from the stem.
    EXPECT_EQ(c.Pixel(11, 5), darkBlue);
    EXPECT_EQ(c.Pixel(11, 14), darkBlue);
    EXPECT_NE(c.Pixel(11, 9), darkBlue);
}

}  // namespace
