#pragma once
// The printed student records: landscape pages with the series title, the
// page number, a heading block and one line per record.
#include <string>
#include <string_view>

namespace rec {
class DamagedRecordsNotice;
}

// -1 prints all students, otherwise that student number. Damaged records
// are left out and told of through `notice` (once per window), or at every
// printout without one. One student named by `studentName` is printed only
// while the roster still holds their number under that name: false, after
// saying so, when it does not.
bool PrintStudentRecords(int student, rec::DamagedRecordsNotice* notice = nullptr,
                         std::string_view studentName = {});
// A RecordWorkLine as the 113-character print line.
std::string FormatPrintLine(const std::string& line);
// Font, scale and margins for the printer's current orientation; the page
// count starts again.
void SetupPrinter(double fontSize = 12);
// Begins a page (a new one from the second on) and prints its header.
void PrintPageHeader();

namespace rec {

struct PrintLayout {
    double leftMargin = 0.5;
    double topMargin = 0.5;
    double bottomLimit = 10.5;
    double pageNumberX = 6;
    int pageCount = 0;
};
const PrintLayout& CurrentPrintLayout();
void ResetPrinting();

}  // namespace rec
