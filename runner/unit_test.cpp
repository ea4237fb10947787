/*
 * Drives the unit test and the diagnostic test across RunLesson's passes. At the start of each
 * pass, ChooseTestPassKey reads gChapterTestStatus or gDiagTestStatus to pick gLessonKey, and
 * builds the unit-test item table when the status moves from 1 to 2. RunUnitTest, dispatched by
 * the key "UNIT TEST", shows the start window at status 0 or the results at status 3. An
 * unexpected status or type ends the program.
 */
#include "runner/unit_test.h"

#include <string>

#include "catalogue/catalogue.h"
#include "output/engine_state.h"
#include "output/legacy_plot.h"
#include "output/utilities.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "records/record_keeping.h"
#include "records/saving.h"
#include "runner/frm_pr.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/header.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"

namespace {

const char* const kUnitTestKey = "UNIT TEST";
const char* const kUnit10Key = "CHAPTER10TEST";
constexpr int kUnit10Items = 10;

// The diagnostic topics; none of them is a lesson's key.
const char* const kDiagnosticTopics[30] = {
    "Place Value",
    "Rounding Whole Numbers",
    "Adding Whole Numbers",
    "Subtracting Whole Numbers",
    "Multiplying Whole Numbers",
    "Dividing Whole Numbers",
    "Adding Fractions",
    "Subtracting Fractions",
    "Multiplying Fractions",
    "Dividing Fractions",
    "Adding Decimal Numbers",
    "Subtracting Decimal Numbers",
    "Multiplying Decimal Numbers",
    "Dividing Decimal Numbers",
    "Rounding Decimal Numbers",
    "Word Problems with Whole Numbers",
    "Word Problems with Fractions",
    "Word Problems with Decimal Numbers",
    "Divisibility",
    "Prime Factors",
    "The Number Line",
    "Greatest Common Factor",
    "Least Common Multiple",
    "Exponents",
    "Order of Operations",
    "Percents",
    "Fractions and Percents",
    "Decimal Numbers and Percents",
    "Percent Word Problems",
    "Comparing Fractions",
};

// The item must be 1 to 30. Column 1 of its row holds the key that dispatches that item.
std::string ItemKey(int item) {
    plat::Check(item >= 1 && item <= kChapterTestItems);
    return gChapterTestItems[size_t(item)][1];
}

void ClearItems() {
    for (auto& item : gChapterTestItems) item = {};
}

// Reports the point, status and type in an error box, then ends the program; it never returns.
[[noreturn]] void StopPoint(int point) {
    plat::MsgBox("Stop Point " + std::to_string(point) +
                     "\r\ngChapterTestStatus% = " + std::to_string(gChapterTestStatus) +
                     "gChapterTestType% = " + std::to_string(gChapterTestType),
                 plat::kOkOnly, "Error");
    plat::EndProgram();
}

}  // namespace

namespace run {

// Item numbers run on across lessons. With 3 lessons, lesson 2 excluded and 2 problems per lesson,
// lesson 1 fills items 1-2 and lesson 3 fills items 3-4. Columns 3, 4 and 6 stay empty from
// ClearItems.
void BuildUnitTestItems() {
    plat::RandomSeedFromClock();
    ClearItems();
    const int u = gUnitNum;
    int j = 0;
    // Stops at the smaller of gChapterTestLessonCount and cat::kMaxLessons; the Check below
    // rejects any table that would run past 30 items.
    for (int l = 1; l <= gChapterTestLessonCount && l <= cat::kMaxLessons; ++l) {
        if (gNoUnitTestProbs[size_t(u)][size_t(l)] == 1) continue;
        for (int p = 1; p <= gChapterTestProbsPerLesson; ++p) {
            ++j;
            plat::Check(j <= kChapterTestItems);
            auto& item = gChapterTestItems[size_t(j)];
            item[1] = gLessonMenuTitle[size_t(u)][size_t(l)];
            item[2] = std::to_string(DrawSeed());
            item[5] = gLessonShortTitle[size_t(u)][size_t(l)];
        }
    }
}

// Builds ten items, all on kUnit10Key, each with its own seed drawn after a clock reseed: items
// 1-4 are Definitions, 5-8 Properties and 9-10 Proofs.
void BuildUnit10Items() {
    plat::RandomSeedFromClock();
    ClearItems();
    plat::Check(gChapterTestProbCount == kUnit10Items);
    for (int i = 1; i <= kUnit10Items; ++i) {
        auto& item = gChapterTestItems[size_t(i)];
        item[1] = kUnit10Key;
        item[2] = std::to_string(DrawSeed());
        item[5] = i <= 4 ? "Definitions" : i <= 8 ? "Properties" : "Proofs";
    }
    struct Group {
        int first, count, lo, hi;
    };
    // Column 6 gets problem numbers from PickDistinctRandoms' gDistinctPicks, read from index 1:
    // items 1-4 draw from 1..4, items 5-8 from 5..8, and items 9-10 from 13..14.
    for (const Group g : {Group{1, 4, 1, 4}, Group{5, 4, 5, 8}, Group{9, 2, 13, 14}}) {
        PickDistinctRandoms(g.count, g.lo, g.hi);
        for (int i = 0; i < g.count; ++i)
            gChapterTestItems[size_t(g.first + i)][6] = std::to_string(gDistinctPicks[i + 1]);
    }
}

bool ChooseTestPassKey() {
    if (gChapterTestActive == 1 && (gChapterTestType == 1 || gChapterTestType == 2)) {
        // During a review, the reviewed item's key wins over the status.
        if (gChapterTestReviewNum > 0) {
            gLessonKey = ItemKey(gChapterTestReviewNum);
            return true;
        }
        switch (gChapterTestStatus) {
            case 0:
                // Setting unit 10's count here makes BuildUnit10Items' check hold when status 1 is
                // reached.
                if (gChapterTestType == 2) gChapterTestProbCount = kUnit10Items;
                gLessonKey = kUnitTestKey;
                break;
            // Builds the table once and moves to status 2, so later passes take case 2 and replay
            // item gChapterTestProbNum.
            case 1:
                if (gChapterTestType == 2)
                    BuildUnit10Items();
                else
                    BuildUnitTestItems();
                gChapterTestStatus = 2;
                gChapterTestProbNum = 1;
                gLessonKey = ItemKey(1);
                break;
            case 2:
                gLessonKey = ItemKey(gChapterTestProbNum);
                break;
            case 3:
                gLessonKey = kUnitTestKey;
                break;
            default:
                plat::EndProgram();
        }
        return true;
    }
    // At status 0 the list is filled and the code falls through to run item gDiagTestProbNum in
    // section 6. Status 2 means the test is over, and false ends RunLesson's loop.
    if (gDiagTestActive == 1) {
        switch (gDiagTestStatus) {
            case 0:
                FillDiagnosticList();
                [[fallthrough]];
            case 1:
                plat::Check(gDiagTestProbNum >= 1 && gDiagTestProbNum <= 30);
                gLessonKey = gDiagTestItems[size_t(gDiagTestProbNum)][1];
                gSection = 6;
                break;
            case 2:
                return false;
            default:
                plat::EndProgram();
        }
    }
    return true;
}

}  // namespace run

void RunUnitTest() {
    // Blocks until the lesson window has set gLessonWindowReady.
    plat::WaitUntil([] { return gLessonWindowReady != 0; }, -1, "WindowReady");
    gPi = 3.14159265359;
    gLessonTitle = "Unit Test - Unit " + std::to_string(gUnitNum);
    Header(gLessonTitle);
    frmPR& frm = run::LessonWindow();
    plat::SetVisible(frm.fraAnimSpeed, false);
    plat::SetVisible(frm.fraNav, false);
    // The mode of the last lesson call may be a concept screen's: its
    // counter has no place on the test's screen.
    plat::SetVisible(frm.lblScreenNumber, false);

    // Unit 10 has no start window. It marks the test active at status 1, in section 5, and asks
    // RunLesson to restart, so the next pass's ChooseTestPassKey builds the items.
    switch (gChapterTestStatus) {
        case 0:
            if (gChapterTestType == 1) {
                run::ShowUnitTestStart();
            } else if (gChapterTestType == 2) {
                gChapterTestActive = 1;
                gChapterTestStatus = 1;
                gSection = 5;
                gReturnToMenu = 0;
                gRestartLesson = 1;
            } else {
                StopPoint(4);
            }
            break;
        case 3:
            run::ShowUnitTestResults();
            break;
        default:
            StopPoint(5);
    }
    ReleaseCtrl();
}

// Every topic gets seed "1" and blank letters in columns 3 and 4, and then six rows take fixed
// seeds. Status 1 stops ChooseTestPassKey from calling this again, which would blank the student's
// letters.
void FillDiagnosticList() {
    static constexpr std::pair<int, const char*> kFixedSeeds[] = {
        {1, "18757"}, {9, "12447"}, {11, "4042"}, {17, "32258"}, {29, "2950"}, {30, "24029"}};
    for (int i = 1; i <= 30; ++i) {
        auto& item = gDiagTestItems[size_t(i)];
        item[1] = kDiagnosticTopics[i - 1];
        item[2] = "1";
        item[3] = " ";
        item[4] = " ";
    }
    for (const auto& [row, seed] : kFixedSeeds) gDiagTestItems[size_t(row)][2] = seed;
    gDiagTestStatus = 1;
}
