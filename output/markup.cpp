/*
 * Rewrites and inspects lesson mark-up as plain byte strings. ExpandTrigMacros applies two
 * replacement tables in turn. The macros, skipped when the text has no backslash, come first, so
 * the escapes they write are converted by the second table in the same call. The exponent helpers
 * walk the text once, toggling a flag at each "^" or subscript marker. SplitColorPieces cuts a
 * text into coloured runs at backslash-letter escapes through ColorCodeColor, and SplitLines cuts
 * it at each carriage return.
 */
#include "output/markup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "platform/fatal.h"

namespace {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

// In table order: a longer macro never contains a shorter one with its
// backslashes, so the order only matters where an expansion meets the text
// that follows it.
constexpr Replacement kTrigMacros[] = {
    {"\\ST\\", "sin \\129\\"},
    {"\\TST\\", "~sin \\129\\~"},
    {"\\CT\\", "cos \\129\\"},
    {"\\TCT\\", "~cos \\129\\~"},
    {"\\TT\\", "tan \\129\\"},
    {"\\TTT\\", "~tan \\129\\~"},
    {"\\COTT\\", "cot \\129\\"},
    {"\\TCOTT\\", "~cot \\129\\~"},
    {"\\SECT\\", "sec \\129\\"},
    {"\\TSECT\\", "~sec \\129\\~"},
    {"\\CSCT\\", "csc \\129\\"},
    {"\\TCSCT\\", "~csc \\129\\~"},
    {"\\S2T\\", "sin^2^\\129\\"},
    {"\\TS2T\\", "~sin^2^\\129\\~"},
    {"\\C2T\\", "cos^2^\\129\\"},
    {"\\TC2T\\", "~cos^2^\\129\\~"},
    {"\\T2T\\", "tan^2^\\129\\"},
    {"\\TT2T\\", "~tan^2^\\129\\~"},
    {"\\COT2T\\", "cot^2^\\129\\"},
    {"\\TCOT2T\\", "~cot^2^\\129\\~"},
    {"\\SEC2T\\", "sec^2^\\129\\"},
    {"\\TSEC2T\\", "~sec^2^\\129\\~"},
    {"\\CSC2T\\", "csc^2^\\129\\"},
    {"\\TCSC2T\\", "~csc^2^\\129\\~"},
    {"\\1ST\\", "1/sin \\129\\"},
    {"\\T1ST\\", "~1/sin \\129\\~"},
    {"\\1CT\\", "1/cos \\129\\"},
    {"\\T1CT\\", "~1/cos \\129\\~"},
    {"\\1S2T\\", "1/sin^2^\\129\\"},
    {"\\T1S2T\\", "~1/sin^2^\\129\\~"},
    {"\\1C2T\\", "1/cos^2^\\129\\"},
    {"\\T1C2T\\", "~1/cos^2^\\129\\~"},
    {"\\TSTOCT\\", "~sin \\129\\/cos \\129\\~"},
    {"\\TS2TOC2T\\", "~sin^2^\\129\\/cos^2^\\129\\~"},
    {"\\TCTOST\\", "~cos \\129\\/sin \\129\\~"},
    {"\\TC2TOS2T\\", "~cos^2^\\129\\/sin^2^\\129\\~"},
    {"\\TS2TPC2T\\", "~sin^2^\\129\\ + cos^2^\\129\\~"},
    {"\\T1MS2T\\", "~1-sin^2^\\129\\~"},
    {"\\T1MC2T\\", "~1-cos^2^\\129\\~"},
};

const Replacement kCharEscapes[] = {
    {"~", "\""},         {"`", "\xFA"},       {"\\248\\", "\xF8"}, {"\\250\\", "\xFA"},
    {"\\129\\", "\x81"}, {"\\216\\", "\xD8"}, {"\\249\\", "\xF9"},
};

// Every occurrence, left to right, without rescanning replaced text.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // A text with no match is left as it is, without building a copy.
    if (s.find(from) == std::string::npos) return;
    std::string result;
    result.reserve(s.size());
    std::size_t pos = 0;
    // The search resumes after the match in the original string, so text inserted from "to" is
    // never matched again. For example, replacing "aa" in "aaa" makes one replacement and keeps
    // the last "a".
    for (std::size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(s, pos, hit - pos);
        result.append(to);
    }
    result.append(s, pos, std::string::npos);
    s = std::move(result);
}

}  // namespace

std::string ExpandTrigMacros(const std::string& s) {
    std::string result = s;
    // Macros all start with a backslash: most texts have none.
    if (result.find('\\') != std::string::npos) {
        for (const Replacement& r : kTrigMacros) ReplaceAll(result, r.from, r.to);
    }
    for (const Replacement& r : kCharEscapes) ReplaceAll(result, r.from, r.to);
    return result;
}

std::string ProtectExponentSpaces(const std::string& s) {
    std::string result = s;
    bool exponent = false, subscript = false;
    // Each kind of marker toggles only its own flag, so a blank is replaced while either group is
    // open. An unmatched marker leaves the rest of the text protected.
    for (char& c : result) {
        if (c == '^') {
            exponent = !exponent;
        } else if (c == out::kSubscriptMarker) {
            subscript = !subscript;
        } else if (c == ' ' && (exponent || subscript)) {
            c = 'X';
        }
    }
    return result;
}

bool ExponentMarkersBalanced(const std::string& s) {
    // Odd counts are rejected first. The walk then rejects a marker of one kind while a group of
    // the other kind is open: "^a" followed by a subscript marker fails at that marker.
    if (CountChar(s, '^') % 2 != 0 || CountChar(s, out::kSubscriptMarker) % 2 != 0) return false;
    bool exponent = false, subscript = false;
    for (char c : s) {
        if (c == '^') {
            if (subscript) return false;
            exponent = !exponent;
        } else if (c == out::kSubscriptMarker) {
            if (exponent) return false;
            subscript = !subscript;
        }
    }
    return !exponent && !subscript;
}

std::string StripExponentMarkers(const std::string& s) {
    return RemoveChars(s, std::string{'^', out::kSubscriptMarker});
}

std::string RemoveChars(const std::string& s, const std::string& chars) {
    std::string result;
    result.reserve(s.size());
    for (char c : s) {
        if (chars.find(c) == std::string::npos) result += c;
    }
    return result;
}

int CountChar(const std::string& s, char ch) {
    return int(std::count(s.begin(), s.end(), ch));
}

std::string DropRight(const std::string& s, int n) {
    // An n equal to the length gives an empty string. A negative or larger n fails the check
    // instead of wrapping around as a size_t.
    plat::Check(n >= 0 && std::size_t(n) <= s.size());
    return s.substr(0, s.size() - std::size_t(n));
}

std::string CollapseSpaces(const std::string& s) {
    std::string result;
    result.reserve(s.size());
    for (char c : s) {
        // Only blanks are collapsed, and tabs pass through. A leading or trailing run still leaves
        // one blank.
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        result += c;
    }
    return result;
}

namespace out {

std::optional<plat::Color> ColorCodeColor(char letter, plat::Color defaultColor) {
    static constexpr plat::Color kPalette[] = {
        0xFF0000,  // b blue
        0xFFFF00,  // c cyan
        0x00FF00,  // g green
        0x000000,  // k black
        0xFF00FF,  // m magenta
        0x0000FF,  // r red
        0xFFFFFF,  // w white
        0x00FFFF,  // y yellow
    };
    // Lowering the letter first makes the lookup ignore case.
    const char lower = char(std::tolower(static_cast<unsigned char>(letter)));
    // strchr would match the string's terminating zero for a zero letter, so that letter is
    // rejected before the search.
    if (lower == '\0') return std::nullopt;
    const char* at = std::strchr(kColorLetters, lower);
    if (at == nullptr) return std::nullopt;
    // The letter's position in kColorLetters indexes the palette. "z" sits at index 8, one past
    // the last palette entry, so it maps to the caller's default.
    const std::size_t index = std::size_t(at - kColorLetters);
    if (index == std::size(kPalette)) return defaultColor;  // z
    return kPalette[index];
}

std::vector<ColorPiece> SplitColorPieces(const std::string& s, plat::Color defaultColor) {
    auto colorOf = [defaultColor](char letter) {
        const std::optional<plat::Color> c = ColorCodeColor(letter, defaultColor);
        plat::Check(c.has_value());
        return *c;
    };

    std::vector<ColorPiece> pieces;
    std::size_t i = 0;
    // A leading escape colours the first piece instead of adding an empty default piece: "\rab"
    // gives one red piece, "ab".
    if (s.size() >= 2 && s[0] == '\\') {
        pieces.push_back({"", colorOf(s[1])});
        i = 2;
    } else {
        pieces.push_back({"", defaultColor});
    }
    for (; i < s.size(); ++i) {
        if (s[i] != '\\') {
            pieces.back().text += s[i];
            continue;
        }
        // An escape without a text after it ends the walk; this also keeps a
        // lone backslash at the very end from being read past.
        if (i + 2 >= s.size()) break;
        // "a\gbc" gives "a" in the default colour and "bc" in green, while "a\g" stops at the
        // escape and leaves only "a".
        pieces.push_back({"", colorOf(s[i + 1])});
        ++i;
    }
    return pieces;
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        // Only "\r" splits the text, so a "\n" after it stays at the start of the next line.
        const size_t cr = s.find('\r', start);
        if (cr == std::string::npos) {
            // The tail is pushed even when it is empty. That is what gives a trailing break an
            // empty last line and an empty text one empty line.
            lines.push_back(s.substr(start));
            return lines;
        }
        lines.push_back(s.substr(start, cr - start));
        start = cr + 1;
    }
}

}  // namespace out
