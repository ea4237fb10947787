#pragma once
// Actions meant for one student of the single-user roster. Student numbers
// are given again (a new student gets the smallest free one), so a number
// read earlier (by a window, the login, the logged-in student) may belong
// to someone else by the time it is used: each action checks, as it acts,
// that the roster still holds the number under the name it was read with.
// A change makes the check under the lock it writes under, and the locks
// are always taken in one order: the records file, then the roster.
#include <string>
#include <string_view>

#include "platform/record_file.h"
#include "records/layouts.h"

namespace rec {

// Reads the roster under the read lock (waiting out another copy's change)
// and tells whether it holds the student. A missing roster holds nobody.
RosterCheck CheckStudentListed(int number, std::string_view name);
// The same, with the read's error when the roster could not be read.
RosterCheck CheckStudentListed(int number, std::string_view name, plat::FileError& readError);

// What a checked change came to.
enum class StudentChange {
    Done,
    NotListed,      // the roster no longer holds the student: nothing changed
    NameTaken,      // the roster holds the new name already: nothing changed
    NameUnfit,      // the new name is blank or holds control codes: nothing changed
    RecordsRemain,  // records of the student stayed: the student stays too
    RecordsFailed,  // RECORDS.DAT could not be read or written
    RosterFailed    // STUDENTS.DAT could not be read or written
};

// The window's message when the roster changed under it.
constexpr const char* kRosterChanged =
    "The class roster was changed by another copy of the program.\r\n\r\n"
    "Nothing was done. The list now shows the roster as it is.";
// Shows it; the window then lists the roster anew, with nothing selected.
void SayRosterChanged();
// What a window says when a check did not find its student: that the
// roster could not be read, or that it changed. Nothing for a student
// listed. True when it changed: the window then lists the roster as it is.
bool SayRosterCheck(RosterCheck check);
// An erase or a delete that could not write the records file.
constexpr const char* kRecordsWriteFailed = "Failed in attempt to write file RECORDS.DAT";

// Case 1: student n's records erased, when a name is given only while the
// roster holds n under it; case 2: every record. Under the records file's
// lock.
StudentChange EraseRecords(int n, int eraseCase, std::string_view name);
// The student's records erased and then the student taken off the roster,
// all under the records file's lock, so that no save for them lands between.
StudentChange DeleteStudent(int number, std::string_view name);
// Every record erased and the roster emptied, under the same locks.
StudentChange ClearStudents();
// The student renamed where the roster still holds them and holds the new
// name under nobody; the name is checked and stored trimmed.
StudentChange RenameStudent(int number, std::string_view name, std::string_view newName);

// The logged-in student's marks loaded afresh (at the menu after the login,
// after an erase). On the single-user roster they are loaded only while the
// roster holds the student: one who is gone is told so once and logged out;
// a roster that cannot be read is said, and no marks are shown.
void LoadLoggedInStatus();
// The message for a logged-in student found off the roster.
std::string NoLongerListedText(std::string_view studentName);

// The student this copy has logged in is gone (deleted here, the roster
// cleared here, or a save found them off the roster): the program goes on
// as after Skip Login.
void LogOutStudent();

}  // namespace rec
