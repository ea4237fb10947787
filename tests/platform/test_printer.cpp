#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "tests/support/test_support.h"

namespace {

// Without a printer the message names the PDF file; the box wraps its text,
// and no line may end inside the file's name, whatever blanks and hyphens
// the name holds.
TEST(PrinterPdf, MessageKeepsTheFileNameOnOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    plat::SetPrinterPdfFolder(dir.path().toStdString());
    geotest::dialogs().Clear();
    plat::Printer& printer = plat::ThePrinter();
    printer.SetDocumentName("Student Records - Anderson, Mary-Ann");
    ASSERT_EQ(printer.PrintLine("Anderson, Mary-Ann"), 0);
    ASSERT_EQ(printer.EndDoc(), 0);
    plat::SetPrinterPdfFolder("");

    const std::string prompt = geotest::dialogs().LastPrompt();
    const std::size_t lineStart = prompt.rfind('\n');
    ASSERT_NE(lineStart, std::string::npos) << prompt;
    std::string named = prompt.substr(lineStart + 1);
    std::replace(named.begin(), named.end(), '\xA0', ' ');
    EXPECT_EQ(
        named,
        QDir::toNativeSeparators(QString::fromStdString(printer.LastPdfFile())).toStdString());

    const QString shown =
        QString::fromStdString(plat::MessageBoxText(prompt.substr(lineStart + 1)));
    const QString fileName = shown.mid(shown.lastIndexOf('/') + 1);
    ASSERT_TRUE(fileName.startsWith("Student")) << fileName.toStdString();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, fileName);
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        // A hyphen of the name itself may end a line, as in any text.
        if (at == fileName.size() || (fileName[at - 1] == '-' && fileName[at].isLetter())) continue;
        ADD_FAILURE() << "a line may end after \"" << fileName.left(at).toStdString() << "\"";
    }
}

// Every word of a PDF with its place, and every page with its size, as
// pdftotext reads them.
std::string PdfWordsAndPlaces(const std::string& pdf) {
    std::string html;
    if (FILE* p = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) html.append(buf, n);
        pclose(p);
    }
    const size_t body = html.find("<page");  // the head holds the time made
    return body == std::string::npos ? "" : html.substr(body);
}

std::vector<std::string> PdfsIn(const QString& folder) {
    std::vector<std::string> files;
    for (const QString& name : QDir(folder).entryList({"*.pdf"}, QDir::Files))
        files.push_back(QDir(folder).filePath(name).toStdString());
    return files;
}

class PrinterToPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        plat::SetPrinterPdfFolder(dir.path().toStdString());
        geotest::dialogs().Clear();
    }
    void TearDown() override {
        plat::ThePrinter().KillDoc();
        plat::ThePrinter().SetOrientation(plat::Orientation::Portrait);
        plat::InjectPrinterFault(0, 0);
        plat::SetPrinterPdfFolder("");
    }

    // Two pages, the second turned and in another font: what a document
    // drawn again must keep.
    static void DrawDocument() {
        plat::Printer& p = plat::ThePrinter();
        p.SetDocumentName("Two pages");
        p.SetOrientation(plat::Orientation::Portrait);
        p.SetScale(0, 0, 8.5, 11);
        p.SetFontName("Courier New");
        p.SetFontSize(12);
        p.SetFontBold(false);
        p.SetCurrentY(1);
        for (const char* line : {"First page, first line", "and its second"}) {
            p.SetCurrentX(0.5);
            ASSERT_EQ(p.PrintLine(line), 0);
        }
        p.SetOrientation(plat::Orientation::Landscape);
        ASSERT_EQ(p.NewPage(), 0);
        p.SetScale(0, 0, 11, 8.5);
        p.SetFontName("Arial");
        p.SetFontSize(16);
        p.SetFontBold(true);
        p.SetCurrentX(3);
        p.SetCurrentY(2);
        ASSERT_EQ(p.PrintLine("Second page, turned"), 0);
    }

    QTemporaryDir dir;
};

// A document whose file cannot be finished is not lost: the next EndDoc
// draws it again whole, and only Cancel (KillDoc) gives it up.
TEST_F(PrinterToPdf, ADocumentThatCannotBeFinishedIsDrawnAgainWhole) {
    plat::Printer& p = plat::ThePrinter();
    DrawDocument();
    ASSERT_EQ(p.EndDoc(), 0);
    const std::vector<std::string> made = PdfsIn(dir.path());
    ASSERT_EQ(made.size(), 1u);
    const std::string clean = PdfWordsAndPlaces(made[0]);
    ASSERT_NE(clean.find(">turned<"), std::string::npos) << clean;
    std::filesystem::remove(made[0]);

    struct Case {
        const char* what;
        int failures;
        bool cancel;  // after the failures
    } cases[] = {
        {"fails once", 1, false},
        {"fails twice", 2, false},
        {"fails, then cancelled", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawDocument();
        plat::InjectPrinterFinishFault(c.failures);
        for (int i = 0; i < c.failures; ++i) {
            EXPECT_EQ(p.EndDoc(), plat::kPrinterNotResponding);
            EXPECT_TRUE(p.Printing());
            EXPECT_EQ(PdfsIn(dir.path()), std::vector<std::string>{}) << "no half-made file";
        }
        geotest::dialogs().Clear();
        if (c.cancel) {
            p.KillDoc();
            EXPECT_EQ(p.EndDoc(), 0);
            EXPECT_EQ(PdfsIn(dir.path()), std::vector<std::string>{});
            EXPECT_TRUE(geotest::dialogs().shown.empty()) << "nothing is named as saved";
            continue;
        }
        ASSERT_EQ(p.EndDoc(), 0);
        EXPECT_FALSE(p.Printing());
        const std::vector<std::string> pdfs = PdfsIn(dir.path());
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(pdfs[0], p.LastPdfFile());
        EXPECT_EQ(PdfWordsAndPlaces(pdfs[0]), clean);
        std::filesystem::remove(pdfs[0]);
    }
}

// A PDF folder that cannot be made or written is named with the system's
// reason; once it can, the same step prints.
TEST_F(PrinterToPdf, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    const std::string file = (dir.path() + "/a file").toStdString();
    struct Case {
        const char* what;
        std::string folder;
        const char* reason;
    } cases[] = {
        {"the folder is a file", file, "Not a directory"},
        {"the folder is under a file", file + "/Documents", "Not a directory"},
    };
    plat::Printer& p = plat::ThePrinter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file) << "a user's file";
        plat::SetPrinterPdfFolder(c.folder);
        ASSERT_EQ(p.PrintLine("A line"), plat::kPrinterFolderNotWritable);
        EXPECT_FALSE(p.Printing());
        std::string named = p.LastFault();
        std::replace(named.begin(), named.end(), '\xA0', ' ');  // blanks that never end a line
        EXPECT_EQ(named, "The printout could not be saved in the folder\r\n" + c.folder + ":\r\n" +
                             c.reason + ".");
        std::ifstream kept(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a user's file");

        std::filesystem::remove(file);
        ASSERT_EQ(p.PrintLine("A line"), 0);
        ASSERT_EQ(p.EndDoc(), 0);
        EXPECT_EQ(PdfsIn(QString::fromStdString(c.folder)).size(), 1u);
        std::filesystem::remove_all(file);
    }
}

}  // namespace
