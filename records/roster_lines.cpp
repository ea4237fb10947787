/*
 * Builds and reads the lines of the login and roster lists. Each line holds a record's name, then
 * 100 blanks, then hidden fields. Those fields are read back by 1-based position through
 * LineField. The file also holds the shared line arrays and password, blank-trimming helpers and
 * Windows-1252 upper-casing for name comparison.
 */
#include "records/roster_lines.h"

#include "records/layouts.h"

std::array<std::string, 100> gStudentLines;
std::array<std::string, 100> gClassLines;
std::string gStudentPassword;

std::string DecodePassword(std::string_view field) {
    std::string decoded = rec::Trim(field);
    // Byte arithmetic: a stored byte below 10 wraps round to a byte that no
    // key of the password box types, so such a password never matches.
    for (char& c : decoded) c = char(static_cast<unsigned char>(c) - 10);
    return decoded;
}

namespace rec {
namespace {

const std::string kHiddenGap(100, ' ');

}  // namespace

// LineField("AB", 2, 3) gives "B  "; a start past the line gives all blanks; a first below 1 or a
// length of 0 gives "".
std::string LineField(std::string_view line, int first, int length) {
    if (first < 1 || length <= 0) return {};
    const size_t from = size_t(first - 1);
    std::string field(from < line.size() ? line.substr(from, size_t(length)) : std::string_view());
    field.resize(size_t(length), ' ');
    return field;
}

int LineNumber(std::string_view line, int first, int length) {
    return int(LeadingNumber(LineField(line, first, length)));
}

std::string RosterListLine(std::string_view record) {
    return LineField(record, 1, 21) + kHiddenGap + LineField(record, 22, 2);
}

std::string NetworkRosterListLine(std::string_view record) {
    return LineField(record, 1, 21) + kHiddenGap + LineField(record, 22, 2) +
           LineField(record, 26, 6);
}

// Record characters 28 to 32 carry the percent and then the number. On the line, the percent sits
// at 126 to 128 and the number at 129 to 130, where LastTwoNumber reads it.
std::string ClassListLine(std::string_view record) {
    return LineField(record, 1, 25) + kHiddenGap + LineField(record, 28, 5);
}

int LastTwoNumber(std::string_view line) {
    // On a single-user line the last two characters are the number at 122 and 123.
    if (line.size() < 2) return 0;
    return int(LeadingNumber(line.substr(line.size() - 2)));
}

int NetworkLineStudentNumber(std::string_view line) {
    return LineNumber(line, 122, 2);
}

bool ClassLinePercent(std::string_view line, double& percent) {
    // A number as the administration program writes it: digits, perhaps with
    // blanks around them and a decimal point.
    const std::string field = Trim(LineField(line, 126, 3));
    int digits = 0, points = 0;
    for (char c : field) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    // Accepts "60", "7.5" or "60."; rejects "", ".", "6a" or "1.2.3" and leaves `percent`
    // untouched.
    if (digits == 0 || points > 1) return false;
    // The field holds at least one digit, only digits and at most one point, so stod parses it.
    percent = std::stod(field);
    return true;
}

std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
    return LTrim(RTrim(s));
}

std::string UpperCp1252(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // a to z and 0xE0 to 0xFE move down 0x20, except 0xF7, the division sign. š, œ and ž sit
        // 0x10 above their capitals, and ÿ's capital is 0x9F. Other bytes stay unchanged.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = char(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)  // š œ ž
            ch = char(c - 0x10);
        else if (c == 0xFF)  // ÿ
            ch = char(0x9F);
    }
    return out;
}

void ResetRosterLines() {
    for (std::string& line : gStudentLines) line.clear();
    for (std::string& line : gClassLines) line.clear();
    gStudentPassword.clear();
}

}  // namespace rec
