// Lesson bytes to Unicode and back with our own tables.
#include <gtest/gtest.h>

#include <string>

#include "platform/text8.h"

namespace {

TEST(Text8, Cp1252Table) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    const Case cases[] = {
        {0x41, U'A'},      {0x7F, 0x7F},      {0x80, U'\u20AC'}, {0x81, 0x81},
        {0x8D, 0x8D},      {0x8F, 0x8F},      {0x90, 0x90},      {0x9D, 0x9D},
        {0x85, U'\u2026'}, {0x91, U'\u2018'}, {0x96, U'\u2013'}, {0x97, U'\u2014'},
        {0x9F, U'\u0178'}, {0xA0, 0xA0},      {0xBD, U'\u00BD'}, {0xE9, U'\u00E9'},
        {0xFF, U'\u00FF'},
    };
    for (const Case& k : cases) {
        // The cases include 0x81, 0x8D, 0x8F, 0x90 and 0x9D mapping to themselves, so every byte
        // has its own code point.
        EXPECT_EQ(plat::Cp1252ToUnicode(k.byte), k.unicode) << std::hex << int(k.byte);
    }
}

TEST(Text8, Utf8OfBytes) {
    // Each byte becomes its code point's UTF-8, and the empty string stays empty.
    EXPECT_EQ(plat::Cp1252ToUtf8("a\x80\x96\xBD"), "a\u20AC\u2013\u00BD");
    EXPECT_EQ(plat::Cp1252ToUtf8(""), "");
}

TEST(Text8, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    std::string back;
    // All 256 bytes must survive the trip to UTF-8 and back with success reported. This holds only
    // if no two bytes share a code point.
    EXPECT_TRUE(plat::Utf8ToCp1252(plat::Cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

TEST(Text8, Utf8WithoutACodeIsRefusedKeepingTheRest) {
    struct Case {
        std::string utf8;
        bool ok;
        std::string bytes;
    };
    const Case cases[] = {
        {"Jos\u00E9 \u20AC", true, "Jos\xE9 \x80"},
        {"a\u03C0b", false, "ab"},          // pi has no code
        {"a\xC3", false, "a"},              // cut-off sequence
        {"\xFFx", false, "x"},              // not UTF-8 at all
        {"\xC0\xAF", false, ""},            // overlong encoding
        {"\xED\xA0\x80z", false, "z"},      // a surrogate
        {"\xF0\x9F\x98\x80!", false, "!"},  // outside the table
    };
    for (const Case& k : cases) {
        // `out` starts as "junk" to show the result replaces it rather than being appended.
        std::string out = "junk";
        // A character with no byte, or a malformed, overlong or surrogate sequence, makes the call
        // return false. Every convertible character around it is still kept in order.
        EXPECT_EQ(plat::Utf8ToCp1252(k.utf8, out), k.ok) << k.utf8;
        EXPECT_EQ(out, k.bytes) << k.utf8;
    }
}

TEST(Text8, SymbolEncoding) {
    struct Case {
        unsigned char code;
        char32_t unicode;
    };
    const Case cases[] = {
        {112, U'\u03C0'}, {165, U'\u221E'}, {174, U'\u2192'}, {172, U'\u2190'}, {173, U'\u2191'},
        {175, U'\u2193'}, {176, U'\u00B0'}, {177, U'\u00B1'}, {180, U'\u00D7'}, {183, U'\u2022'},
        {184, U'\u00F7'}, {185, U'\u2260'}, {186, U'\u2261'}, {187, U'\u2248'}, {163, U'\u2264'},
        {179, U'\u2265'}, {214, U'\u221A'}, {208, U'\u2220'}, {94, U'\u22A5'},  {97, U'\u03B1'},
        {98, U'\u03B2'},  {68, U'\u0394'},  {113, U'\u03B8'}, {87, U'\u03A9'},  {65, U'\u0391'},
        {48, U'0'},       {32, U' '},
    };
    for (const Case& k : cases) {
        // Symbol codes map to their code points, with the digit and space codes keeping their
        // ASCII values, as the 48 and 32 cases show.
        EXPECT_EQ(plat::SymbolToUnicode(k.code), k.unicode) << int(k.code);
    }
}

}  // namespace
