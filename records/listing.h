#pragma once
// The record listing: work lines built from the records file, their sort
// keys and order, the lines that the record list window shows, and erasing
// records.
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "records/student_changes.h"

// RecordSortKey: 1 Name, 2 Percent, 3 Date, 4 Lesson.
extern int gRecordSortKey;
// 1 increasing, 2 decreasing.
extern int gRecordSortDirection;
// The RecordWorkLines of the last listing, sorted, and their keys
// (element i is line i + 1); no limit on their number.
extern std::vector<std::string> gRecordLines;
extern std::vector<std::string> gRecordSortKeys;
extern int gRecordLineCount;

// A RecordWorkLine as the 98-character display line.
std::string FormatRecordLine(const std::string& line);
// Sorts the first `count` keys and lines together by the keys, compared by
// character codes; direction 1 increasing, 2 decreasing, else unchanged.
void SortRecordLines(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction,
                     int count);
// The lesson text of the "Lesson" sort key.
std::string RecordLessonText(std::string_view product, std::string_view unit,
                             std::string_view lesson, std::string_view kind);
std::string ProductTitleFromCode(std::string_view code);
// Case 1 removes student n's records, case 2 empties the records file. With
// a name, case 1 acts only while the roster holds n under that name. What
// failed or changed is said; on NotListed the window lists the roster anew.
rec::StudentChange EraseStudentRecords(int n, int eraseCase, std::string_view name = {});

namespace rec {

// The 43-character RecordWorkLine of a record: the roster name (21), yy,
// mmdd, product, unit and lesson without their test markers, the counts,
// minutes and the ActivityKind ("T", "U" or " ").
std::string BuildWorkLine(std::string_view record, std::string_view name);
// The work line of a session record: blanks in place of name and date.
std::string BuildSessionWorkLine(std::string_view record);

// The lesson text of a work line for the display, the printout (unit
// tests by their short title) and the session list (by the full title).
std::string WorkLineLessonText(const std::string& line, bool fullUnitTitle);
// The percent correct shown: 100 with no problem attempted, else rounded
// half up.
long long WorkLinePercent(const std::string& line);
bool WorkLineIsTest(const std::string& line);

// The columns that differ between the display line and the print line.
struct LineColumns {
    int lesson;       // width of the lesson text
    int gradeIndent;  // blanks before a practice grade
    int passIndent;   // blanks before "Yes" or "No"
    int gradeColumn;  // width of the grade and pass column
    int minutes;      // width of the right-aligned minutes
};
constexpr LineColumns kDisplayColumns{24, 3, 9, 14, 3};
constexpr LineColumns kPrintColumns{36, 4, 11, 16, 4};
std::string FormatWorkLine(const std::string& line, const LineColumns& columns);

// What a collection of work lines found besides the lines.
struct Collected {
    long long damaged = 0;  // damaged records skipped, a partial tail counted as one
    // What the roster said of a named student (Listed for no name); unless
    // Listed, nothing is collected.
    RosterCheck check = RosterCheck::Listed;
    // One student's name field as the roster held it while the records
    // were read: the checked record's for a named student, else the
    // number's; "" for a number no record holds.
    std::string name;
};
// The matching records of RECORDS.DAT as work lines, in file order, with the
// roster read once while the records are held. student -1 matches every
// record. Damaged records are skipped. Given `studentName`, one student's
// records are listed only while the roster holds them under it (their number
// may have gone to someone else).
plat::FileError CollectWorkLines(int student, std::vector<std::string>& lines,
                                 Collected* found = nullptr, std::string_view studentName = {});
// The sort key of each line for gRecordSortKey-style key numbers; the
// sequence part is wide enough to stay unique.
std::vector<std::string> MakeSortKeys(const std::vector<std::string>& lines, int sortKey);

// One listing: the work lines of the matching records in the order of the
// sort key and direction, each line's key, and the damaged records skipped.
struct RecordListing {
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    Collected found;
    plat::FileError error;  // RECORDS.DAT could not be read
};
// A named student's listing is checked against the roster as above.
RecordListing ListRecords(int student, int sortKey, int direction,
                          std::string_view studentName = {});

// Listing state back to the program's start.
void ResetListing();

}  // namespace rec
