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

// Appends the name under the smallest free number; `number` gets it. Nothing
// is written, and `number` stays 0, when the roster is full or already holds
// the name (`nameTaken`): another copy may have added it since the window's
// list was read.
plat::FileError AppendRosterStudent(std::string_view name, int& number, bool* nameTaken = nullptr);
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
// Gives every record with this number the new name; number and class stay.
plat::FileError RenameRosterStudent(int number, std::string_view name);
// The same on a roster opened for a change, whose records are given.
plat::FileError RenameRosterRecords(plat::RecordFile& f, std::vector<std::string> records,
                                    int number, std::string_view name);

}  // namespace rec
