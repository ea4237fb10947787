// The printed records, read back from the PDF that a machine without a
// printer gets.
#include <algorithm>
#include <cstdio>

#include "records_fixture.h"
#include "tests/records/pdf_text.h"

namespace {

using rectest::Activity;
using rectest::kHeadings;
using rectest::NonEmpty;
using rectest::PdfPages;
using rectest::RecordsTest;

// Every test starts from a roster of four students numbered 7, 3, 4 and 5. Two of the names share
// their first 16 characters, so the printout's cut name column makes them print alike.
class Printing : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        WriteRoster(
            {{"Bob", 7}, {"Ann", 3}, {"Christopher Columbus1", 4}, {"Christopher Columbus2", 5}});
    }
    // Gives the one file in the test folder's Documents, or "" when the folder is missing or holds
    // none or several. Tests remove that folder after each printout so the next call sees only the
    // new file.
    std::string PdfFile() {
        std::vector<std::string> pdfs;
        if (std::filesystem::exists(folder / "Documents"))
            for (const auto& e : std::filesystem::directory_iterator(folder / "Documents"))
                pdfs.push_back(e.path().string());
        return pdfs.size() == 1 ? pdfs[0] : "";
    }
    // The prompt of every dialog recorded since the last Clear, in the order shown, so a test can
    // compare the whole sequence a printout raised.
    std::vector<std::string> Prompts() {
        std::vector<std::string> p;
        for (const auto& d : geotest::dialogs().shown) p.push_back(d.prompt);
        return p;
    }
};

TEST_F(Printing, APrintLineHasEveryColumnInPlace) {
    // With the pass percent at 80, the line with 5 attempted and 4 correct reads 80 and Yes; the
    // next check, with 3 correct, reads No.
    gTestPassPercent = 80;
    // The name is padded to 21, the width of the roster's name field, before the record is turned
    // into a work line and formatted for print.
    auto line = [](const std::string& record) {
        return FormatPrintLine(rec::BuildWorkLine(record, PadRight("Bob", 21)));
    };
    EXPECT_EQ(line(Activity(99, 7, 1, 52, 5, 4, 12)),
              "Bob               010526  Rays and Angles                       Lesson Test   5  "
              "   4    80             Yes    12");
    // Offset 93 for 16 characters spans the Grade and Test? columns: a lesson test fills only
    // Test?, while the practice below fills only a letter grade.
    EXPECT_EQ(line(Activity(99, 7, 1, 52, 5, 3)).substr(93, 16), "           No   ");
    EXPECT_EQ(line(Activity(99, 7, 1, 2, 5, 5)).substr(93, 16), "    A           ");
    // The Lesson column runs 36 characters from offset 26 and is padded with blanks to its full
    // width.
    EXPECT_EQ(line(Activity(99, 7, 53, 4, 5, 5)).substr(26, 36),
              PadRight("Unit 3: Triangles and Congruence", 36));
    // Trailing columns are kept as blanks rather than trimmed, so every column keeps its offset.
    EXPECT_EQ(line(Activity(99, 7, 1, 2, 5, 5)).size(), 113u);
}

TEST_F(Printing, AllStudentsGroupedByNameWithTheirHeader) {
    // The records are written out of order: Bob's two dates are reversed, and Ann's record comes
    // between them, so the printout must sort them itself.
    WriteRecords({Activity(99, 7, 1, 2, 5, 5, 3, "010326"), Activity(99, 3, 1, 3, 4, 2),
                  Activity(99, 7, 1, 52, 5, 3, 9, "010226"), Activity(99, 4, 2, 1, 5, 4),
                  Activity(99, 5, 2, 3, 5, 1)});
    PrintStudentRecords(-1);
    // The first dialog asks for the printer, and the second names the PDF written in place of
    // paper.
    ASSERT_GE(geotest::dialogs().shown.size(), 2u);
    EXPECT_EQ(geotest::dialogs().shown[0].prompt, "Turn printer on, then click OK");
    EXPECT_EQ(geotest::dialogs().shown[0].title, "Printing Student Records");
    const std::string pdf = PdfFile();
    ASSERT_FALSE(pdf.empty());
    std::string named = geotest::dialogs().shown[1].prompt;
    // The dialog's path holds these characters so it is not split across lines; ordinary blanks
    // restore the path as it is on disk.
    std::replace(named.begin(), named.end(), '\xA0', ' ');  // blanks that never end a line
    EXPECT_NE(named.find(pdf), std::string::npos);
    // The report's title is part of the file name.
    EXPECT_NE(pdf.find("Student Records - All Students"), std::string::npos);

    auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> lines = pages[0];
    while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    ASSERT_GE(lines.size(), 13u);
    // Squeeze has turned the layout's wide gaps into single blanks, so the header's columns read
    // as one space.
    EXPECT_EQ(lines[0], "Geometry - Corvane Series Page 1");
    EXPECT_EQ(lines[1], "STUDENT RECORDS: All Students Test Passing Grade: 60%");
    EXPECT_EQ(lines[2], "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[3 + i], kHeadings[i]);
    // The records start after the two header lines, the blank line and the three heading lines.
    const std::vector<std::string> body(lines.begin() + 6, lines.end());
    // Ann comes first, then Bob's records by date, then the two Christophers, with a blank line
    // between name groups. The percent is correct over attempted: 2 of 4 gives 50, and 1 of 5
    // gives 20.
    const std::vector<std::string> expected = {
        "Ann 010526 Measuring Angles Practice 4 2 50 5",
        "",
        "Bob 010226 Rays and Angles Lesson Test 5 3 60 Yes 9",
        "Bob 010326 Rays and Angles Practice 5 5 100 A 3",
        "",
        "Christopher Colu 010526 Perpendicular Lines Practice 5 4 80 B 5",
        "Christopher Colu 010526 Parallel Lines Practice 5 1 20 D 5",
    };
    // Only the leading lines are compared, so anything printed after the records does not fail the
    // test.
    ASSERT_GE(body.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + long(expected.size())),
              expected);
    EXPECT_EQ(plat::ThePrinter().GetOrientation(), plat::Orientation::Portrait);
}

TEST_F(Printing, DecreasingReversesTheWholeOrder) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5, 3, "010326"), Activity(99, 3, 1, 3, 4, 2),
                  Activity(99, 7, 1, 52, 5, 3, 9, "010226")});
    // Direction 2 reverses the names and the dates within a name: Bob's 010326 comes before
    // 010226, and Ann comes last.
    gRecordSortDirection = 2;
    PrintStudentRecords(-1);
    auto lines = NonEmpty(PdfPages(PdfFile()).at(0));
    // Five header lines plus three records; NonEmpty has dropped the blanks between groups.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5].substr(0, 10), "Bob 010326");
    EXPECT_EQ(lines[6].substr(0, 10), "Bob 010226");
    EXPECT_EQ(lines[7].substr(0, 10), "Ann 010526");
}

TEST_F(Printing, OneStudentByName) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5), Activity(99, 3, 1, 3, 4, 2)});
    PrintStudentRecords(7);
    auto lines = NonEmpty(PdfPages(PdfFile()).at(0));
    EXPECT_EQ(lines[1], "STUDENT RECORDS: Bob Test Passing Grade: 60%");
    // Ann's record belongs to student 3 and is left out.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5].substr(0, 3), "Bob");
}

TEST_F(Printing, NoRecordsPrintsNothing) {
    WriteRecords({Activity(99, 3, 1, 3, 4, 2)});
    PrintStudentRecords(7);
    // With no record for the student, "No records found." is the only dialog, not even the printer
    // prompt, and no PDF is written.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"No records found."});
    EXPECT_EQ(PdfFile(), "");
}

TEST_F(Printing, AFullPageGoesOnWithTheHeaderOnTheNext) {
    // 120 identical records, more than one page holds.
    WriteRecords(std::vector<std::string>(120, Activity(99, 7, 1, 2, 5, 5)));
    PrintStudentRecords(-1);
    auto pages = PdfPages(PdfFile());
    ASSERT_GE(pages.size(), 2u);
    int records = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        auto lines = NonEmpty(pages[p]);
        ASSERT_GE(lines.size(), 6u) << "page " << p + 1;
        EXPECT_EQ(lines[0], "Geometry - Corvane Series Page " + std::to_string(p + 1));
        EXPECT_EQ(lines[1], "STUDENT RECORDS: All Students Test Passing Grade: 60%");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[2 + size_t(i)], kHeadings[i]);
        // Each page has 5 non-empty header lines, and the rest are records. The sum checks that
        // none is lost or repeated across page breaks.
        records += int(lines.size()) - 5;
    }
    EXPECT_EQ(records, 120);
    const int onFirst = int(NonEmpty(pages[0]).size()) - 5;
    std::printf("[ figures  ] %d record lines fill the first landscape page, %zu pages for 120\n",
                onFirst, pages.size());
    // Bounds instead of an exact count still catch a page that never breaks or breaks far too
    // early.
    EXPECT_GT(onFirst, 30);
    EXPECT_LT(onFirst, 60);
}

TEST_F(Printing, APrinterThatDoesNotRespondIsReportedAndOkRepeatsTheStep) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5), Activity(99, 3, 1, 3, 4, 2)});
    PrintStudentRecords(-1);
    // A fault-free run gives the pages that every faulty run below must reproduce exactly.
    const auto clean = PdfPages(PdfFile());
    std::filesystem::remove_all(folder / "Documents");
    geotest::dialogs().Clear();

    struct Row {
        int error;
        const char* prompt;
    } rows[] = {{plat::kPrinterNotResponding, "Turn printer on, then click OK to continue."},
                {plat::kPrinterOutOfPaper,
                 "Printer is out of paper.\rInsert paper, then click OK to continue"}};
    for (const Row& r : rows) {
        for (int skip : {0, 4, 9}) {  // the first line, a heading, the end of the document
            SCOPED_TRACE(testing::Message() << r.error << " after " << skip);
            geotest::dialogs().Clear();
            plat::InjectPrinterFault(r.error, 2, skip);  // fails twice, then works
            PrintStudentRecords(-1);
            const auto prompts = Prompts();
            // Four prompts: the printer prompt, the two fault prompts and the notice naming the
            // file.
            ASSERT_EQ(prompts.size(), 4u);
            EXPECT_EQ(prompts[1], r.prompt);
            EXPECT_EQ(prompts[2], r.prompt);
            // The fault prompt offers OK and Cancel; the low three style bits hold the button set.
            EXPECT_EQ(geotest::dialogs().shown[1].style & 7, plat::kOkCancel);
            // OK repeats only the failed step, so nothing is dropped or drawn twice.
            EXPECT_EQ(PdfPages(PdfFile()), clean);
            std::filesystem::remove_all(folder / "Documents");
        }
    }
}

// A printout whose end failed is never taken as printed: OK draws it again
// whole, every page as it was; Cancel gives it up.
TEST_F(Printing, APrintoutThatCannotBeFinishedIsReportedAndOkPrintsItAgainWhole) {
    WriteRecords(std::vector<std::string>(120, Activity(99, 7, 1, 2, 5, 5)));
    PrintStudentRecords(-1);
    const auto clean = PdfPages(PdfFile());
    ASSERT_GE(clean.size(), 2u);
    std::filesystem::remove_all(folder / "Documents");

    const std::string turnOn = "Turn printer on, then click OK to continue.";
    struct Row {
        const char* what;
        int failures;
        std::vector<int> answers;
        bool printed;
    } rows[] = {
        {"fails twice, OK each time", 2, {plat::kOk, plat::kOk, plat::kOk, plat::kOk}, true},
        {"fails, then Cancel", 1, {plat::kOk, plat::kCancel}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        geotest::dialogs().Clear();
        // The answers are used in order: the printer prompt first, then one answer per failure,
        // and in the first row one more for the final notice.
        geotest::dialogs().answers = r.answers;
        plat::InjectPrinterFinishFault(r.failures);
        PrintStudentRecords(-1);
        const auto prompts = Prompts();
        // One prompt per failure, plus the printer prompt, plus the notice only when the printout
        // completes.
        ASSERT_EQ(prompts.size(), size_t(r.failures) + (r.printed ? 2 : 1));
        for (int i = 1; i <= r.failures; ++i) EXPECT_EQ(prompts[size_t(i)], turnOn);
        // Neither the retried nor the cancelled printout may leave the printer mid-job.
        EXPECT_FALSE(plat::ThePrinter().Printing());
        if (r.printed) {
            EXPECT_EQ(PdfPages(PdfFile()), clean);
        } else {
            EXPECT_EQ(PdfFile(), "");
        }
        std::filesystem::remove_all(folder / "Documents");
    }
}

// A Documents folder that cannot be written is named, not taken for a
// printer that is off; the user's file in its place is left as it was.
TEST_F(Printing, AFolderThatCannotBeWrittenIsNamedAndOkTriesAgain) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5), Activity(99, 3, 1, 3, 4, 2)});
    PrintStudentRecords(-1);
    const auto clean = PdfPages(PdfFile());
    std::filesystem::remove_all(folder / "Documents");

    const std::string documents = folder / "Documents";
    const std::string message = "The printout could not be saved in the folder\r\n" + documents +
                                ":\r\nNot a directory.\r\nClick OK to try again.";
    for (int answer : {plat::kOk, plat::kCancel}) {
        SCOPED_TRACE(answer == plat::kOk ? "OK once the folder is mended" : "Cancel");
        geotest::dialogs().Clear();
        // A plain file at the Documents path keeps the PDF from being written there.
        rectest::WriteBytes(documents, "a user's file");
        // Every dialog is recorded, and plain OK boxes get OK. An OK/Cancel box other than the
        // expected message gets Cancel, so a wrong message ends the printout instead of looping.
        // On OK the blocking file is removed first, so the retry can succeed.
        plat::SetDialogResponder([&](const plat::DialogShown& shown, std::string&) {
            geotest::dialogs().shown.push_back(shown);
            if ((shown.style & 7) != plat::kOkCancel) return int(plat::kOk);
            if (shown.prompt != message) return int(plat::kCancel);
            if (answer == plat::kOk) std::filesystem::remove(documents);
            return answer;
        });
        PrintStudentRecords(-1);
        // Puts back the default responders so later dialogs are not answered by this lambda, whose
        // captures end with the loop.
        geotest::InstallDefaultResponders();
        const auto prompts = Prompts();
        ASSERT_GE(prompts.size(), 2u);
        EXPECT_EQ(prompts[1], message);
        EXPECT_EQ(geotest::dialogs().shown[1].style & 7, plat::kOkCancel);
        EXPECT_FALSE(plat::ThePrinter().Printing());
        if (answer == plat::kOk) {
            EXPECT_EQ(prompts.size(), 3u);
            EXPECT_EQ(PdfPages(PdfFile()), clean);
        } else {
            EXPECT_EQ(prompts.size(), 2u);
            EXPECT_EQ(rectest::ReadBytes(documents), "a user's file");
        }
        std::filesystem::remove_all(folder / "Documents");
    }
}

TEST_F(Printing, CancelOrAnotherErrorAbandonsThePrintout) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5), Activity(99, 3, 1, 3, 4, 2)});
    // OK answers the printer prompt, and Cancel answers the out-of-paper prompt.
    geotest::dialogs().answers = {plat::kOk, plat::kCancel};
    plat::InjectPrinterFault(plat::kPrinterOutOfPaper, 1, 6);
    PrintStudentRecords(-1);
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(PdfFile(), "");
    EXPECT_FALSE(plat::ThePrinter().Printing());

    geotest::dialogs().Clear();
    // An error code other than the two printer faults is shown by its number and abandons the
    // printout without a file.
    plat::InjectPrinterFault(52, 1, 3);
    PrintStudentRecords(-1);
    EXPECT_EQ(Prompts().back(), "Error = 52");
    EXPECT_EQ(PdfFile(), "");
}

}  // namespace
