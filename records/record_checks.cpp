#include "records/record_checks.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/text8.h"

namespace rec {
namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Digits(std::string_view field) {
    for (char c : field)
        if (!Digit(c)) return false;
    return true;
}

// A character of stored text, a name say: a Windows-1252 character that is
// no control code (a line end, a NUL, the five codes the code page leaves
// undefined).
bool TextCharacter(char c) {
    const char32_t u = plat::Cp1252ToUnicode(static_cast<unsigned char>(c));
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F);
}

bool Text(std::string_view field) {
    return std::all_of(field.begin(), field.end(), TextCharacter);
}

// Text fields are left-aligned and blank-padded: a name begins with a
// character that is not a blank.
bool NameField(std::string_view field) {
    return !field.empty() && field[0] != ' ' && Text(field);
}

// "7 " or "42", 1 to 99: the single-user roster writes its numbers
// left-aligned.
bool LeftAlignedNumber(std::string_view field) {
    return field.size() == 2 && Digit(field[0]) && (Digit(field[1]) || field[1] == ' ') &&
           field != "0 " && field != "00";
}

// Decimal digits, perhaps with blanks around them, as another program of the
// series may align them.
bool PaddedNumber(std::string_view field) {
    size_t a = field.find_first_not_of(' ');
    if (a == std::string_view::npos) return false;
    size_t b = field.find_last_not_of(' ');
    return Digits(field.substr(a, b - a + 1));
}

// A class number: digits, and no class is numbered 0.
bool ClassNumber(std::string_view field) {
    return PaddedNumber(field) && field.find_first_not_of(" 0") != std::string_view::npos;
}

bool Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter, then a letter or a digit: "Q5" and the codes of the other
// programs of the series.
bool ProductCode(std::string_view field) {
    return field.size() == 2 && Letter(field[0]) && (Letter(field[1]) || Digit(field[1]));
}

// "mmddyy" with a month 01-12 and a day 01-31.
bool Date(std::string_view field) {
    if (!Digits(field)) return false;
    const int month = (field[0] - '0') * 10 + (field[1] - '0');
    const int day = (field[2] - '0') * 10 + (field[3] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

bool RecordIsWhole(Layout layout, std::string_view r) {
    switch (layout) {
        case Layout::Roster:
            return r.size() == 25 && NameField(r.substr(0, 21)) &&
                   LeftAlignedNumber(r.substr(21, 2)) && Digits(r.substr(23, 2));
        case Layout::NetworkRoster:
            // The password field is scrambled bytes of any kind.
            return r.size() == 31 && NameField(r.substr(0, 21)) && PaddedNumber(r.substr(21, 2)) &&
                   ClassNumber(r.substr(23, 2));
        case Layout::Classes:
            // The two characters after the name are never read, and a percent
            // that is no number means 60; both are text all the same.
            return r.size() == 32 && NameField(r.substr(0, 25)) && Text(r.substr(25, 5)) &&
                   ClassNumber(r.substr(30, 2));
        case Layout::Activity:
            return r.size() == 25 && ProductCode(r.substr(0, 2)) && Digits(r.substr(2, 4)) &&
                   Date(r.substr(6, 6)) && Digits(r.substr(12, 13));
    }
    return false;
}

plat::FileError ReadCheckedRecords(const plat::RecordFile& file, Layout layout,
                                   CheckedRecords& out) {
    out = {};
    bool partialTail = false;
    if (plat::FileError e = file.ReadAll(out.records, &partialTail)) return e;
    out.count = (long long)out.records.size();
    auto damaged =
        std::remove_if(out.records.begin(), out.records.end(),
                       [layout](const std::string& r) { return !RecordIsWhole(layout, r); });
    out.damaged = (out.records.end() - damaged) + (partialTail ? 1 : 0);
    out.records.erase(damaged, out.records.end());
    return {};
}

std::string DamagedRecordsText(std::string_view fileName, long long count) {
    const std::string file(fileName);
    if (count == 1)
        return file + " holds 1 damaged record. It is not shown, and the file is left as it is.";
    return file + " holds " + std::to_string(count) +
           " damaged records. They are not shown, and the file is left as it is.";
}

void DamagedRecordsNotice::Report(std::string_view fileName, long long count) {
    if (count <= 0) return;
    if (std::find(told_.begin(), told_.end(), fileName) != told_.end()) return;
    told_.emplace_back(fileName);
    plat::MsgBox(DamagedRecordsText(fileName, count), plat::kOkOnly | plat::kExclamation);
}

}  // namespace rec
