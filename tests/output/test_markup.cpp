/*
 * Checks the string helpers behind lesson text mark-up. ExpandTrigMacros handles the backslash
 * trig names, '~' quotes, backquote subscripts and decimal character escapes.
 * ProtectExponentSpaces and ExponentMarkersBalanced handle the caret and subscript groups,
 * alongside small strip, remove, count, collapse and drop helpers. ColorCodeColor and
 * SplitColorPieces read the colour escapes. Most cases are table driven, so a new case is one more
 * row. kTheta and kSub are the single bytes 129 and 250 that expansions produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/markup.h"
#include "platform/fatal.h"

namespace {

const std::string kTheta(1, char(129));
const std::string kSub(1, char(250));
const std::string kQ = "\"";

struct ExpandCase {
    std::string in;
    std::string out;
};

class ExpandTrigMacrosTest : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandTrigMacrosTest, GivesItsExpansion) {
    EXPECT_EQ(ExpandTrigMacros(GetParam().in), GetParam().out);
}

// A decimal code between backslashes becomes that one byte, for example 216 gives 0xD8.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpandTrigMacrosTest,
    ::testing::Values(
        ExpandCase{"\\ST\\", "sin " + kTheta},
        // \ST\ must not match inside \TST\ (T, not a backslash, before S).
        ExpandCase{"\\TST\\", kQ + "sin " + kTheta + kQ}, ExpandCase{"\\TT\\", "tan " + kTheta},
        ExpandCase{"\\TTT\\", kQ + "tan " + kTheta + kQ},
        ExpandCase{"\\TT2T\\", kQ + "tan^2^" + kTheta + kQ},
        ExpandCase{"\\T2T\\", "tan^2^" + kTheta}, ExpandCase{"\\COTT\\", "cot " + kTheta},
        ExpandCase{"\\TCSC2T\\", kQ + "csc^2^" + kTheta + kQ},
        ExpandCase{"\\T1C2T\\", kQ + "1/cos^2^" + kTheta + kQ},
        ExpandCase{"\\TS2TOC2T\\", kQ + "sin^2^" + kTheta + "/cos^2^" + kTheta + kQ},
        ExpandCase{"\\TCTOST\\", kQ + "cos " + kTheta + "/sin " + kTheta + kQ},
        ExpandCase{"\\TS2TPC2T\\", kQ + "sin^2^" + kTheta + " + cos^2^" + kTheta + kQ},
        ExpandCase{"\\T1MC2T\\", kQ + "1-cos^2^" + kTheta + kQ},
        ExpandCase{"If \\ST\\ = 0.5 and \\CT\\ > 0",
                   "If sin " + kTheta + " = 0.5 and cos " + kTheta + " > 0"},
        // Lower case is not a macro; its backslashes stay for the colour walk.
        ExpandCase{"\\st\\", "\\st\\"}, ExpandCase{"~word~", kQ + "word" + kQ},
        ExpandCase{"x`2`", "x" + kSub + "2" + kSub},
        ExpandCase{"\\248\\\\250\\\\129\\\\216\\\\249\\", "\xF8\xFA\x81\xD8\xF9"},
        ExpandCase{"90\\216\\", "90\xD8"}, ExpandCase{"no mark-up", "no mark-up"},
        ExpandCase{"", ""},
        // A colour escape is not touched here.
        ExpandCase{"\\rred\\z", "\\rred\\z"}));

TEST(ExpandTrigMacros, EveryMacroLeavesOnlyPrintableMarkUp) {
    // Names with a leading T (but tan's own TT/T2T) are quoted; each has a theta.
    const std::vector<std::string> macros = {
        "ST",     "TST",      "CT",     "TCT",      "TT",       "TTT",    "COTT",  "TCOTT",
        "SECT",   "TSECT",    "CSCT",   "TCSCT",    "S2T",      "TS2T",   "C2T",   "TC2T",
        "T2T",    "TT2T",     "COT2T",  "TCOT2T",   "SEC2T",    "TSEC2T", "CSC2T", "TCSC2T",
        "1ST",    "T1ST",     "1CT",    "T1CT",     "1S2T",     "T1S2T",  "1C2T",  "T1C2T",
        "TSTOCT", "TS2TOC2T", "TCTOST", "TC2TOS2T", "TS2TPC2T", "T1MS2T", "T1MC2T"};
    // Guards the list's length, so a dropped macro is noticed.
    ASSERT_EQ(macros.size(), 39u);
    for (const std::string& m : macros) {
        SCOPED_TRACE(m);
        // Angle brackets around the macro show that the surrounding text is kept untouched.
        const std::string out = ExpandTrigMacros("<\\" + m + "\\>");
        // No backslash may remain, which would otherwise be read later as a colour escape.
        EXPECT_EQ(out.find('\\'), std::string::npos);
        EXPECT_GE(CountChar(out, char(129)), 1);
        const bool quoted = m[0] == 'T' && m != "TT" && m != "T2T";
        // The leading-T rule is checked on all 39 macros at once.
        EXPECT_EQ(CountChar(out, '"'), quoted ? 2 : 0);
        // Every exponent group a macro opens must also close.
        EXPECT_TRUE(ExponentMarkersBalanced(out));
        EXPECT_EQ(out.front(), '<');
        EXPECT_EQ(out.back(), '>');
    }
}

// A blank inside a caret group or a subscript group becomes 'X', while blanks between groups stay.
TEST(ProtectExponentSpaces, OnlyBlanksInsideGroupsChange) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"x^a b^ c", "x^aXb^ c"},
        {"a" + kSub + "1 2" + kSub + " b", "a" + kSub + "1X2" + kSub + " b"},
        {"no groups here", "no groups here"},
        {"^ ^ ^", "^X^ ^"},  // the third marker opens a group with no blank after it
    };
    for (const Case& c : cases) EXPECT_EQ(ProtectExponentSpaces(c.in), c.out) << c.in;
}

// Markers must come in pairs of the same kind, and no group may open inside or across another.
TEST(ExponentMarkersBalanced, FollowsTheGroupRules) {
    struct Case {
        std::string text;
        bool balanced;
    } cases[] = {
        {"", true},
        {"no markers", true},
        {"x^2^ + y^2^", true},
        {"a" + kSub + "1" + kSub + " b^3^", true},
        {"x^2^^", false},                          // three carets
        {"x^a" + kSub + "1" + kSub + "^", false},  // subscript inside exponent
        {"x" + kSub + "a^2^" + kSub, false},       // exponent inside subscript
        {"x^a" + kSub + "^" + kSub, false},        // overlapping groups
        {"x" + kSub, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ExponentMarkersBalanced(c.text), c.balanced) << c.text;
}

TEST(MarkupStrings, StripRemoveCount) {
    EXPECT_EQ(StripExponentMarkers("x^2^"), "x2");
    EXPECT_EQ(StripExponentMarkers("a" + kSub + "1" + kSub), "a1");
    // Every character listed in the second argument is removed wherever it appears, and an empty
    // list removes nothing.
    EXPECT_EQ(RemoveChars("x^2^ + 1", "^"), "x2 + 1");
    EXPECT_EQ(RemoveChars("x^2^", ""), "x^2^");
    EXPECT_EQ(RemoveChars("banana", "an"), "b");
    EXPECT_EQ(CountChar("x^2^", '^'), 2);
    EXPECT_EQ(CountChar("", '^'), 0);
    EXPECT_EQ(CountChar("\xFA\xFA\xFA", char(250)), 3);
}

TEST(MarkupStrings, CollapseSpaces) {
    EXPECT_EQ(CollapseSpaces("one     two"), "one two");
    // A run of spaces becomes one space, including at either end.
    EXPECT_EQ(CollapseSpaces("  a  b   "), " a b ");
    EXPECT_EQ(CollapseSpaces("one two"), "one two");
    EXPECT_EQ(CollapseSpaces(""), "");
}

TEST(MarkupStrings, DropRight) {
    EXPECT_EQ(DropRight("abc", 1), "ab");
    EXPECT_EQ(DropRight("abc", 0), "abc");
    EXPECT_EQ(DropRight("abc", 3), "");
    // Dropping more characters than the string holds, or a negative count, ends the program rather
    // than returning a partial string.
    EXPECT_THROW(DropRight("abc", 4), plat::ProgramEnded);
    EXPECT_THROW(DropRight("abc", -1), plat::ProgramEnded);
}

TEST(ColorCode, LettersInEitherCase) {
    struct Case {
        char letter;
        plat::Color color;
    } cases[] = {{'b', 0xFF0000}, {'c', 0xFFFF00}, {'g', 0x00FF00}, {'k', 0x000000},
                 {'m', 0xFF00FF}, {'r', 0x0000FF}, {'w', 0xFFFFFF}, {'y', 0x00FFFF},
                 {'R', 0x0000FF}, {'Y', 0x00FFFF}, {'z', 0x123456}, {'Z', 0x123456}};
    for (const Case& c : cases) {
        // 'z' stands for the default colour passed in, so a piece can return to it.
        const auto got = out::ColorCodeColor(c.letter, 0x123456);
        ASSERT_TRUE(got.has_value()) << c.letter;
        EXPECT_EQ(*got, c.color) << c.letter;
    }
    // Any other letter, a digit, a backslash or a NUL gives no colour.
    for (char bad : {'q', 'a', '1', '\\', '\0'}) {
        EXPECT_FALSE(out::ColorCodeColor(bad, 0).has_value()) << int(bad);
    }
}

struct SplitCase {
    std::string text;
    std::vector<out::ColorPiece> pieces;
};

class SplitColorPiecesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitColorPiecesTest, Pieces) {
    constexpr plat::Color kDefault = 0xABCDEF;
    const auto got = out::SplitColorPieces(GetParam().text, kDefault);
    // An assert here keeps the loop from indexing past the shorter list.
    ASSERT_EQ(got.size(), GetParam().pieces.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, GetParam().pieces[i].text) << i;
        EXPECT_EQ(got[i].color, GetParam().pieces[i].color) << i;
    }
}

// This must equal kDefault in the test body, since the table's expected colours use it.
constexpr plat::Color kD = 0xABCDEF;
INSTANTIATE_TEST_SUITE_P(
    Table, SplitColorPiecesTest,
    ::testing::Values(SplitCase{"plain", {{"plain", kD}}}, SplitCase{"", {{"", kD}}},
                      SplitCase{"plain \\rred\\z plain",
                                {{"plain ", kD}, {"red", 0x0000FF}, {" plain", kD}}},
                      SplitCase{"\\Yyellow", {{"yellow", 0x00FFFF}}},
                      SplitCase{"\\r", {{"", 0x0000FF}}},
                      // An escape in the last two places is dropped with the walk's end.
                      SplitCase{"ab\\r", {{"ab", kD}}},
                      // A lone backslash at the end is dropped, never read past.
                      SplitCase{"ab\\", {{"ab", kD}}}, SplitCase{"\\", {{"", kD}}},
                      SplitCase{"a\\r\\gb", {{"a", kD}, {"", 0x0000FF}, {"b", 0x00FF00}}}));

TEST(SplitColorPieces, WrongLetterEndsTheProgram) {
    // An unknown colour letter ends the program, wherever it appears.
    EXPECT_THROW(out::SplitColorPieces("bad \\q escape", 0), plat::ProgramEnded);
    EXPECT_THROW(out::SplitColorPieces("\\qx", 0), plat::ProgramEnded);
}

TEST(SplitColorPieces, MoreThanTwentyPiecesAreKept) {
    std::string text;
    // Each "\\rx" opens one red piece, so 30 escapes must give 30 pieces with none merged or lost.
    for (int i = 0; i < 30; ++i) text += "\\rx";
    EXPECT_EQ(out::SplitColorPieces(text, 0).size(), 30u);
}

}  // namespace
