// Printing the records to a real printer queue: a CUPS server of the test's
// own is the program's only CUPS server, its one queue the default printer,
// and the PDF that queue writes is read back.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "records/frm_records.h"
#include "tests/records/login_fixture.h"
#include "tests/records/pdf_text.h"
#include "tests/records/queue/cups_server.h"

namespace rectest {
namespace {

using Pages = std::vector<std::vector<std::string>>;

const char kTurnOn[] = "Turn printer on, then click OK";
const char kTurnOnToContinue[] = "Turn printer on, then click OK to continue.";

struct Student {
    const char* name;
    int number;
    int records;
};
// Bob alone fills more than a page.
const Student kStudents[] = {{"Ann", 2, 3}, {"Bob", 1, 70}, {"Cy", 3, 2}};

// The i-th record of a student: dates rise with i, so that the printout
// lists a student's records in this order.
std::string RecordOf(const Student& s, int i) {
    const std::string date =
        rec::ZeroPadded(1 + i / 28, 2) + rec::ZeroPadded(1 + i % 28, 2) + "26";  // mmddyy
    return Activity(99, s.number, 1, 1 + i % 3, 5, i % 6, 1 + i, date);
}

class PrintingToAQueue : public LoginWindowsTest {
  protected:
    static void SetUpTestSuite() {
        try {
            server = std::make_unique<CupsServer>();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        const std::string dir = server->Folder();
        // The program reaches the queue as every CUPS client does, through
        // the server's socket and default; none of the machine's client
        // settings (a user's default printer, client.conf) may redirect it.
        setenv("CUPS_SERVER", server->Socket().c_str(), 1);
        setenv("CUPS_SERVERROOT", dir.c_str(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        // A PDF saved for want of a printer lands in this home's Documents,
        // and the copy handed to the queue is made in this temporary folder.
        for (const char* sub : {"/home", "/printtmp"}) mkdir((dir + sub).c_str(), 0700);
        setenv("HOME", (dir + "/home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        setenv("TMPDIR", (dir + "/printtmp").c_str(), 1);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        LoginWindowsTest::SetUp();
        ASSERT_TRUE(server) << startError;
        plat::SetPrinterPdfFolder({});  // the program's own choice of printer
        server->ResetQueue();
        before = server->WaitForJobs();

        std::vector<std::pair<std::string, int>> roster;
        std::vector<std::string> records;
        for (const Student& s : kStudents) {
            roster.emplace_back(s.name, s.number);
            for (int i = 0; i < s.records; ++i) records.push_back(RecordOf(s, i));
        }
        WriteRoster(roster);
        // Stored newest and last student first: the printout sorts them.
        WriteRecords(std::vector<std::string>(records.rbegin(), records.rend()));

        plat::SetDialogResponder([this](const plat::DialogShown& shown, std::string&) {
            geotest::dialogs().shown.push_back(shown);
            if (shown.prompt != kTurnOnToContinue) return int(plat::kOk);
            if (atPrinterMessage.empty()) return int(plat::kCancel);
            auto act = atPrinterMessage.front();
            atPrinterMessage.erase(atPrinterMessage.begin());
            act();
            return int(plat::kOk);
        });
    }
    void TearDown() override {
        geotest::InstallDefaultResponders();
        LoginWindowsTest::TearDown();
    }

    void Open(std::function<void(plat::Form&)> act) {
        geotest::OnModal("frmRecords", [act](plat::Form& f) {
            act(f);
            geotest::PressKey(f, Qt::Key_Escape);
        });
        rec::ShowRecordsWindow();
    }

    // The same printout through the path of a machine without a printer.
    Pages PrintedToPdf(int student) {
        const std::string pdfs = folder / "reference";
        plat::SetPrinterPdfFolder(pdfs);
        PrintStudentRecords(student);
        plat::SetPrinterPdfFolder({});
        geotest::dialogs().Clear();
        Pages pages;
        for (const auto& e : std::filesystem::directory_iterator(pdfs)) pages = PdfPages(e.path());
        std::filesystem::remove_all(pdfs);
        return pages;
    }

    static std::vector<std::string> PdfsIn(const std::string& dir) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            if (e.path().extension() == ".pdf") names.push_back(e.path().string());
        return names;
    }

    static inline std::unique_ptr<CupsServer> server;
    static inline std::string startError;
    CupsServer::Jobs before;
    // What the teacher does at each "Turn printer on" message before OK;
    // a message beyond the list is answered Cancel.
    std::vector<std::function<void()>> atPrinterMessage;
};

TEST_F(PrintingToAQueue, TheRecordsWindowPrintsEveryRecordThroughTheDefaultQueue) {
    struct Case {
        const char* what;
        std::function<void(plat::Form&)> press;
        int student;  // as PrintStudentRecords takes it
        const char* title;
    } cases[] = {
        {"all students", [](plat::Form& f) { geotest::Press(f, "cmdAll(2)"); }, -1, "All Students"},
        {"the selected student",
         [](plat::Form& f) {
             geotest::ClickLineText(f, "lstStudents", "Bob");
             geotest::Press(f, "cmdSelected(2)");
         },
         1, "Bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->ResetQueue();
        before = server->WaitForJobs();
        geotest::dialogs().Clear();
        Open(c.press);
        const CupsServer::Jobs after = server->WaitForJobs();
        EXPECT_EQ(after.completed, before.completed + 1);
        EXPECT_EQ(after.other, before.other);
        // Sent to the printer: no PDF saved, no message naming one, no copy
        // of the printout left behind.
        EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{kTurnOn});
        EXPECT_EQ(PdfsIn(server->Folder() + "/home"), std::vector<std::string>{});
        EXPECT_EQ(PdfsIn(server->Folder() + "/printtmp"), std::vector<std::string>{});

        const Pages pages = PdfPages(server->OutputFile());
        ASSERT_GE(pages.size(), 2u) << server->LogTail();
        std::vector<std::string> body;
        for (size_t p = 0; p < pages.size(); ++p) {
            std::vector<std::string> lines = pages[p];
            while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
            while (!lines.empty() && lines.back().empty()) lines.pop_back();
            ASSERT_GE(lines.size(), 7u) << "page " << p + 1;
            EXPECT_EQ(lines[0], "Geometry - Corvane Series Page " + std::to_string(p + 1));
            EXPECT_EQ(lines[1],
                      "STUDENT RECORDS: " + std::string(c.title) + " Test Passing Grade: 60%");
            EXPECT_EQ(lines[2], "");
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[3 + i], kHeadings[i]);
            body.insert(body.end(), lines.begin() + 6, lines.end());
        }
        std::vector<std::string> expected;
        for (const Student& s : kStudents) {
            if (c.student != -1 && s.number != c.student) continue;
            if (!expected.empty()) expected.push_back("");  // between two students
            for (int i = 0; i < s.records; ++i)
                expected.push_back(Squeeze(
                    FormatPrintLine(rec::BuildWorkLine(RecordOf(s, i), PadRight(s.name, 21)))));
        }
        EXPECT_EQ(body, expected);
        // Page for page what the PDF of a machine without a printer holds.
        EXPECT_EQ(pages, PrintedToPdf(c.student));
    }
}

TEST_F(PrintingToAQueue, AStoppedOrRefusingQueueIsAPrinterThatDoesNotRespond) {
    const Pages clean = PrintedToPdf(1);
    ASSERT_FALSE(clean.empty());
    auto admin = [](const char* command) {
        return [command] { server->Admin(command, {CupsServer::kQueue}); };
    };
    auto nothing = [] {};
    struct Case {
        const char* what;
        const char* before;  // the queue's command before printing, or none
        bool midway;         // the queue changes once the printout has begun
        std::vector<std::function<void()>> atMessages;
        size_t messages;  // "Turn printer on ... to continue."
        bool sent;
    } cases[] = {
        {"stopped; OK twice, switched on before the second",
         "cupsdisable",
         false,
         {nothing, admin("cupsenable")},
         2,
         true},
        {"refusing jobs", "cupsreject", false, {admin("cupsaccept")}, 1, true},
        {"stopped while the pages are drawn",
         nullptr,
         true,
         {admin("cupsdisable"), admin("cupsenable")},
         2,
         true},
        {"refusing jobs while the pages are drawn",
         nullptr,
         true,
         {admin("cupsreject"), admin("cupsaccept")},
         2,
         true},
        {"stopped, and Cancel", "cupsdisable", false, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->ResetQueue();
        before = server->WaitForJobs();
        geotest::dialogs().Clear();
        if (c.before) server->Admin(c.before, {CupsServer::kQueue});
        // The heading's "not responding" lets the test change the queue
        // while the printout is under way; its message is the first.
        if (c.midway) plat::InjectPrinterFault(plat::kPrinterNotResponding, 1, 3);
        atPrinterMessage = c.atMessages;

        PrintStudentRecords(1);
        const CupsServer::Jobs after = server->WaitForJobs();

        std::vector<std::string> expected = {kTurnOn};
        expected.resize(1 + c.messages, kTurnOnToContinue);
        EXPECT_EQ(geotest::Prompts(), expected);
        EXPECT_TRUE(atPrinterMessage.empty());
        EXPECT_FALSE(plat::ThePrinter().Printing());
        EXPECT_EQ(PdfsIn(server->Folder() + "/printtmp"), std::vector<std::string>{});
        EXPECT_EQ(after.other, before.other);
        if (c.sent) {
            EXPECT_EQ(after.completed, before.completed + 1);
            EXPECT_EQ(PdfPages(server->OutputFile()), clean) << "nothing lost";
        } else {
            EXPECT_EQ(after.completed, before.completed);
            EXPECT_FALSE(std::filesystem::exists(server->OutputFile()));
        }
    }
}

TEST_F(PrintingToAQueue, WithoutAQueueThePrintoutIsSavedAsAPdf) {
    const Pages clean = PrintedToPdf(1);
    server->Admin("lpadmin", {"-x", CupsServer::kQueue});
    PrintStudentRecords(1);
    const std::vector<std::string> saved = PdfsIn(server->Folder() + "/home/Documents");
    ASSERT_EQ(saved.size(), 1u);
    const auto prompts = geotest::Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], kTurnOn);
    std::string named = prompts[1];
    std::replace(named.begin(), named.end(), '\xA0', ' ');  // blanks that never end a line
    EXPECT_EQ(named,
              "No printer is set up, so the printout was saved as a PDF file:\r\n" + saved[0]);
    EXPECT_EQ(PdfPages(saved[0]), clean);
    std::filesystem::remove_all(server->Folder() + "/home/Documents");
}

// Without its printing library the program prints as a machine without a
// printer does; nothing reaches the queue.
TEST_F(PrintingToAQueue, WithoutThePrintingLibraryThePrintoutIsSavedAsAPdf) {
    const Pages clean = PrintedToPdf(1);
    struct Case {
        const char* what;
        const char* library;
    } cases[] = {
        {"no such library", "libgeo-no-such-library.so.2"},
        {"a library without the calls", "libm.so.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geotest::dialogs().Clear();
        plat::SetPrintingLibrary(c.library);
        PrintStudentRecords(1);
        plat::SetPrintingLibrary({});
        const CupsServer::Jobs after = server->WaitForJobs();
        EXPECT_EQ(after.completed, before.completed);
        EXPECT_EQ(after.other, before.other);
        const std::vector<std::string> saved = PdfsIn(server->Folder() + "/home/Documents");
        ASSERT_EQ(saved.size(), 1u);
        std::vector<std::string> prompts = geotest::Prompts();
        ASSERT_EQ(prompts.size(), 2u);
        std::replace(prompts[1].begin(), prompts[1].end(), '\xA0', ' ');
        EXPECT_EQ(prompts[1],
                  "No printer is set up, so the printout was saved as a PDF file:\r\n" + saved[0]);
        EXPECT_EQ(PdfPages(saved[0]), clean);
        std::filesystem::remove_all(server->Folder() + "/home/Documents");
    }
}

// The copy for the queue is made in the temporary folder: one that cannot
// be written is named, and OK once it can sends the printout.
TEST_F(PrintingToAQueue, ATemporaryFolderThatCannotBeWrittenIsNamed) {
    const Pages clean = PrintedToPdf(1);
    // The test's data folder is in the temporary folder: once the records
    // are read, the temporary folder named is a file instead.
    const std::string file = server->Folder() + "/not-a-folder";
    const std::string message = "The printout could not be saved in the folder\r\n" + file +
                                ":\r\nNot a directory.\r\nClick OK to try again.";
    const std::string usable = std::getenv("TMPDIR");
    WriteBytes(file, "a user's file");
    for (int answer : {plat::kOk, plat::kCancel}) {
        SCOPED_TRACE(answer == plat::kOk ? "OK once it can be written" : "Cancel");
        server->ResetQueue();
        before = server->WaitForJobs();
        geotest::dialogs().Clear();
        plat::SetDialogResponder([&](const plat::DialogShown& shown, std::string&) {
            geotest::dialogs().shown.push_back(shown);
            if (shown.prompt == kTurnOn) setenv("TMPDIR", file.c_str(), 1);
            if ((shown.style & 7) != plat::kOkCancel) return int(plat::kOk);
            if (shown.prompt != message) return int(plat::kCancel);
            if (answer == plat::kOk) setenv("TMPDIR", usable.c_str(), 1);
            return answer;
        });

        PrintStudentRecords(1);
        setenv("TMPDIR", usable.c_str(), 1);
        const CupsServer::Jobs after = server->WaitForJobs();

        const std::vector<std::string> prompts = geotest::Prompts();
        ASSERT_EQ(prompts.size(), 2u) << testing::PrintToString(prompts);
        EXPECT_EQ(prompts[1], message);
        EXPECT_FALSE(plat::ThePrinter().Printing());
        EXPECT_EQ(after.other, before.other);
        EXPECT_EQ(after.completed, before.completed + (answer == plat::kOk ? 1 : 0));
        if (answer == plat::kOk) {
            EXPECT_EQ(PdfPages(server->OutputFile()), clean);
        }
        EXPECT_EQ(ReadBytes(file), "a user's file");
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rectest
