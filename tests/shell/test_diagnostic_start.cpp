// The diagnostic test's start (its menu stays hidden): the questions asked,
// an earlier result looked up in Diag.dat, and no report of a test that did
// not reach its end.
#include "records/layouts.h"
#include "shell/diagnostic_start.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

using DiagnosticStartTest = ShellTest;

// A Diag.dat record: product, class, student, date, 30 answers, 30 letters.
std::string DiagRecord(const std::string& product, int cls, int student) {
    return product + rec::ZeroPadded(cls, 2) + rec::ZeroPadded(student, 2) + "010526" +
           std::string(30, 'A') + std::string(30, 'B');
}

TEST_F(DiagnosticStartTest, TheMenuKeepsItHidden) {
    frmMenu& menu = StartSkippingLogin();
    EXPECT_FALSE(plat::FindMenuItem(menu, "mnuDiagnostics")->isVisible());
}

TEST_F(DiagnosticStartTest, WithoutAStudentItSaysSoAndTheProgramGoesOn) {
    StartSkippingLogin();
    EXPECT_NO_THROW(shell::StartDiagnosticTest());
    const auto prompts = geotest::Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].substr(0, 53), "The Geometry Diagnostic Test contains 30 questions.\r\n");
    EXPECT_NE(prompts[0].find("in geometry, and provides a suggested study plan"),
              std::string::npos);
    EXPECT_EQ(prompts[1], shell::kNoStudentMessage);
    EXPECT_EQ(gDiagTestActive, 0);
    EXPECT_TRUE(shell::MainMenu()->isVisible());
}

TEST_F(DiagnosticStartTest, AnEarlierResultOfThisProductAsksBeforeItIsOverwritten) {
    rectest::WriteBytes(program + "/Diag.dat", DiagRecord("Q4", 99, 2) + DiagRecord("Q5", 99, 1) +
                                                   DiagRecord("Q5", 99, 2));
    StartLoggedIn({"ann", "Bob"}, "Bob");
    geotest::AnswerNext({plat::kYes, plat::kNo});
    shell::StartDiagnosticTest();
    const auto prompts = geotest::Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].substr(0, 50), "You have already taken a Geometry Diagnostic Test.");
    EXPECT_EQ(gDiagRecordNum, 3);
    EXPECT_EQ(gDiagTestActive, 0) << "No leaves everything as it was";
}

TEST_F(DiagnosticStartTest, ATestThatDidNotReachItsEndIsNotReportedAsCompleted) {
    // Another product's result does not count as this student's.
    rectest::WriteBytes(program + "/Diag.dat", DiagRecord("Q4", 99, 1));
    StartLoggedIn({"ann"}, "ann");
    geotest::dialogs().Clear();
    shell::StartDiagnosticTest();
    EXPECT_EQ(gDiagRecordNum, -1);
    for (const std::string& p : geotest::Prompts())
        EXPECT_EQ(p.find("You have completed"), std::string::npos) << p;
    EXPECT_EQ(gDiagTestActive, 0);
    EXPECT_EQ(gHideNav, 0);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(shell::MainMenu()->isVisible());
}

}  // namespace
}  // namespace shelltest
