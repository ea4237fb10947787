#pragma once
// The lines of the login and roster lists: the visible name first, then
// fields far beyond the visible width, read back by their position.
#include <array>
#include <string>
#include <string_view>

// Lines 1 to 99 (element 0 unused): the students of the local roster, or of
// the chosen class at the network login.
extern std::array<std::string, 100> gStudentLines;
// Lines 1 to 99: the classes of the class list.
extern std::array<std::string, 100> gClassLines;
// The chosen student's password after DecodePassword; "" when there is none.
extern std::string gStudentPassword;

// The stored password field unscrambled: blanks trimmed, each byte 10 less.
std::string DecodePassword(std::string_view field);

namespace rec {

// Both logins' message for a roster they cannot read.
constexpr const char* kRosterReadFailed = "Failed in attempt to read file STUDENTS.DAT";

constexpr int kMaxRosterStudents = 99;
constexpr int kMaxClasses = 99;

// RosterListLine of a single-user record: name (21), 100 blanks, number (2).
std::string RosterListLine(std::string_view record);
// RosterListLine of a network record: name (21), 100 blanks, number (2),
// scrambled password (6).
std::string NetworkRosterListLine(std::string_view record);
// ClassListLine: class name (25), 100 blanks, pass percent (3), number (2).
std::string ClassListLine(std::string_view record);

// Fields read back from the lines. A short or damaged line gives blanks and
// a number of 0 rather than reading outside it.
std::string LineField(std::string_view line, int first, int length);  // first from 1
int LineNumber(std::string_view line, int first, int length);
// The number in the last two characters (single-user lines, class lines).
int LastTwoNumber(std::string_view line);
// The student number of a network roster line (characters 122 and 123).
int NetworkLineStudentNumber(std::string_view line);
// The class line's pass percent (characters 126 to 128) when it is a number.
bool ClassLinePercent(std::string_view line, double& percent);

// Blanks removed: both ends, the left end, the right end.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// Upper case of Windows-1252 text, accented letters included.
std::string UpperCp1252(std::string_view s);

// The lines and the password back to the program's start.
void ResetRosterLines();

}  // namespace rec
