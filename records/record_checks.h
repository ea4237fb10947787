#pragma once
// Every record read from a data file is checked field by field before it is
// used: random bytes, a file that went through a text editor (a line end
// after each record shifts all that follow), a record cut short or a field
// written too wide give records that do not fit their layout. Such records
// are skipped, the window that read the file says how many, and the file is
// left as it is (records stay where their number puts them; nothing is
// re-aligned).
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace rec {

enum class Layout {
    Roster,         // STUDENTS.DAT, single-user: name, number "7 ", "99"
    NetworkRoster,  // STUDENTS.DAT, network: name, number, class, password
    Classes,        // CLASSES.DAT: name, 2 unread, percent, number
    Activity        // RECORDS.DAT
};

// Whether the record holds in each field what the layout lets it hold:
// names left-aligned in characters a name can have, digits in number
// fields, a real month and day in dates.
bool RecordIsWhole(Layout layout, std::string_view record);

// The records of an open file that pass the check, in file order, and the
// number that did not. A file ending in part of a record (an append cut off
// on another machine) has one more damaged record than whole ones that
// failed, though its record count stays that of its whole records.
struct CheckedRecords {
    std::vector<std::string> records;
    long long damaged = 0;
    long long count = 0;  // whole records, damaged ones included
};
plat::FileError ReadCheckedRecords(const plat::RecordFile& file, Layout layout,
                                   CheckedRecords& out);

// What a window says about the records it skipped, naming the file.
std::string DamagedRecordsText(std::string_view fileName, long long count);

// Says it once per file for the window that owns it: a window that reads
// the same file again (another class, another sort order) says nothing new.
class DamagedRecordsNotice {
  public:
    void Report(std::string_view fileName, long long count);

  private:
    std::vector<std::string> told_;
};

}  // namespace rec
