#include "records/listing.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "catalogue/catalogue.h"
#include "platform/dialogs.h"
#include "platform/text8.h"
#include "records/frm_display.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/record_keeping.h"
#include "records/saving.h"

int gRecordSortKey = 1;
int gRecordSortDirection = 1;
std::vector<std::string> gRecordLines;
std::vector<std::string> gRecordSortKeys;
int gRecordLineCount = 0;

namespace rec {
namespace {

int gLastListed = 0;

constexpr const char* kOtherSeriesTest = "Test...various prob types";

// Positions of the RecordWorkLine (0-based).
constexpr size_t kName = 0, kYy = 21, kMmdd = 23, kProduct = 27, kUnit = 29, kLesson = 31,
                 kAttempted = 33, kCorrect = 36, kMinutes = 39, kKind = 42, kWorkLength = 43;

std::string_view Field(const std::string& line, size_t at, size_t width) {
    return std::string_view(line).substr(at, width);
}
int Number(const std::string& line, size_t at, size_t width) {
    return int(LeadingNumber(Field(line, at, width)));
}

// Control bytes of a damaged record would reach the list and the printer
// as they are; they show as "?".
std::string Printable(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if ((unsigned char)c < 32 || c == 127) c = '?';
    return r;
}

// The lesson text shared by the display, the printout and the session list.
std::string LessonText(const std::string& line, bool fullUnitTitle) {
    const int unit = Number(line, kUnit, 2), lesson = Number(line, kLesson, 2);
    if (SeriesProduct(Field(line, kProduct, 2))) {
        if (line[kKind] == 'U')
            return "Unit " + std::to_string(unit) + ": " +
                   (fullUnitTitle ? cat::UnitTitle(unit) : cat::UnitShortTitle(unit));
        return cat::LessonShortTitle(unit, lesson);
    }
    // Other series: a unit number of 99 marks their mixed tests (the sort
    // key looks at the lesson number instead).
    return unit == 99 ? kOtherSeriesTest : "";
}

std::string ActivityText(char kind) {
    if (kind == 'T') return "Lesson Test";
    if (kind == 'U') return "Unit Test";
    return "Practice";
}

char Grade(long long percent) {
    if (percent >= 90) return 'A';
    if (percent >= 80) return 'B';
    if (percent >= 70) return 'C';
    return 'D';
}

// Character codes of the Windows-1252 bytes, so that the order is the
// order of the characters' codes and not of their bytes.
const std::array<char32_t, 256>& CodeOf() {
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = plat::Cp1252ToUnicode((unsigned char)i);
        return t;
    }();
    return table;
}

bool KeyLess(const std::string& a, const std::string& b) {
    const auto& code = CodeOf();
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char32_t x = code[(unsigned char)a[i]], y = code[(unsigned char)b[i]];
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

}  // namespace

std::string BuildWorkLine(std::string_view record, std::string_view name) {
    const std::string r = Printable(PadRight(record, kActivityLength));
    const ActivityFields f = ParseActivity(r);
    std::string unit = r.substr(12, 2), lesson = r.substr(14, 2);
    char kind = ' ';
    // Test markers mean something only in whole records of the series.
    if (SeriesProduct(f.product) && f.digits) {
        if (f.lesson > 50) {
            kind = 'T';
            lesson = ZeroPadded(f.lesson - 50, 2);
        } else if (f.unit > 50) {
            kind = 'U';
            unit = ZeroPadded(f.unit - 50, 2);
        }
    }
    std::string line = PadRight(Printable(name), 21) + r.substr(10, 2) + r.substr(6, 4) +
                       f.product + unit + lesson + r.substr(16, 9) + kind;
    return line;
}

std::string BuildSessionWorkLine(std::string_view record) {
    std::string line = BuildWorkLine(record, "");
    return std::string(27, ' ') + line.substr(kProduct);
}

std::string WorkLineLessonText(const std::string& line, bool fullUnitTitle) {
    return LessonText(PadRight(line, kWorkLength), fullUnitTitle);
}

long long WorkLinePercent(const std::string& line) {
    const std::string l = PadRight(line, kWorkLength);
    const long long attempted = Number(l, kAttempted, 3), correct = Number(l, kCorrect, 3);
    if (attempted == 0) return 100;
    return (200 * correct + attempted) / (2 * attempted);  // 100 * c / a + 0.5, whole part
}

bool WorkLineIsTest(const std::string& line) {
    return line.size() > kKind && (line[kKind] == 'T' || line[kKind] == 'U');
}

plat::FileError CollectWorkLines(int student, std::vector<std::string>& lines) {
    lines.clear();
    std::vector<std::string> records;
    {
        plat::RecordFile f(kActivityLength);
        if (plat::FileError e = f.Open(DataFile("RECORDS.DAT"), plat::Access::Read)) return e;
        if (plat::FileError e = f.ReadAll(records)) return e;
    }
    RosterNames roster;
    roster.Load();  // an unreadable roster lists the records without names
    for (const std::string& r : records) {
        const int num = int(LeadingNumber(std::string_view(r).substr(4, 2)));
        if (student != -1 && num != student) continue;
        lines.push_back(BuildWorkLine(r, roster.NameOf(num)));
    }
    return {};
}

std::vector<std::string> MakeSortKeys(const std::vector<std::string>& lines, int sortKey) {
    const int seqWidth = std::max<int>(4, int(std::to_string(lines.size()).size()));
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    long long seq = 0;
    for (const std::string& line : lines) {
        const std::string name(Field(line, kName, 21)), yy(Field(line, kYy, 2)),
            mmdd(Field(line, kMmdd, 4)), seqText = ZeroPadded(++seq, seqWidth);
        switch (sortKey) {
            case 2: {
                const int correct = Number(line, kCorrect, 3);
                std::string pct = correct == 0 ? "   " : ZeroPadded(WorkLinePercent(line), 3);
                keys.push_back(pct + name + yy + mmdd + seqText);
                break;
            }
            case 3:
                keys.push_back(yy + mmdd + name + seqText);
                break;
            case 4:
                keys.push_back(RecordLessonText(Field(line, kProduct, 2), Field(line, kUnit, 2),
                                                Field(line, kLesson, 2), Field(line, kKind, 1)) +
                               name + yy + mmdd + seqText);
                break;
            default:
                keys.push_back(name + yy + mmdd + seqText);
                break;
        }
    }
    return keys;
}

std::string FormatWorkLine(const std::string& workLine, const LineColumns& columns) {
    const std::string line = PadRight(workLine, kWorkLength);
    const long long attempted = Number(line, kAttempted, 3);
    const long long percent = WorkLinePercent(line);
    std::string grade;
    if (WorkLineIsTest(line))
        grade = std::string(size_t(columns.passIndent), ' ') +
                (percent >= gTestPassPercent ? "Yes" : "No");
    else
        grade =
            std::string(size_t(columns.gradeIndent), ' ') + (attempted >= 5 ? Grade(percent) : ' ');
    return PadRight(line.substr(kName, 21), 16) + "  " + line.substr(kMmdd, 4) +
           line.substr(kYy, 2) + "  " + PadRight(LessonText(line, false), columns.lesson) + "  " +
           PadRight(ActivityText(line[kKind]), 11) + " " + RightAligned(attempted, 3) + "  " +
           RightAligned(Number(line, kCorrect, 3), 4) + "  " + RightAligned(percent, 4) + "  " +
           PadRight(grade, columns.gradeColumn) +
           RightAligned(Number(line, kMinutes, 3), columns.minutes);
}

int LastListedStudent() {
    return gLastListed;
}

void ResetListing() {
    gRecordSortKey = 1;
    gRecordSortDirection = 1;
    gRecordLines.clear();
    gRecordSortKeys.clear();
    gRecordLineCount = 0;
    gLastListed = 0;
}

}  // namespace rec

void FillRecordList(int student) {
    if (student == -99) student = rec::gLastListed;
    rec::gLastListed = student;

    std::vector<std::string> lines;
    if (rec::CollectWorkLines(student, lines)) {
        plat::MsgBox("Failed in attempt to read file RECORDS.DAT", plat::kOkOnly);
        return;
    }
    gRecordLineCount = int(lines.size());
    if (gRecordLineCount == 0) {
        plat::MsgBox("No records found.", plat::kOkOnly);
        return;
    }
    gRecordSortKeys = rec::MakeSortKeys(lines, gRecordSortKey);
    gRecordLines = std::move(lines);
    SortRecordLines(gRecordSortKeys, gRecordLines, gRecordSortDirection, gRecordLineCount);

    frmDisplay& window = rec::DisplayWindow();
    window.Load();
    if (student != -1) {
        // One student's records are listed by date; choosing "Date" lists
        // them again through the option's handler.
        if (window.optSort[1]->Value()) window.optSort[3]->SetValue(true);
        plat::SetEnabled(window.optSort[1], false);
    }
    window.lstRecords->ClearItems();
    for (int i = 0; i < gRecordLineCount; ++i)
        window.lstRecords->AddItem(FormatRecordLine(gRecordLines[size_t(i)]));
}

std::string FormatRecordLine(const std::string& line) {
    return rec::FormatWorkLine(line, rec::kDisplayColumns);
}

void SortRecordLines(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction,
                     int count) {
    if (direction != 1 && direction != 2) return;
    count = std::clamp(count, 0, int(std::min(keys.size(), lines.size())));
    // The keys are unique, so any correct sort gives the exchange sort's order.
    std::vector<size_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return direction == 1 ? rec::KeyLess(keys[a], keys[b]) : rec::KeyLess(keys[b], keys[a]);
    });
    std::vector<std::string> sortedKeys, sortedLines;
    sortedKeys.reserve(order.size());
    sortedLines.reserve(order.size());
    for (size_t i : order) {
        sortedKeys.push_back(std::move(keys[i]));
        sortedLines.push_back(std::move(lines[i]));
    }
    std::move(sortedKeys.begin(), sortedKeys.end(), keys.begin());
    std::move(sortedLines.begin(), sortedLines.end(), lines.begin());
}

std::string RecordLessonText(std::string_view product, std::string_view unit,
                             std::string_view lesson, std::string_view kind) {
    const int u = int(rec::LeadingNumber(unit)), l = int(rec::LeadingNumber(lesson));
    if (!kind.empty() && kind[0] == 'U') return "Unit Test: " + cat::UnitShortTitle(u);
    if (rec::SeriesProduct(product)) return cat::LessonShortTitle(u, l);
    return l == 99 ? rec::kOtherSeriesTest : "";
}

std::string ProductTitleFromCode(std::string_view code) {
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (upper == rec::kProductCode) return gCourseTitle + " - " + gProductLineCaption;
    return {};
}

void EraseStudentRecords(int n, int eraseCase) {
    plat::RecordFile f(rec::kActivityLength);
    // Appends of other programs hold the file for a moment; the rewrite keeps
    // them out from the first read to the rename.
    plat::FileError e = rec::RetryFor45Seconds(
        [&] {
            return f.Open(rec::DataFile("RECORDS.DAT"), plat::Access::ReadWrite, plat::Lock::Write);
        },
        true);
    if (!e) {
        if (eraseCase == 2) {
            e = f.Truncate();
        } else if (eraseCase == 1) {
            std::vector<std::string> records, kept;
            e = f.ReadAll(records);
            if (!e) {
                for (std::string& r : records)
                    if (rec::LeadingNumber(std::string_view(r).substr(4, 2)) != n)
                        kept.push_back(std::move(r));
                if (kept.size() != records.size()) e = f.Rewrite(kept);
            }
        }
    }
    f.Close();
    if (e) {
        plat::MsgBox("Failed in attempt to write file RECORDS.DAT", plat::kOkOnly);
        return;
    }
    if (gRecordKeepingEnabled == 1) {
        LoadLessonStatus(gClassNum, gStudentNum);
        SummarizeUnitStatus();
        rec::NotifyLessonStatusChanged();
    }
}
