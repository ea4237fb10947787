#include "records/listing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "catalogue/catalogue.h"
#include "platform/dialogs.h"
#include "platform/text8.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"
#include "records/student_changes.h"

int gRecordSortKey = 1;
int gRecordSortDirection = 1;
std::vector<std::string> gRecordLines;
std::vector<std::string> gRecordSortKeys;
int gRecordLineCount = 0;

namespace rec {
namespace {

constexpr const char* kOtherSeriesTest = "Test...various prob types";
constexpr const char* kNoName = "                     ";  // 21 blanks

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

// Each byte's place in the order of the character codes: the bytes of a key
// turned into their ranks compare as their codes do.
const std::array<unsigned char, 256>& RankOf() {
    static const std::array<unsigned char, 256> table = [] {
        const auto& code = CodeOf();
        std::array<unsigned char, 256> byCode{};
        for (int i = 0; i < 256; ++i) byCode[size_t(i)] = (unsigned char)i;
        std::sort(byCode.begin(), byCode.end(),
                  [&](unsigned char a, unsigned char b) { return code[a] < code[b]; });
        std::array<unsigned char, 256> rank{};
        for (int r = 0; r < 256; ++r) rank[byCode[size_t(r)]] = (unsigned char)r;
        return rank;
    }();
    return table;
}

// Only the first pair of bytes that differ needs its codes looked up; the
// keys of one student share a long prefix, compared eight bytes at a time.
bool KeyLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= n; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) {
                i += size_t(std::countr_zero(x ^ y) / 8);
                break;
            }
        }
    }
    while (i < n && a[i] == b[i]) ++i;
    if (i == n) return a.size() < b.size();
    const auto& code = CodeOf();
    return code[(unsigned char)a[i]] < code[(unsigned char)b[i]];
}

}  // namespace

namespace {

// The work line of a record that passed its check, under a checked roster
// name (or none): every field is already what the line takes.
std::string WholeRecordWorkLine(std::string_view r, const std::string& name) {
    std::string line;
    line.reserve(kWorkLength);
    line.append(name.empty() ? std::string_view(kNoName) : std::string_view(name).substr(0, 21));
    line.append(r.substr(10, 2)).append(r.substr(6, 4)).append(r.substr(0, 2));
    const size_t unitAt = line.size();
    line.append(r.substr(12, 4)).append(r.substr(16, 9));
    char kind = ' ';
    if (SeriesProduct(r.substr(0, 2))) {
        // The markers: a lesson test first, as the listing reads them.
        if (r.substr(14, 2) > "50") {
            kind = 'T';
            line[unitAt + 2] = char(line[unitAt + 2] - 5);
        } else if (r.substr(12, 2) > "50") {
            kind = 'U';
            line[unitAt] = char(line[unitAt] - 5);
        }
    }
    line += kind;
    return line;
}

}  // namespace

std::string BuildWorkLine(std::string_view record, std::string_view name) {
    const std::string r = Printable(PadRight(record, kActivityLength));
    const std::string_view v(r);
    std::string line = PadRight(Printable(name.substr(0, std::min<size_t>(21, name.size()))), 21);
    line.reserve(kWorkLength);
    line.append(v.substr(10, 2)).append(v.substr(6, 4)).append(v.substr(0, 2));
    std::string unit(v.substr(12, 2)), lesson(v.substr(14, 2));
    char kind = ' ';
    // Test markers mean something only in whole records of the series.
    if (SeriesProduct(v.substr(0, 2)) && AllDigits(v.substr(2, 4)) && AllDigits(v.substr(12, 13))) {
        const int u = int(LeadingNumber(unit)), l = int(LeadingNumber(lesson));
        if (l > 50) {
            kind = 'T';
            lesson = ZeroPadded(l - 50, 2);
        } else if (u > 50) {
            kind = 'U';
            unit = ZeroPadded(u - 50, 2);
        }
    }
    line.append(unit).append(lesson).append(v.substr(16, 9));
    line += kind;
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

plat::FileError CollectWorkLines(int student, std::vector<std::string>& lines, Collected* found,
                                 std::string_view studentName) {
    lines.clear();
    Collected own;
    Collected& out = found ? *found : own;
    out = {};
    std::string bytes;
    bool partialTail = false;
    RosterNames roster;
    const bool checked = student != -1 && !studentName.empty();
    {
        plat::RecordFile f(kActivityLength);
        if (plat::FileError e = OpenToRead(f, DataFile("RECORDS.DAT"))) return e;
        if (plat::FileError e = f.ReadAllBytes(bytes, &partialTail)) return e;
        // Read while the records are held, so that the names and the records
        // are of one moment: a student is deleted under the records' lock.
        // Unchecked, an unreadable roster lists the records without names;
        // checked, it cannot tell whose the number is.
        roster.Load();
        if (checked) {
            out.check = roster.Check(student, studentName, &out.name);
            if (out.check != RosterCheck::Listed) return {};
        } else if (student != -1) {
            out.name = roster.NameOf(student);
        }
    }
    const std::string_view all(bytes);
    const size_t count = all.size() / kActivityLength;
    lines.reserve(count);
    long long skipped = partialTail ? 1 : 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view r = all.substr(i * kActivityLength, kActivityLength);
        if (!RecordIsWhole(Layout::Activity, r)) {
            ++skipped;
            continue;
        }
        // A whole record's student field is two digits.
        const int num = (r[4] - '0') * 10 + (r[5] - '0');
        if (student != -1 && num != student) continue;
        lines.push_back(WholeRecordWorkLine(r, student != -1 ? out.name : roster.NameOf(num)));
    }
    out.damaged = skipped;
    return {};
}

std::vector<std::string> MakeSortKeys(const std::vector<std::string>& lines, int sortKey) {
    const int seqWidth = std::max<int>(4, int(std::to_string(lines.size()).size()));
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    // The running count in "0000" format, counted up digit by digit.
    std::string seqText(size_t(seqWidth), '0');
    for (const std::string& line : lines) {
        for (size_t d = seqText.size(); d-- > 0;) {
            if (seqText[d] != '9') {
                ++seqText[d];
                break;
            }
            seqText[d] = '0';
        }
        const std::string_view name = Field(line, kName, 21), yy = Field(line, kYy, 2),
                               mmdd = Field(line, kMmdd, 4);
        std::string key;
        switch (sortKey) {
            case 2:
                key = Number(line, kCorrect, 3) == 0 ? "   " : ZeroPadded(WorkLinePercent(line), 3);
                key.append(name).append(yy).append(mmdd);
                break;
            case 3:
                key.reserve(27 + size_t(seqWidth));
                key.append(yy).append(mmdd).append(name);
                break;
            case 4:
                key = RecordLessonText(Field(line, kProduct, 2), Field(line, kUnit, 2),
                                       Field(line, kLesson, 2), Field(line, kKind, 1));
                key.append(name).append(yy).append(mmdd);
                break;
            default:
                key.reserve(27 + size_t(seqWidth));
                key.append(name).append(yy).append(mmdd);
                break;
        }
        key += seqText;
        keys.push_back(std::move(key));
    }
    return keys;
}

RecordListing ListRecords(int student, int sortKey, int direction, std::string_view studentName) {
    RecordListing listing;
    listing.error = CollectWorkLines(student, listing.lines, &listing.found, studentName);
    if (listing.error) return listing;
    listing.keys = MakeSortKeys(listing.lines, sortKey);
    SortRecordLines(listing.keys, listing.lines, direction, int(listing.lines.size()));
    return listing;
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

void ResetListing() {
    gRecordSortKey = 1;
    gRecordSortDirection = 1;
    gRecordLines.clear();
    gRecordSortKeys.clear();
    gRecordLineCount = 0;
}

}  // namespace rec

std::string FormatRecordLine(const std::string& line) {
    return rec::FormatWorkLine(line, rec::kDisplayColumns);
}

void SortRecordLines(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction,
                     int count) {
    if (direction != 1 && direction != 2) return;
    count = std::clamp(count, 0, int(std::min(keys.size(), lines.size())));
    // The keys are unique, so any correct sort gives the exchange sort's order.
    // Each item carries the head of its key, its bytes turned into their rank
    // in character-code order, so that most comparisons are one memcmp of
    // memory at hand; keys equal in their heads are compared whole.
    constexpr size_t kWords = 5, kHead = 8 * kWords;
    struct Item {
        std::uint64_t head[kWords];  // big-endian: compared as numbers, in byte order
        std::uint32_t length;
        std::uint32_t index;
    };
    const auto& rank = rec::RankOf();
    std::vector<Item> items(size_t(count), Item{});
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        const std::string& key = keys[i];
        const size_t n = std::min(key.size(), kHead);
        unsigned char bytes[kHead] = {};
        std::memcpy(bytes, key.data(), n);
        // Codes below 128 are their own ranks.
        for (size_t k = 0; k < n; ++k)
            if (bytes[k] >= 0x80) bytes[k] = rank[bytes[k]];
        for (size_t w = 0; w < kWords; ++w) {
            std::uint64_t word;
            std::memcpy(&word, bytes + 8 * w, 8);
            item.head[w] =
                std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
        }
        item.length = std::uint32_t(key.size());
        item.index = std::uint32_t(i);
    }
    // Heads are padded with rank 0, below every byte a key holds.
    auto less = [&](const Item& a, const Item& b) {
        for (size_t w = 0; w < kWords; ++w)
            if (a.head[w] != b.head[w]) return a.head[w] < b.head[w];
        if (a.length <= kHead && b.length <= kHead) return a.length < b.length;
        return rec::KeyLess(keys[a.index], keys[b.index]);
    };
    if (direction == 1)
        std::sort(items.begin(), items.end(), less);
    else
        std::sort(items.begin(), items.end(),
                  [&](const Item& a, const Item& b) { return less(b, a); });

    // Gathered into new lists, each line asked of the memory well before it
    // is moved: the lines lie all over it.
    std::vector<std::string> sortedKeys, sortedLines;
    sortedKeys.reserve(keys.size());
    sortedLines.reserve(lines.size());
    constexpr size_t kAhead = 16;
    for (size_t k = 0; k < items.size(); ++k) {
        if (k + kAhead < items.size()) {
            __builtin_prefetch(&keys[items[k + kAhead].index], 1);
            __builtin_prefetch(&lines[items[k + kAhead].index], 1);
        }
        sortedKeys.push_back(std::move(keys[items[k].index]));
        sortedLines.push_back(std::move(lines[items[k].index]));
    }
    for (size_t i = items.size(); i < keys.size(); ++i) sortedKeys.push_back(std::move(keys[i]));
    for (size_t i = items.size(); i < lines.size(); ++i) sortedLines.push_back(std::move(lines[i]));
    keys.swap(sortedKeys);
    lines.swap(sortedLines);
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

rec::StudentChange EraseStudentRecords(int n, int eraseCase, std::string_view name) {
    const rec::StudentChange done = rec::EraseRecords(n, eraseCase, name);
    // The erase only reads the roster: its roster failure is the read's.
    if (done == rec::StudentChange::NotListed || done == rec::StudentChange::RosterFailed) {
        rec::SayRosterCheck(done == rec::StudentChange::NotListed ? rec::RosterCheck::NotListed
                                                                  : rec::RosterCheck::RosterUnread);
        return done;
    }
    if (done != rec::StudentChange::Done) {
        plat::MsgBox(rec::kRecordsWriteFailed, plat::kOkOnly);
        return done;
    }
    if (gRecordKeepingEnabled == 1) {
        rec::LoadLoggedInStatus();
        rec::NotifyLessonStatusChanged();
    }
    return done;
}
