/*
 * Provides fixed-width field helpers for the data files' records and the roster look-ups built on
 * them. Numbers are read with LeadingNumber and written with ZeroPadded or RightAligned, and
 * ParseActivity cuts an activity record into fields at fixed offsets. RosterNames reads
 * STUDENTS.DAT once into a 100-slot name table plus the whole records, and must be loaded before
 * Check or NameOf give anything. The free functions at the end read the roster file again on each
 * call.
 */
#include "records/layouts.h"

#include <algorithm>

#include "platform/clock.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/roster_file.h"
#include "records/shared_files.h"

namespace rec {

bool SeriesProduct(std::string_view productCode) {
    // Only the first letter is compared, so any code whose first letter matches kProductCode
    // counts; an empty code never does.
    return !productCode.empty() && productCode[0] == kProductCode[0];
}

long long LeadingNumber(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    long long n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        // The check runs before the multiply, so n stays near 10^15 at most and cannot overflow,
        // and a longer run is cut short. Examples: " 42x" gives 42, while "-3" and "  " give 0.
        if (n > 100000000000000LL) break;  // far beyond any field's width
        n = n * 10 + (field[i] - '0');
    }
    return n;
}

bool AllDigits(std::string_view field) {
    return !field.empty() &&
           std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ZeroPadded(long long n, int width) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // The sign is added after padding, so ZeroPadded(-5, 3) gives "-005", four characters.
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

std::string RightAligned(long long n, int width) {
    std::string s = std::to_string(n);
    // Here the sign counts toward the width: RightAligned(-5, 3) gives " -5".
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

std::string TodayMmddyy() {
    plat::Date d = plat::Today();
    return ZeroPadded(d.month, 2) + ZeroPadded(d.day, 2) + ZeroPadded(d.year % 100, 2);
}

ActivityFields ParseActivity(std::string_view record) {
    // Padding to 25 characters keeps every substr below in range for a short record; missing
    // fields read as blanks, so their numbers come out 0.
    std::string r = PadRight(record, kActivityLength);
    std::string_view v(r);
    ActivityFields f;
    f.product = r.substr(0, 2);
    f.classNum = int(LeadingNumber(v.substr(2, 2)));
    f.studentNum = int(LeadingNumber(v.substr(4, 2)));
    f.date = r.substr(6, 6);
    f.unit = int(LeadingNumber(v.substr(12, 2)));
    f.lesson = int(LeadingNumber(v.substr(14, 2)));
    f.attempted = int(LeadingNumber(v.substr(16, 3)));
    f.correct = int(LeadingNumber(v.substr(19, 3)));
    f.minutes = int(LeadingNumber(v.substr(22, 3)));
    return f;
}

std::string DataFile(std::string_view name) {
    // gDataPath is prefixed as it stands, so it must end with its own separator.
    return gDataPath + std::string(name);
}

plat::FileError RosterNames::Load() {
    // Reset before any read, so a failed Load leaves loaded_ false (Check then reports
    // RosterUnread) and every name empty.
    names_.assign(100, std::string());
    records_.clear();
    loaded_ = false;
    plat::RecordFile f(kRosterLength);
    CheckedRecords roster;
    if (plat::FileError e = OpenToRead(f, DataFile("STUDENTS.DAT"))) return e;
    if (plat::FileError e = ReadCheckedRecords(f, Layout::Roster, roster)) return e;
    // The first record of a number wins, as the look-up finds it.
    for (const std::string& r : roster.records) {
        // The number field is two characters, so the index is 0 to 99 and always inside the 100
        // slots.
        std::string& name = names_[size_t(LeadingNumber(std::string_view(r).substr(21, 2)))];
        if (name.empty()) name = r.substr(0, 21);
    }
    records_ = std::move(roster.records);
    loaded_ = true;
    return {};
}

RosterCheck RosterNames::Check(int studentNum, std::string_view name, std::string* held) const {
    if (!loaded_) return RosterCheck::RosterUnread;
    const std::string* record = FindRosterStudent(records_, studentNum, name);
    if (!record) return RosterCheck::NotListed;
    if (held) *held = record->substr(0, 21);
    return RosterCheck::Listed;
}

const std::string& RosterNames::NameOf(int studentNum) const {
    // Numbers outside 0 to 99 get this shared empty string instead of an out-of-range access.
    static const std::string kNone;
    return studentNum >= 0 && studentNum < int(names_.size()) ? names_[size_t(studentNum)] : kNone;
}

}  // namespace rec

std::string PadRight(std::string_view s, int n) {
    if (n <= 0) return {};
    // Longer text is cut and shorter text filled: PadRight("Ann", 5) gives "Ann  ".
    std::string r(s.substr(0, std::min(s.size(), size_t(n))));
    r.resize(size_t(n), ' ');
    return r;
}

std::string LeftName(std::string_view s) {
    return std::string(s.substr(0, std::min<size_t>(21, s.size())));
}

std::string MakeStudentRecord(std::string_view name, int number) {
    // Name 21, number 2 and "99" make 25 characters, which is kRosterLength; e.g. ("Ann", 7) ends
    // in "7 99".
    return PadRight(name, 21) + PadRight(std::to_string(number), 2) + "99";
}

namespace {

// The roster in file order; a file that cannot be read gives no records
// (the look-ups report nothing, as before).
std::vector<std::string> RosterRecords() {
    plat::RecordFile f(rec::kRosterLength);
    std::vector<std::string> records;
    // An error from either the open or the read empties the list, even of records read before it.
    if (rec::OpenToRead(f, rec::DataFile("STUDENTS.DAT")) || f.ReadAll(records)) records.clear();
    return records;
}

}  // namespace

bool StudentNumberUsed(int n) {
    // Damaged records count too: a number they may carry is not given again.
    for (const std::string& r : RosterRecords())
        if (rec::LeadingNumber(std::string_view(r).substr(21, 2)) == n) return true;
    return false;
}

std::string StudentNameFromNumber(int n) {
    rec::RosterNames names;
    names.Load();  // damaged records give no name
    return names.NameOf(n);
}
