#pragma once
// The single-user roster's file operations for the roster manager: every
// change is made under the write lock (another program's lock on the roster
// is waited for, up to 45 seconds), and every removal goes through the
// atomic rewrite, so that a failure leaves the roster as it was.
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "records/record_checks.h"

namespace rec {

// Names as the roster manager compares them: blanks at the ends and the
// case of letters do not count.
bool SameStudentName(std::string_view a, std::string_view b);
// A name as the roster stores it: blanks at the ends removed, cut to the
// name field. The add and the rename check the name they store.
std::string StoredStudentName(std::string_view name);
// Whether a stored name makes a roster record that the layout check takes
// as whole (not blank, no control codes): a damaged record would escape
// every later name check.
bool StorableStudentName(std::string_view storedName);
// The first whole roster record that holds this number under this name, or
// null.
const std::string* FindRosterStudent(const std::vector<std::string>& roster, int number,
                                     std::string_view name);
bool RosterHolds(const std::vector<std::string>& roster, int number, std::string_view name);
// Whether a whole roster record holds this name, under any number.
bool RosterHoldsName(const std::vector<std::string>& roster, std::string_view name);

// The roster's records in file order.
plat::FileError ReadRoster(std::vector<std::string>& records);
// The same, the records that fit the roster's layout apart from the damaged.
plat::FileError ReadRoster(CheckedRecords& roster);

// The smallest student number from 1 to 99 that no record uses, or 0 when
// the roster is full (99 records, or every number taken).
int FreeStudentNumber(const std::vector<std::string>& records);

// What an add came to; nothing is written unless the student was added.
struct [[nodiscard]] StudentAdd {
    enum class Outcome {
        Added,       // under `number`
        NameTaken,   // the roster holds the name already (another copy's add)
        NameUnfit,   // blank, or characters a roster name cannot hold
        RosterFull,  // no number is free
        Failed       // STUDENTS.DAT could not be read or written: `error`
    };
    Outcome outcome = Outcome::Failed;
    int number = 0;
    plat::FileError error;
};
// Appends the name, stored trimmed, under the smallest free number. The
// name is checked under the lock the append is made under: another copy may
// have given it since the window's list was read.
StudentAdd AppendRosterStudent(std::string_view name);
// Opens the roster for a change: read-write, created when missing, locked
// against every other program. Another copy listing the roster (a login, the
// records window) holds it for a moment only, so its lock is waited for.
plat::FileError OpenRosterForChange(plat::RecordFile& f);

// Removes every record with this number.
plat::FileError RemoveRosterStudent(int number);
// The same on a roster opened for a change, whose records are given.
plat::FileError RemoveRosterRecords(plat::RecordFile& f, std::vector<std::string> records,
                                    int number);
// Empties the roster.
plat::FileError EmptyRoster();
// Gives every record with this number the new name, stored trimmed, on a
// roster opened for a change whose records are given; number and class
// stay. The caller has checked the name (rec::RenameStudent).
plat::FileError RenameRosterRecords(plat::RecordFile& f, std::vector<std::string> records,
                                    int number, std::string_view name);

}  // namespace rec
