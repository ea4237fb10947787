// Sections into lesson modes, the seed in force, the section bar, the
// practice label and the problem banner; the seeds themselves.
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "runner/lesson_mode.h"
#include "tests/runner/runner_fixture.h"

namespace {

using LessonMode = geotest::RunnerFixture;

// The first draw after seeding with s.
double FirstDraw(int s) {
    // Seeding with s and taking one draw gives a reference value, so tests can tell which seed is
    // in force without knowing the generator.
    SeedRandom(s);
    return plat::RandomNext();
}

// Each case chooses a section, sets flags and expects a mode and a seed. The seed is either a
// fixed number, -1 for a fresh seed that must not be 111, or -2 meaning section and screen are
// forced to 1. Lesson test seeds use indexes 1 to 5, and item seeds come from column 2 of their
// tables. For example, "test review 2" sets gLessonTestReviewNum to 2 and expects mode 7 with seed
// 202.
TEST_F(LessonMode, SectionsBecomeModesWithTheirSeeds) {
    LoadedWindow();
    gProblemSeed = 111;
    gLessonTestSeeds = {0, 201, 202, 203, 204, 205};
    gChapterTestItems[2][2] = "302";
    gChapterTestItems[4][2] = "304";
    gDiagTestItems[3][2] = "403";
    struct Case {
        const char* what;
        int section;
        std::function<void()> set;
        int mode;
        int seed;  // -1: a new seed from the clock
    };
    const Case cases[] = {
        {"not chosen yet", 0, [] {}, 9, -2},
        {"concept screens", 1, [] {}, 9, -2},
        {"a new example", 2, [] {}, 4, -1},
        {"the same example", 2, [] { gRepeatExample = 1; }, 4, 111},
        {"a new practice problem", 3, [] {}, 2, -1},
        {"the same problem", 3, [] { gRepeatPractice = 1; }, 1, 111},
        {"its explanation", 3, [] { gExplainPractice = 1; }, 3, 111},
        {"test problem 3", 4, [] { gLessonTestProbNum = 3; }, 6, 203},
        {"test review 2", 4, [] { gLessonTestReviewNum = 2; }, 7, 202},
        {"test explanation 5", 4,
         [] {
             gLessonTestReviewNum = 5;
             gLessonTestReviewExplain = 1;
         },
         8, 205},
        {"unit test item 2", 5, [] { gChapterTestProbNum = 2; }, 10, 302},
        {"unit test review 4", 5, [] { gChapterTestReviewNum = 4; }, 11, 304},
        {"unit test explanation 4", 5,
         [] {
             gChapterTestReviewNum = 4;
             gChapterTestReviewExplain = 1;
         },
         12, 304},
        {"diagnostic item 3", 6, [] { gDiagTestProbNum = 3; }, 13, 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case sets is reset first, so no flag or counter leaks from one case into
        // the next.
        run::ClearTestState();
        gLessonTestReviewExplain = gChapterTestReviewExplain = 0;
        gRepeatExample = gRepeatPractice = gExplainPractice = 0;
        gProblemSeed = 111;
        gScreen = 0;
        gSection = c.section;
        c.set();
        SetupLessonMode();
        // The draw is taken right after the setup call, so it is the first draw from whichever
        // seed the setup chose.
        const double draw = plat::RandomNext();
        EXPECT_EQ(gLessonMode, c.mode);
        // The setup consumes the repeat and explain flags, and all three are back at zero after
        // every case.
        EXPECT_EQ(gRepeatExample + gRepeatPractice + gExplainPractice, 0);
        if (c.seed >= 0) {
            EXPECT_EQ(draw, FirstDraw(c.seed));
        }
        // For a fresh seed, the first draw must come from the seed stored in gProblemSeed.
        if (c.seed == -1) {
            EXPECT_NE(gProblemSeed, 111);
            EXPECT_EQ(draw, FirstDraw(gProblemSeed));
        }
        if (c.seed == -2) {
            EXPECT_EQ(gSection, 1);
            EXPECT_EQ(gScreen, 1);
        }
    }
}

// These requests end the program: repeating and explaining practice together, a section outside 0
// to 6, and section 4 with no current test problem.
TEST_F(LessonMode, ImpossibleRequestsEndTheProgram) {
    LoadedWindow();
    gSection = 3;
    gRepeatPractice = gExplainPractice = 1;
    EXPECT_THROW(SetupLessonMode(), plat::ProgramEnded);
    for (int section : {7, -1}) {
        gSection = section;
        EXPECT_THROW(SetupLessonMode(), plat::ProgramEnded);
    }
    gSection = 4;
    gLessonTestProbNum = 0;  // no such test problem
    EXPECT_THROW(SetupLessonMode(), plat::ProgramEnded);
}

// For each section from 1 to 4, picNav[section] shows the bright picture picHoldImage[section],
// and every other picNav[i] shows picHoldImage[i + 4]. For section 2, picNav[2] shows
// picHoldImage[2] and picNav[1] shows picHoldImage[5]. gLessonTestProbNum is set so that section 4
// is a legal request. gHideNav at -1 hides the whole bar.
TEST_F(LessonMode, SectionPicturesShowTheCurrentSectionBright) {
    frmPR& frm = LoadedWindow();
    for (int section = 1; section <= 4; ++section) {
        SCOPED_TRACE(section);
        gSection = section;
        gLessonTestProbNum = 1;
        SetupLessonMode();
        EXPECT_TRUE(plat::IsVisible(frm.fraNav));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(plat::IsVisible(frm.picNav[size_t(i)]));
            const int holder = i == section ? i : i + 4;
            EXPECT_EQ(frm.picNav[size_t(i)]->C().Image(),
                      frm.picHoldImage[size_t(holder)]->C().Image());
        }
    }
    gHideNav = -1;
    gSection = 1;
    SetupLessonMode();
    EXPECT_FALSE(plat::IsVisible(frm.fraNav));
}

// The label shows the running counts for every problem within practice. An explanation hides it.
// Leaving for section 2 writes one record, and a second setup in section 2 writes no more.
TEST_F(LessonMode, PracticeLabelCountsOnlyWithinOnePracticeStretch) {
    frmPR& frm = LoadedWindow();
    gSection = 3;
    SetupLessonMode();
    EXPECT_TRUE(plat::IsVisible(frm.lblPracticeResults));
    EXPECT_EQ(frm.lblPracticeResults->Caption(), " Practice Probs Attempted: 0  Correct: 0 ");
    gProbsAttempted = 12;
    gProbsCorrect = 7;
    SetupLessonMode();  // the next problem
    EXPECT_EQ(frm.lblPracticeResults->Caption(), " Practice Probs Attempted: 12  Correct: 7 ");
    gExplainPractice = 1;
    SetupLessonMode();  // the explanation hides it
    EXPECT_FALSE(plat::IsVisible(frm.lblPracticeResults));
    EXPECT_TRUE(gSessionRecords.empty());

    gSection = 2;  // leaving practice writes its record once
    SetupLessonMode();
    EXPECT_EQ(gSessionRecords.size(), 1u);
    EXPECT_FALSE(plat::IsVisible(frm.lblPracticeResults));
    SetupLessonMode();
    EXPECT_EQ(gSessionRecords.size(), 1u);
}

// Test banners take their number from the matching counter, so mode 8 reads "Lesson Test Problem
// 4" from gLessonTestReviewNum. Modes 5, 9, 0 and 14 have no banner, and asking for one ends the
// program.
TEST_F(LessonMode, ProblemBannerTexts) {
    LoadedWindow();
    gLessonTestProbNum = 3;
    gLessonTestReviewNum = 4;
    gChapterTestProbNum = 2;
    gChapterTestReviewNum = 12;
    gDiagTestProbNum = 30;
    const std::pair<int, const char*> cases[] = {
        {1, "Try the following problem"},
        {2, "Try the following problem"},
        {3, "Explanation of previous problem"},
        {4, "Here's an example"},
        {6, "Lesson Test Problem 3"},
        {7, "Lesson Test Problem 4"},
        {8, "Explanation: Lesson Test Problem 4"},
        {10, "Unit Test Problem 2"},
        {11, "Unit Test Problem 12"},
        {12, "Explanation: Unit Test Problem 12"},
        {13, "Diagnostic Test Problem 30"},
    };
    for (const auto& [mode, text] : cases) {
        gLessonMode = mode;
        EXPECT_EQ(run::ProblemHeadingText(), text) << mode;
    }
    for (int mode : {5, 9, 0, 14}) {
        gLessonMode = mode;
        EXPECT_THROW(ShowProblemHeading(), plat::ProgramEnded) << mode;
    }
}

TEST_F(LessonMode, ProblemBannerBarIsAsWideAsItsText) {
    frmPR& frm = LoadedWindow();
    const plat::Color cyan = plat::Rgb(128, 255, 255);
    const plat::Canvas& panel = frm.pnlLesson->C();
    // Rows 2.3 to 2.6 cover y 17 whether or not the bar keeps to the text band.
    auto barEnd = [&](int y) {
        int x = 0;
        while (x < panel.Width() && panel.Pixel(x + 20, y) == cyan) ++x;
        return x + 20;
    };
    gLessonMode = 2;
    ShowProblemHeading();
    // The longer explanation banner must give a bar that ends further right than the short
    // practice banner.
    const int shortEnd = barEnd(17);
    EXPECT_EQ(panel.Pixel(20, 17), cyan);
    frm.pnlLesson->C().Cls();
    gLessonMode = 8;
    gLessonTestReviewNum = 5;
    ShowProblemHeading();
    EXPECT_GT(barEnd(17), shortEnd);

    frm.pnlLesson->C().Cls();
    // With an offset of four rows, row 17 keeps its blue and the bar is found at y 117.
    ShowProblemHeading(4);  // four rows lower
    EXPECT_EQ(panel.Pixel(20, 17), plat::kBlue);
    EXPECT_EQ(panel.Pixel(20, 117), cyan);
}

// Reseeding with 1234 repeats all twenty draws, even after a clock seed and a draw in between.
// Seed 1235 gives a different first draw.
TEST(Seeds, TheSameSeedGivesTheSameDraws) {
    std::vector<double> first, second;
    SeedRandom(1234);
    for (int i = 0; i < 20; ++i) first.push_back(plat::RandomNext());
    plat::RandomSeedFromClock();
    plat::RandomNext();
    SeedRandom(1234);
    for (int i = 0; i < 20; ++i) second.push_back(plat::RandomNext());
    EXPECT_EQ(first, second);
    SeedRandom(1235);
    EXPECT_NE(plat::RandomNext(), first[0]);
}

TEST(Seeds, LessonTestSeedsAreFiveDistinctSeeds) {
    // The clock does not move, so distinct seeds cannot come from clock ticks.
    plat::UseVirtualClock(true);  // a clock that stands still
    // Starts all zero, so the first round is compared against zeros. Each later round is compared
    // against the seeds of the round before.
    std::array<int, 6> previous{};
    for (int round = 0; round < 50; ++round) {
        MakeLessonTestSeeds();
        std::set<int> seeds;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GE(gLessonTestSeeds[size_t(i)], 0);
            EXPECT_LE(gLessonTestSeeds[size_t(i)], 32766);
            seeds.insert(gLessonTestSeeds[size_t(i)]);
        }
        EXPECT_EQ(seeds.size(), 5u);
        EXPECT_NE(gLessonTestSeeds, previous);  // a new test, new seeds
        previous = gLessonTestSeeds;
    }
    plat::UseVirtualClock(false);
}

// Over 200 fresh seeds, all must lie between 0 and 32766, and more than 190 must be distinct.
TEST(Seeds, ProblemSeedsStayInRangeAndChange) {
    plat::UseVirtualClock(true);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        NewProblemSeed();
        EXPECT_GE(gProblemSeed, 0);
        EXPECT_LE(gProblemSeed, 32766);
        seen.insert(gProblemSeed);
    }
    EXPECT_GT(seen.size(), 190u);
    plat::UseVirtualClock(false);
}

TEST(Seeds, ItemSeedsAreReadFromTheirText) {
    // Empty text gives 0, and so does a number past the 0 to 32766 range the seed tests check.
    EXPECT_EQ(run::SeedFromText("18757"), 18757);
    EXPECT_EQ(run::SeedFromText(""), 0);
    EXPECT_EQ(run::SeedFromText("99999"), 0);
}

}  // namespace
