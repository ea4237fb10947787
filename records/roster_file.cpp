/*
 * Implements the single-user roster on STUDENTS.DAT as fixed-length records: characters 1 to 21
 * hold the name and 22 to 23 the number. Lookups work on a record list in memory and count only
 * records that pass the Roster layout check. Each change opens the file through
 * OpenRosterForChange and reads every record under that write lock. It then appends, truncates or
 * rewrites while the same RecordFile is still open. Names are compared trimmed and upper-cased as
 * Windows-1252.
 */
#include "records/roster_file.h"

#include <algorithm>
#include <set>

#include "records/layouts.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"

namespace rec {
namespace {

// Reads the two-character field at offset 21 through LeadingNumber, so a field of "7 " gives 7.
int RecordNumber(const std::string& record) {
    return int(LeadingNumber(std::string_view(record).substr(21, 2)));
}

std::string RosterPath() {
    return DataFile("STUDENTS.DAT");
}

}  // namespace

bool SameStudentName(std::string_view a, std::string_view b) {
    return UpperCp1252(Trim(a)) == UpperCp1252(Trim(b));
}

// The inner Trim drops blanks at both ends and PadRight brings the name to the 21-character field.
// The outer Trim then removes trailing padding, so the stored name never ends in blanks.
std::string StoredStudentName(std::string_view name) {
    return Trim(PadRight(Trim(name), 21));
}

// The layout check judges whole records, so the name is built into a record under number 1.
bool StorableStudentName(std::string_view storedName) {
    return RecordIsWhole(Layout::Roster, MakeStudentRecord(storedName, 1));
}

namespace {

// A damaged record never matches, so a name held only in a broken record counts as absent.
bool WholeRecordNamed(const std::string& record, std::string_view name) {
    return RecordIsWhole(Layout::Roster, record) &&
           SameStudentName(std::string_view(record).substr(0, 21), name);
}

}  // namespace

const std::string* FindRosterStudent(const std::vector<std::string>& roster, int number,
                                     std::string_view name) {
    // The pointer refers into `roster` and stays usable only while that vector is unchanged.
    for (const std::string& r : roster)
        if (RecordNumber(r) == number && WholeRecordNamed(r, name)) return &r;
    return nullptr;
}

bool RosterHolds(const std::vector<std::string>& roster, int number, std::string_view name) {
    return FindRosterStudent(roster, number, name) != nullptr;
}

bool RosterHoldsName(const std::vector<std::string>& roster, std::string_view name) {
    return std::any_of(roster.begin(), roster.end(),
                       [name](const std::string& r) { return WholeRecordNamed(r, name); });
}

plat::FileError OpenRosterForChange(plat::RecordFile& f) {
    return RetryFor45Seconds(
        [&] { return f.Open(RosterPath(), plat::Access::ReadWrite, plat::Lock::Write); }, true);
}

plat::FileError ReadRoster(std::vector<std::string>& records) {
    // Cleared first, so a caller whose open fails sees an empty list rather than stale records.
    records.clear();
    plat::RecordFile f(kRosterLength);
    if (plat::FileError e = OpenToRead(f, RosterPath())) return e;
    return f.ReadAll(records);
}

plat::FileError ReadRoster(CheckedRecords& roster) {
    // Resets records, damaged and count together before the open, for the same reason.
    roster = {};
    plat::RecordFile f(kRosterLength);
    if (plat::FileError e = OpenToRead(f, RosterPath())) return e;
    return ReadCheckedRecords(f, Layout::Roster, roster);
}

int FreeStudentNumber(const std::vector<std::string>& records) {
    // Ninety-nine or more records count as full even when numbers repeat. Otherwise the first gap
    // wins, so numbers {1, 2, 4} give 3.
    if (records.size() >= 99) return 0;
    std::set<int> used;
    // Damaged records are included, so a number such a record carries is not handed out again.
    for (const std::string& r : records) used.insert(RecordNumber(r));
    for (int n = 1; n <= 99; ++n)
        if (!used.count(n)) return n;
    return 0;
}

StudentAdd AppendRosterStudent(std::string_view name) {
    using Outcome = StudentAdd::Outcome;
    const std::string stored = StoredStudentName(name);
    // Checked before the file is opened, so an unfit name never takes the roster's lock.
    if (!StorableStudentName(stored)) return {Outcome::NameUnfit, 0, {}};
    plat::RecordFile f(kRosterLength);
    std::vector<std::string> records;
    plat::FileError e = OpenRosterForChange(f);
    if (!e) e = f.ReadAll(records);
    if (e) return {Outcome::Failed, 0, e};
    // Checked under the lock the append is made under: two students under
    // one name could each pick the other's line at the login.
    if (RosterHoldsName(records, stored)) return {Outcome::NameTaken, 0, {}};
    const int n = FreeStudentNumber(records);
    if (n == 0) return {Outcome::RosterFull, 0, {}};
    if ((e = f.Append(MakeStudentRecord(stored, n)))) return {Outcome::Failed, 0, e};
    return {Outcome::Added, n, {}};
}

// Takes the records by value and moves the survivors into `kept`.
plat::FileError RemoveRosterRecords(plat::RecordFile& f, std::vector<std::string> records,
                                    int number) {
    std::vector<std::string> kept;
    for (std::string& r : records)
        if (RecordNumber(r) != number) kept.push_back(std::move(r));
    // No record had the number: nothing is rewritten and no error is returned.
    if (kept.size() == records.size()) return {};
    return f.Rewrite(kept);
}

plat::FileError RemoveRosterStudent(int number) {
    plat::RecordFile f(kRosterLength);
    std::vector<std::string> records;
    if (plat::FileError e = OpenRosterForChange(f)) return e;
    if (plat::FileError e = f.ReadAll(records)) return e;
    return RemoveRosterRecords(f, std::move(records), number);
}

plat::FileError EmptyRoster() {
    plat::RecordFile f(kRosterLength);
    if (plat::FileError e = OpenRosterForChange(f)) return e;
    // Runs under the write lock like every other change, leaving the file with zero records.
    return f.Truncate();
}

plat::FileError RenameRosterRecords(plat::RecordFile& f, std::vector<std::string> records,
                                    int number, std::string_view name) {
    bool changed = false;
    for (std::string& r : records) {
        if (RecordNumber(r) != number) continue;
        // Keeps everything from offset 21 on (the number and what follows) and replaces only the
        // name field, padded back to 21 characters. Every record with the number is renamed,
        // duplicates included.
        r = PadRight(StoredStudentName(name), 21) + r.substr(21);
        changed = true;
    }
    // Rewritten whole rather than record by record: a failure part-way then
    // leaves the old roster, not half of a new one.
    return changed ? f.Rewrite(records) : plat::FileError{};
}

}  // namespace rec
