// The documentation lesson's walk: the hidden lesson opened as the main
// menu's key opens it, each topic chosen in turn at the topic menu and
// CONTINUEd to its end, the picture viewer opened and closed, then "16"
// to leave; and the special-character table, which no path opens. Topics
// join the list as they are built.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "devdocs/frm_sable_chars_display.h"
#include "runner/frm_pr.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/support/test_support.h"

namespace {

using DocumentationWalk = geotest::LessonTest;

TEST_F(DocumentationWalk, EveryTopicTheViewerAndLeave) {
    // The topics by their menu answers, with the pauses each runs through.
    const std::map<std::string, int> topics = {{"0", 33}, {"1", 18}, {"2", 15}, {"3", 15}};

    const auto start = std::chrono::steady_clock::now();
    geotest::LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    std::map<std::string, int> pauses;
    std::string topic;
    robot.OnInput([&](geotest::LessonRobot&, const plat::DialogShown&) {
        auto next = topic.empty() ? topics.begin() : ++topics.find(topic);
        if (topic == "14") return std::optional<std::string>("16");
        topic = next == topics.end() ? "14" : next->first;
        return std::optional<std::string>(topic);
    });
    int viewers = 0;
    robot.OnModal("frmViewpicGalleryImages", [&robot, &viewers](plat::Form& viewer) {
        ++viewers;
        plat::FindControl<plat::TextBox>(viewer, "txtImageNumber")->SetText("1");
        geotest::Press(viewer, "Display Image");
        robot.PressIn(viewer, "cmdExit");
    });
    robot.SetPolicy([&](geotest::LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        ++pauses[topic];
        EXPECT_EQ(r.Window().Caption(), "Scientific Notation");
        r.ClickContinue();
        return true;
    });
    robot.RunDocumentation();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("walk of the documentation: %d actions, %.2f s\n", robot.Actions(), seconds);
    for (const auto& [answer, count] : topics)
        EXPECT_EQ(pauses[answer], count) << "topic " << answer;
    EXPECT_EQ(viewers, 1);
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
