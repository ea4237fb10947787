#include "records/student_changes.h"

#include "platform/dialogs.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/roster_file.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"

namespace rec {
namespace {

// Opens RECORDS.DAT for a change: another copy's append or reader holds it
// for a moment only, so its lock is waited for; other errors are final.
plat::FileError OpenRecordsForChange(plat::RecordFile& f) {
    return RetryFor45Seconds(
        [&] { return f.Open(DataFile("RECORDS.DAT"), plat::Access::ReadWrite, plat::Lock::Write); },
        true);
}

// A record's student field as the roster manager has always read it, damaged
// records included: a number they may carry is no number to give again.
bool RecordOfStudent(std::string_view record, int n) {
    return LeadingNumber(record.substr(4, 2)) == n;
}

// Erases student n's whole records from the locked records file; damaged
// records stay as they are, since nothing is known of them. `remain` tells
// whether any record that may be the student's is left.
plat::FileError EraseRecordsOf(plat::RecordFile& f, int n, bool& remain) {
    std::vector<std::string> records, kept;
    remain = false;
    if (plat::FileError e = f.ReadAll(records)) return e;
    for (std::string& r : records) {
        if (RecordIsWhole(Layout::Activity, r) && RecordOfStudent(r, n)) continue;
        remain = remain || RecordOfStudent(r, n);
        kept.push_back(std::move(r));
    }
    return kept.size() == records.size() ? plat::FileError{} : f.Rewrite(kept);
}

// Someone logged in on the single-user roster (the first use's roster
// manager runs before anyone is).
bool SomeoneLoggedIn() {
    return gversion == kSingleUser && gRecordKeepingEnabled == 1 && !gStudentName.empty();
}

bool IsLoggedIn(int number, std::string_view name) {
    return SomeoneLoggedIn() && gStudentNum == number && SameStudentName(gStudentName, name);
}

}  // namespace

RosterCheck CheckStudentListed(int number, std::string_view name, plat::FileError& readError) {
    RosterNames roster;
    readError = roster.Load();
    return roster.Check(number, name);
}

RosterCheck CheckStudentListed(int number, std::string_view name) {
    plat::FileError unused;
    return CheckStudentListed(number, name, unused);
}

void SayRosterChanged() {
    plat::MsgBox(kRosterChanged, plat::kOkOnly | plat::kExclamation, "");
}

bool SayRosterCheck(RosterCheck check) {
    switch (check) {
        case RosterCheck::Listed:
            return false;
        case RosterCheck::NotListed:
            SayRosterChanged();
            return true;
        case RosterCheck::RosterUnread:
            // Nothing is known of a change.
            plat::MsgBox(kRosterReadFailed, plat::kOkOnly);
            return false;
    }
    return false;
}

StudentChange EraseRecords(int n, int eraseCase, std::string_view name) {
    plat::RecordFile records(kActivityLength);
    if (OpenRecordsForChange(records)) return StudentChange::RecordsFailed;
    if (eraseCase == 2)
        return records.Truncate() ? StudentChange::RecordsFailed : StudentChange::Done;
    if (eraseCase != 1) return StudentChange::Done;
    // Checked while the records are held: a student deleted elsewhere needs
    // this lock to go, so the answer stays true until the erase is done.
    if (!name.empty()) {
        const RosterCheck check = CheckStudentListed(n, name);
        if (check == RosterCheck::RosterUnread) return StudentChange::RosterFailed;
        if (check == RosterCheck::NotListed) return StudentChange::NotListed;
    }
    bool remain = false;
    return EraseRecordsOf(records, n, remain) ? StudentChange::RecordsFailed : StudentChange::Done;
}

StudentChange DeleteStudent(int number, std::string_view name) {
    StudentChange result = StudentChange::Done;
    {
        plat::RecordFile records(kActivityLength), roster(kRosterLength);
        std::vector<std::string> rosterRecords;
        bool remain = false;
        if (OpenRecordsForChange(records)) return StudentChange::RecordsFailed;
        if (OpenRosterForChange(roster) || roster.ReadAll(rosterRecords))
            return StudentChange::RosterFailed;
        if (!RosterHolds(rosterRecords, number, name)) return StudentChange::NotListed;
        if (EraseRecordsOf(records, number, remain)) return StudentChange::RecordsFailed;
        // Records left behind would pass to the next student given this
        // number: the student stays on the roster until they are gone.
        if (remain) return StudentChange::RecordsRemain;
        if (RemoveRosterRecords(roster, std::move(rosterRecords), number))
            result = StudentChange::RosterFailed;
    }
    if (result == StudentChange::Done && IsLoggedIn(number, name)) LogOutStudent();
    return result;
}

StudentChange ClearStudents() {
    {
        plat::RecordFile records(kActivityLength), roster(kRosterLength);
        if (OpenRecordsForChange(records) || records.Truncate())
            return StudentChange::RecordsFailed;
        if (OpenRosterForChange(roster) || roster.Truncate()) return StudentChange::RosterFailed;
    }
    if (SomeoneLoggedIn()) LogOutStudent();
    return StudentChange::Done;
}

StudentChange RenameStudent(int number, std::string_view name, std::string_view newName) {
    const std::string stored = StoredStudentName(newName);
    if (!StorableStudentName(stored)) return StudentChange::NameUnfit;
    {
        plat::RecordFile roster(kRosterLength);
        std::vector<std::string> all;
        if (OpenRosterForChange(roster) || roster.ReadAll(all)) return StudentChange::RosterFailed;
        if (!RosterHolds(all, number, name)) return StudentChange::NotListed;
        // Another copy may have given the name to someone since the window's
        // list was read; checked and written under one hold of the lock.
        if (RosterHoldsName(all, stored)) return StudentChange::NameTaken;
        if (RenameRosterRecords(roster, std::move(all), number, stored))
            return StudentChange::RosterFailed;
    }
    if (IsLoggedIn(number, name)) {
        gStudentName = PadRight(stored, 21);
        NotifyStudentChanged();
    }
    return StudentChange::Done;
}

std::string NoLongerListedText(std::string_view studentName) {
    return std::string(studentName) +
           " is no longer on the class roster.\r\n\r\n"
           "Records are not kept for the rest of this session.";
}

void LoadLoggedInStatus() {
    // The network roster is the administration program's, kept without our
    // locks: its students are not asked about, as their saves are not.
    if (!SomeoneLoggedIn()) {
        LoadLessonStatus(gClassNum, gStudentNum);
        return;
    }
    const RosterCheck check = LoadListedStudentStatus(gStudentNum, gStudentName);
    if (check == RosterCheck::NotListed) {
        plat::MsgBox(NoLongerListedText(Trim(gStudentName)), plat::kOkOnly | plat::kExclamation);
        LogOutStudent();
        return;
    }
    // A roster that cannot be read is said as such; the student stays logged
    // in, since nothing says they went.
    SayRosterCheck(check);
}

void LogOutStudent() {
    gRecordKeepingEnabled = 0;
    gClassName.clear();
    gStudentName.clear();
    gClassNum = 0;
    gStudentNum = 0;
    // As after Skip Login: no marks of anyone's earlier work.
    ResetLessonStatus();
    NotifyStudentChanged();
}

}  // namespace rec
