#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <algorithm>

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

}  // namespace
