#pragma once
// The data files' names, record layouts and field conventions, and the two
// roster look-ups every listing uses.
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace rec {

constexpr int kRosterLength = 25;
constexpr int kNetworkRosterLength = 31;
constexpr int kClassLength = 32;
constexpr int kActivityLength = 25;
constexpr int kDiagnosticLength = 72;

// The code this program writes into its records; records whose code begins
// with the same letter come from programs of the same series.
inline constexpr std::string_view kProductCode = "Q5";
bool SeriesProduct(std::string_view productCode);

// A number field read as the readers do: leading blanks skipped, then the
// longest run of decimal digits; no digits give 0.
long long LeadingNumber(std::string_view field);
bool AllDigits(std::string_view field);
// Zero-padded decimal text ("00" format); a wider number is written whole.
std::string ZeroPadded(long long n, int width);
// Right-aligned decimal text ("@@@" format); a wider number is written whole.
std::string RightAligned(long long n, int width);
// Today's date as the records store it: "mmddyy".
std::string TodayMmddyy();

// The fields of an ActivityRecord (characters 1-25).
struct ActivityFields {
    std::string product;  // 2 characters
    int classNum = 0, studentNum = 0;
    std::string date;  // "mmddyy"
    int unit = 0, lesson = 0, attempted = 0, correct = 0, minutes = 0;
};
ActivityFields ParseActivity(std::string_view record);

// Data file paths in the data folder, spelled as the program names them.
std::string DataFile(std::string_view name);

// What the roster said of a student read earlier (by a window, the login,
// the logged-in student): it holds that number under that name, it does
// not, or it could not be read to tell.
enum class RosterCheck { Listed, NotListed, RosterUnread };

// The roster's names by student number, read once for a whole listing (the
// first record of a number wins, as the look-up finds it).
class RosterNames {
  public:
    // Damaged roster records give no name.
    plat::FileError Load();
    // The 21-character name field, or "" for a number not on the roster.
    const std::string& NameOf(int studentNum) const;
    // Whether the roster as loaded has a whole record that holds this number
    // under this name (compared as the roster manager compares names);
    // RosterUnread when it could not be loaded. `held` gets that record's
    // name field.
    RosterCheck Check(int studentNum, std::string_view name, std::string* held = nullptr) const;

  private:
    bool loaded_ = false;
    std::vector<std::string> names_ = std::vector<std::string>(100);  // by number, 0 to 99
    std::vector<std::string> records_;                                // the whole records
};

}  // namespace rec

// s padded with blanks on the right to n characters, or cut to n.
std::string PadRight(std::string_view s, int n);
// The first 21 characters: the name field of a roster record or list line.
std::string LeftName(std::string_view s);
// A single-user roster record: name (21), number left-aligned (2), "99".
std::string MakeStudentRecord(std::string_view name, int number);
// Whether a record of the single-user roster has this student number.
bool StudentNumberUsed(int n);
// The name field (21 characters, blanks kept) of the first whole roster
// record with this number, or "".
std::string StudentNameFromNumber(int n);
