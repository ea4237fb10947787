// The documentation lesson's walk: the hidden lesson opened as the main
// menu's key opens it, each topic chosen in turn at the topic menu and
// CONTINUEd to its end, the picture viewer opened and closed, then the
// drawing browser, which never returns to the menu: every routine of its
// list clicked in turn, then Return to Menu leaves; and the
// special-character table, which no path opens. Topics join the list as
// they are built.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devdocs/frm_sable_chars_display.h"
#include "runner/frm_pr.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/support/test_support.h"

namespace {

using DocumentationWalk = geotest::LessonTest;

TEST_F(DocumentationWalk, EveryTopicTheViewerAndTheBrowser) {
    // The menu answers in turn, with the pauses each topic runs through.
    const std::vector<std::pair<std::string, int>> topics = {
        {"0", 33}, {"1", 18},  {"2", 15}, {"3", 15},  {"4", 16}, {"5", 27}, {"6", 28}, {"7", 22},
        {"8", 13}, {"9", 35},  {"10", 11}, {"12", 9}, {"13", 20}, {"14", 0}, {"11", 27}};
    constexpr int kBrowserLines = 26;

    const auto start = std::chrono::steady_clock::now();
    geotest::LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    std::map<std::string, int> pauses;
    size_t next = 0;
    std::string topic;
    robot.OnInput([&](geotest::LessonRobot&, const plat::DialogShown&) {
        if (next == topics.size()) ADD_FAILURE() << "the menu after the browser";
        topic = next < topics.size() ? topics[next++].first : "16";
        return std::optional<std::string>(topic);
    });
    int viewers = 0;
    robot.OnModal("frmViewpicGalleryImages", [&robot, &viewers](plat::Form& viewer) {
        ++viewers;
        plat::FindControl<plat::TextBox>(viewer, "txtImageNumber")->SetText("1");
        geotest::Press(viewer, "Display Image");
        robot.PressIn(viewer, "cmdExit");
    });
    int browserLine = 0;
    robot.SetPolicy([&](geotest::LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        ++pauses[topic];
        EXPECT_EQ(r.Window().Caption(), "Scientific Notation");
        if (topic != "11")
            r.ClickContinue();
        else if (browserLine < kBrowserLines)
            r.ClickDrawingSub(browserLine++);
        else
            r.ClickNav(3);  // Return to Menu: the browser's only way out
        return true;
    });
    robot.RunDocumentation();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("walk of the documentation: %d actions, %.2f s\n", robot.Actions(), seconds);
    for (const auto& [answer, count] : topics)
        EXPECT_EQ(pauses[answer], count) << "topic " << answer;
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(browserLine, kBrowserLines);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gRunDocs, 0);
}

TEST_F(DocumentationWalk, TheSpecialCharacterTable) {
    geotest::LessonRobot robot;  // for its pictures of the window
    int shown = 0;
    robot.OnModal("frmSableCharsDisplay", [&robot, &shown](plat::Form& table) {
        ++shown;
        robot.PressIn(table, "cmdOK");
    });
    docs::ShowSpecialCharTable();
    EXPECT_EQ(shown, 1);
}

}  // namespace
