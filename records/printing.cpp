#include "records/printing.h"

#include <functional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "records/layouts.h"
#include "records/listing.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"

namespace rec {
namespace {

PrintLayout gLayout;

const char* const kHeadingLines[] = {
    "                                                                             #     #     %   "
    "Practice  Pass     # ",
    "       Name        Date                Lesson                    Activity   Att   Cor   Cor  "
    "  Grade   Test?  Mins",
    "----------------  ------  ------------------------------------  ----------- ---  ----  ----  "
    "--------  -----  ----",
};

// The printout was given up (Cancel, or an error with no way on).
struct Abandoned {};

// Every printer step goes through here: OK at a printer message repeats
// the step so that no line is lost; Cancel gives the printout up.
void Step(const std::function<int()>& step) {
    if (!plat::PrintStep(plat::ThePrinter(), {}, step)) throw Abandoned{};
}

void PrintAt(double x, const std::string& text) {
    plat::Printer& p = plat::ThePrinter();
    Step([&] {
        p.SetCurrentX(x);
        return p.PrintLine(text);
    });
}

// Keeps the position of a step that failed, so that repeating it prints
// the line where it belongs.
void PrintLineAtLeft(const std::string& text) {
    plat::Printer& p = plat::ThePrinter();
    const double y = p.CurrentY();
    Step([&] {
        p.SetCurrentY(y);
        p.SetCurrentX(gLayout.leftMargin);
        return p.PrintLine(text);
    });
}

std::string TrimBlanks(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

void PrintHeadingBlock(const std::string& titleName) {
    PrintLineAtLeft("STUDENT RECORDS: " + TrimBlanks(titleName) + std::string(10, ' ') +
                    "Test Passing Grade: " + PassPercentText() + "%");
    PrintLineAtLeft("");
    for (const char* line : kHeadingLines) PrintLineAtLeft(line);
}

}  // namespace

const PrintLayout& CurrentPrintLayout() {
    return gLayout;
}

void ResetPrinting() {
    gLayout = PrintLayout{};
    plat::ThePrinter().KillDoc();
    plat::ThePrinter().SetOrientation(plat::Orientation::Portrait);
}

}  // namespace rec

std::string FormatPrintLine(const std::string& line) {
    return rec::FormatWorkLine(line, rec::kPrintColumns);
}

void SetupPrinter(double fontSize) {
    plat::Printer& p = plat::ThePrinter();
    p.SetFontName("Courier New");
    p.SetFontSize(fontSize);
    p.SetFontBold(false);
    if (p.GetOrientation() == plat::Orientation::Landscape) {
        rec::gLayout.pageNumberX = 9;
        p.SetScale(0, 0, 11, 8.5);
    } else {
        rec::gLayout.pageNumberX = 6;
        p.SetScale(0, 0, 8.5, 11);
    }
    rec::gLayout.bottomLimit = p.ScaleHeight() - 0.5;
    rec::gLayout.topMargin = 0.5;
    rec::gLayout.leftMargin = 0.5;
    rec::gLayout.pageCount = 0;
}

void PrintPageHeader() {
    plat::Printer& p = plat::ThePrinter();
    ++rec::gLayout.pageCount;
    if (rec::gLayout.pageCount > 1) rec::Step([&] { return p.NewPage(); });
    p.SetCurrentY(rec::gLayout.topMargin);
    rec::PrintAt(rec::gLayout.leftMargin, ProductTitleFromCode(rec::kProductCode));
    const double below = p.CurrentY();
    p.SetCurrentY(rec::gLayout.topMargin);
    // The page number of a page that has not begun yet is that of the page
    // its first line will begin.
    const int page = p.Printing() ? p.Page() : 1;
    rec::PrintAt(rec::gLayout.pageNumberX, "          Page " + std::to_string(page));
    p.SetCurrentY(below);
}

bool PrintStudentRecords(int student, rec::DamagedRecordsNotice* notice,
                         std::string_view studentName) {
    std::vector<std::string> lines;
    rec::Collected found;
    if (rec::CollectWorkLines(student, lines, &found, studentName)) {
        plat::MsgBox("Failed in attempt to read file RECORDS.DAT", plat::kOkOnly);
        return true;
    }
    if (found.check != rec::RosterCheck::Listed) return !rec::SayRosterCheck(found.check);
    // The name the roster held as the records were read: a later read could
    // name someone else given the number since.
    const std::string titleName = student == -1 ? "All Students" : found.name;
    rec::DamagedRecordsNotice ownNotice;
    (notice ? *notice : ownNotice).Report("RECORDS.DAT", found.damaged);
    if (lines.empty()) {
        plat::MsgBox("No records found.", plat::kOkOnly);
        return true;
    }
    // The key of a printed line is the line itself: name, date, then the rest.
    std::vector<std::string> keys = lines;
    SortRecordLines(keys, lines, gRecordSortDirection, int(lines.size()));

    plat::MsgBox("Turn printer on, then click OK", plat::kOkOnly, "Printing Student Records");
    plat::Printer& p = plat::ThePrinter();
    p.SetDocumentName("Student Records - " + rec::TrimBlanks(titleName));
    try {
        p.SetOrientation(plat::Orientation::Landscape);
        SetupPrinter(10);
        PrintPageHeader();
        rec::PrintHeadingBlock(titleName);
        std::string previousName;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string line = FormatPrintLine(lines[i]);
            const std::string name = line.substr(0, 16);
            if (i > 0 && name != previousName) rec::PrintLineAtLeft(" ");
            previousName = name;
            rec::PrintLineAtLeft(line);
            if (p.CurrentY() >= rec::gLayout.bottomLimit) {
                PrintPageHeader();
                rec::PrintHeadingBlock(titleName);
            }
        }
        rec::Step([&] { return p.EndDoc(); });
        p.SetOrientation(plat::Orientation::Portrait);
    } catch (const rec::Abandoned&) {
        p.KillDoc();
    }
    return true;
}
