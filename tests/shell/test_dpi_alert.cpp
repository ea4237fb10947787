// The screen-DPI instructions: the version chosen by the system's version,
// the texts and pictures per version, and the printout read back from its PDF
// (words with their places on the page).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "shell/frm_dpi_alert.h"
#include "shell/screen_checks.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

using geotest::Control;

// A printed line as the PDF holds it: its words joined by one blank, and
// where its first word starts (points from the page's top-left corner).
struct PdfLine {
    // The words of one line, joined by single blanks.
    std::string text;
    // xMin and yMin of the line's first word, taken from pdftotext's bounding boxes.
    double x = 0, y = 0;
};

// The lines of every page of the PDF, top to bottom.
std::vector<std::vector<PdfLine>> PdfLines(const std::string& pdf) {
    // pdftotext -bbox writes an HTML page with one element per word and its box; its error output
    // is discarded, and if popen fails the text stays empty, so no pages come back.
    FILE* p = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r");
    std::string html;
    if (p) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) html.append(buf, n);
        pclose(p);
    }
    std::vector<std::vector<PdfLine>> pages;
    // One pattern matches either the start of a page or a word with its xMin, yMin and text; xMax
    // and yMax are matched but not kept.
    const std::regex token(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), token), end; it != end; ++it) {
        const std::smatch& m = *it;
        // Each page start opens a new, empty list of lines.
        if (m.str(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        const double x = std::stod(m.str(1)), y = std::stod(m.str(2));
        // Only the &quot; and &apos; entities are turned back into their characters.
        std::string word = std::regex_replace(m.str(3), std::regex("&quot;"), "\"");
        word = std::regex_replace(word, std::regex("&apos;"), "'");
        // A word that comes before any page start still gets a page to go on.
        if (pages.empty()) pages.emplace_back();
        auto& lines = pages.back();
        // A word whose yMin is within 2 points of the yMin of the line's first word joins that
        // line; for example, 100.0 and 101.5 join, while 100.0 and 103.0 start two lines.
        if (lines.empty() || std::abs(lines.back().y - y) > 2)
            lines.push_back({word, x, y});
        else
            lines.back().text += " " + word;
    }
    return pages;
}

// Collapses runs of blanks to one and drops a leading blank, as the PDF's line joining does: "  a
// b" becomes "a b".
std::string Squeezed(const std::string& s) {
    std::string out = std::regex_replace(s, std::regex(" +"), " ");
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

// A folder that does not exist gives an empty list; only the folder's own .pdf files are listed,
// not those in folders below it.
std::vector<std::string> PdfsIn(const std::string& folder) {
    std::vector<std::string> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".pdf") files.push_back(e.path().string());
    return files;
}

class DpiAlertTest : public ShellTest {
  protected:
    // Opens the window for that system version; `act` acts on it.
    void Open(plat::SystemVersion version, std::function<void(frmDPIAlert&)> act) {
        // GetWindowsVersion reads the injected version and sets gWindowsVersion, which the window
        // then uses to choose its option.
        plat::InjectSystemVersion(version);
        GetWindowsVersion();
        // The modal handler runs the test's act and then presses Close if the window is still
        // shown, so ShowDpiAlert returns.
        geotest::OnModal("frmDPIAlert", [act](plat::Form& f) {
            act(static_cast<frmDPIAlert&>(f));
            if (f.isVisible()) geotest::Press(f, "cmdClose");
        });
        shell::ShowDpiAlert();
    }
    std::string documents() { return root / "Documents"; }
};

struct VersionCase {
    plat::SystemVersion version;
    const char* name;
    // 0 means that no option is chosen.
    int option;  // 0: none chosen
};

class DpiVersions : public DpiAlertTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DpiVersions, TheRunningVersionIsChosenWithItsTextAndPicture) {
    const VersionCase& c = GetParam();
    int selected = -1;
    std::string text;
    int pictureWidth = 0;
    std::string caption;
    Open(c.version, [&](frmDPIAlert& f) {
        Shot(f, std::string("dpi_") + c.name);
        caption = f.Caption();
        selected = f.SelectedVersion();
        text = f.lblTop->Caption();
        pictureWidth = f.picInstructions->width();
    });
    EXPECT_EQ(gWindowsVersion, c.name);
    EXPECT_EQ(caption, "Screen Display Warning");
    EXPECT_EQ(selected, c.option);
    EXPECT_EQ(text.substr(0, 85),
              "It appears that your screen's DPI setting may cause the overlapping of characters "
              "in ");
    // With no version chosen there are no steps: the text asks for a choice, and the picture box
    // is at most 1 pixel wide.
    if (c.option == 0) {
        // No steps to show: the text says what to choose instead.
        EXPECT_NE(text.find("1024 x 768.\r\n\r\nPlease choose your version of Windows in the box "
                            "to the left."),
                  std::string::npos);
        EXPECT_EQ(text.find("are shown for"), std::string::npos);
        EXPECT_LE(pictureWidth, 1);
    } else {
        EXPECT_NE(text.find(std::string("are shown for ") + (c.option == 1   ? "Windows XP."
                                                             : c.option == 2 ? "Windows Vista."
                                                                             : "Windows 7.")),
                  std::string::npos);
        EXPECT_NE(text.find("1024 x 768.\r\n\r\nPlease follow"), std::string::npos);
        EXPECT_NE(text.find("Click the button \"Print These Instructions\" to obtain"),
                  std::string::npos);
        EXPECT_EQ(pictureWidth, 600);
    }
}

// 5.1, 6.0 and 6.1 map to XP, VISTA and 7; any other version, whether older or newer, maps to NOTA
// with no option chosen.
INSTANTIATE_TEST_SUITE_P(Versions, DpiVersions,
                         ::testing::Values(VersionCase{{5, 1}, "XP", 1},
                                           VersionCase{{6, 0}, "VISTA", 2},
                                           VersionCase{{6, 1}, "7", 3},
                                           VersionCase{{10, 0}, "NOTA", 0},
                                           VersionCase{{5, 2}, "NOTA", 0}),
                         [](const auto& testParam) {
                             // Test names join the name and the version numbers, for example XP51
                             // and NOTA100.
                             return std::string(testParam.param.name) +
                                    std::to_string(testParam.param.version.major) +
                                    std::to_string(testParam.param.version.minor);
                         });

TEST_F(DpiAlertTest, ChoosingAnotherVersionReplacesTextAndPicture) {
    std::string xpText, vistaText;
    plat::Color xpPixel = 0, vistaPixel = 0;
    Open({5, 1}, [&](frmDPIAlert& f) {
        xpText = f.lblTop->Caption();
        // A pixel of the title bar's text differs between the pictures.
        const plat::Canvas& pic = f.picInstructions->C();
        // Adds up the colour values across row 12, so a change anywhere in that row will most
        // likely change the sum.
        auto rowSum = [&pic] {
            plat::Color sum = 0;
            for (int x = 0; x < pic.Width(); ++x) sum += pic.Pixel(x, 12);
            return sum;
        };
        xpPixel = rowSum();
        // Clicking option 2 must replace both the text and the picture while the window stays
        // open.
        f.optWinVersion[2]->click();
        vistaText = f.lblTop->Caption();
        vistaPixel = rowSum();
        EXPECT_EQ(f.SelectedVersion(), 2);
    });
    EXPECT_NE(xpText, vistaText);
    EXPECT_NE(vistaText.find("shown for Windows Vista."), std::string::npos);
    EXPECT_NE(xpPixel, vistaPixel);
}

struct PrintCase {
    int option;
    // The number of lines DpiPrintLines gives, empty ones included.
    size_t lines;
};

class DpiPrintout : public DpiAlertTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(DpiPrintout, PrintsTheStepsOfTheChosenVersionHalfAnInchFromTheLeft) {
    const PrintCase& c = GetParam();
    const std::vector<std::string> expected = shell::DpiPrintLines(c.option);
    ASSERT_EQ(expected.size(), c.lines);
    // Version 10.0 chooses no option, so the option clicked here is the one that gets printed.
    Open({10, 0}, [&](frmDPIAlert& f) {
        f.optWinVersion[size_t(c.option)]->click();
        geotest::Press(f, "cmdPrint");
    });
    ASSERT_GE(geotest::dialogs().shown.size(), 1u);
    // The first dialog asks to turn the printer on before anything is printed.
    EXPECT_EQ(geotest::dialogs().shown[0].prompt, "Turn printer on, then click OK");
    EXPECT_EQ(geotest::dialogs().shown[0].title, "Change DPI Setting");
    EXPECT_EQ(geotest::dialogs().shown[0].style, plat::kOkOnly);

    // The printer writes its PDF into the Documents folder that the fixture set, so exactly one
    // file there means exactly one printout.
    const std::vector<std::string> pdfs = PdfsIn(documents());
    ASSERT_EQ(pdfs.size(), 1u);
    const auto pages = PdfLines(pdfs[0]);
    ASSERT_EQ(pages.size(), 1u) << "one page, no empty one after it";
    const std::vector<PdfLine>& got = pages[0];

    // The printed lines in order, empty ones leaving their line's room.
    std::vector<size_t> printed;
    // Empty lines leave no words in the PDF, but they still take up a line's room, so the indices
    // of the printed lines are kept for the spacing check.
    for (size_t i = 0; i < expected.size(); ++i)
        if (!expected[i].empty()) printed.push_back(i);
    ASSERT_EQ(got.size(), printed.size());
    const double step = got[2].y - got[1].y;  // two 12-point lines in a row
    for (size_t k = 0; k < printed.size(); ++k) {
        const std::string& want = expected[printed[k]];
        EXPECT_EQ(got[k].text, Squeezed(want));
        // 0.5 inch from the left, plus the line's own leading blanks in a
        // 12-point Courier (7.2 points each).
        const size_t blanks = want.find_first_not_of(' ');
        // The title starts at 36 points with no indent; each later line moves 7.2 points right for
        // each of its leading blanks, so 3 blanks give 57.6 points.
        const double x = 36 + (k == 0 ? 0 : 7.2 * double(blanks));
        EXPECT_NEAR(got[k].x, x, 1.0) << want;
        if (k >= 1) {
            EXPECT_NEAR(got[k].y - got[1].y, step * double(printed[k] - printed[1]), 1.5);
        }
    }
    // 72 points make one inch.
    EXPECT_NEAR(got[0].y, 72, 3) << "the title one inch from the top";
    // 12 points times 1.13 gives a step of about 13.6 points.
    EXPECT_NEAR(step, 12 * 1.13, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Versions, DpiPrintout,
                         ::testing::Values(PrintCase{1, 14}, PrintCase{2, 14}, PrintCase{3, 13}));

TEST_F(DpiAlertTest, WithoutAChosenVersionPrintAsksForOneAndPrintsNothing) {
    // Version 0.0 chooses no option, so Print has nothing to print.
    Open({0, 0}, [](frmDPIAlert& f) { geotest::Press(f, "cmdPrint"); });
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    EXPECT_NE(geotest::dialogs().shown[0].prompt.find("choose your version of Windows"),
              std::string::npos);
    EXPECT_TRUE(PdfsIn(documents()).empty());
}

TEST_F(DpiAlertTest, APrinterThatDoesNotRespondIsReportedAndTheLineRepeated) {
    // The third line fails once; OK tries it again.
    plat::InjectPrinterFault(plat::kPrinterNotResponding, 1, 2);
    // The first OK answers the turn-the-printer-on prompt, and the second answers the fault
    // message, which tries the line again.
    geotest::AnswerNext({plat::kOk, plat::kOk});
    Open({5, 1}, [](frmDPIAlert& f) { geotest::Press(f, "cmdPrint"); });
    const auto prompts = geotest::Prompts();
    ASSERT_GE(prompts.size(), 2u);
    EXPECT_EQ(prompts[1], "Turn printer on, then click OK to continue.");
    const auto pdfs = PdfsIn(documents());
    ASSERT_EQ(pdfs.size(), 1u);
    // The retried line appears only once, so a failed line leaves nothing behind.
    EXPECT_EQ(PdfLines(pdfs[0])[0].size(), 11u) << "every printed line is there once";

    // Cancel gives the printout up: no file stays.
    std::filesystem::remove(pdfs[0]);
    geotest::dialogs().Clear();
    plat::InjectPrinterFault(plat::kPrinterOutOfPaper, 1, 4);
    // Cancel at the fault message ends the printout, and its partial PDF is not kept.
    geotest::AnswerNext({plat::kOk, plat::kCancel});
    Open({5, 1}, [](frmDPIAlert& f) { geotest::Press(f, "cmdPrint"); });
    ASSERT_EQ(geotest::Prompts().size(), 2u);
    EXPECT_EQ(geotest::Prompts()[1],
              "Printer is out of paper.\rInsert paper, then click OK to continue");
    EXPECT_TRUE(PdfsIn(documents()).empty());
}

// The records' printer messages, under this window's title: a Documents
// folder that cannot be written is named, and a printout whose end failed is
// printed whole again at OK.
TEST_F(DpiAlertTest, AFolderThatCannotBeWrittenOrAnEndThatFailedIsReportedAndOkPrintsAll) {
    const std::string folderMessage = "The printout could not be saved in the folder\r\n" +
                                      documents() +
                                      ":\r\nNot a directory.\r\nClick OK to try again.";
    struct Case {
        const char* what;
        std::function<void()> fault;
        std::string prompt;
        std::function<void()> mend;  // before OK
    } cases[] = {
        {"Documents is a file", [this] { std::ofstream(documents()) << "a user's file"; },
         folderMessage, [this] { std::filesystem::remove(documents()); }},
        {"the end failed", [] { plat::InjectPrinterFinishFault(1); },
         "Turn printer on, then click OK to continue.", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geotest::dialogs().Clear();
        c.fault();
        // Every dialog is recorded; OK-only dialogs get OK, an OK/Cancel dialog with an unexpected
        // prompt gets Cancel so that the printing stops, and the expected one first mends the
        // fault and then gets OK.
        plat::SetDialogResponder([&](const plat::DialogShown& shown, std::string&) {
            geotest::dialogs().shown.push_back(shown);
            if (shown.style != plat::kOkCancel) return int(plat::kOk);
            if (shown.prompt != c.prompt) return int(plat::kCancel);
            c.mend();
            return int(plat::kOk);
        });
        Open({5, 1}, [](frmDPIAlert& f) { geotest::Press(f, "cmdPrint"); });
        // The default responders are put back, so the next case and the next test do not use this
        // one.
        geotest::InstallDefaultResponders();
        const auto& shown = geotest::dialogs().shown;
        // The second of the three dialogs is the fault's message, in an OK/Cancel box under the
        // printout title.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1].prompt, c.prompt);
        EXPECT_EQ(shown[1].title, shell::kPrintTitle);
        EXPECT_EQ(shown[1].style, plat::kOkCancel);
        const auto pdfs = PdfsIn(documents());
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(PdfLines(pdfs[0])[0].size(), 11u) << "every printed line is there once";
        // Documents is removed as a whole, so the next case starts with no PDF and no file in its
        // place.
        std::filesystem::remove_all(documents());
    }
}

}  // namespace
}  // namespace shelltest
