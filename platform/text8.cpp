/*
 * Converts between 8-bit Windows-1252 text and UTF-8, and maps Symbol-font bytes to Unicode, all
 * through fixed tables rather than the locale. Bytes become UTF-8 by looking each one up
 * (Cp1252ToUnicode) and encoding it (AppendUtf8). The reverse decodes one code point at a time
 * (NextCodePoint), then finds its byte (UnicodeToCp1252), dropping any that fail and reporting
 * that in the result. The tables are indexed from 0x80, 32 and 160.
 */
#include "platform/text8.h"

#include <array>

namespace plat {

namespace {

// Codes 0x80-0x9F of Windows-1252; the five undefined ones keep their value,
// as Latin-1 would, so that any byte survives a round trip.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The Symbol encoding, codes 32-126 and 160-254 (standard Adobe assignments;
// the bracket pieces and extenders take their Unicode equivalents).
constexpr std::array<char32_t, 95> kSymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,  // 32-39
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,  // 40-47
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 48-55
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 56-63
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // 64-71
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // 72-79
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // 80-87
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,  // 88-95
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // 96-103
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // 104-111
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // 112-119
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C,          // 120-126
};
constexpr std::array<char32_t, 95> kSymbolHigh = {
    0x20AC,
    0x03D2,
    0x2032,
    0x2264,
    0x2044,
    0x221E,
    0x0192,
    0x2663,  // 160-167
    0x2666,
    0x2665,
    0x2660,
    0x2194,
    0x2190,
    0x2191,
    0x2192,
    0x2193,  // 168-175
    0x00B0,
    0x00B1,
    0x2033,
    0x2265,
    0x00D7,
    0x221D,
    0x2202,
    0x2022,  // 176-183
    0x00F7,
    0x2260,
    0x2261,
    0x2248,
    0x2026,
    0x23D0,
    0x23AF,
    0x21B5,  // 184-191
    0x2135,
    0x2111,
    0x211C,
    0x2118,
    0x2297,
    0x2295,
    0x2205,
    0x2229,  // 192-199
    0x222A,
    0x2283,
    0x2287,
    0x2284,
    0x2282,
    0x2286,
    0x2208,
    0x2209,  // 200-207
    0x2220,
    0x2207,
    0x00AE,
    0x00A9,
    0x2122,
    0x220F,
    0x221A,
    0x22C5,  // 208-215
    0x00AC,
    0x2227,
    0x2228,
    0x21D4,
    0x21D0,
    0x21D1,
    0x21D2,
    0x21D3,  // 216-223
    0x25CA,
    0x2329,
    0x00AE,
    0x00A9,
    0x2122,
    0x2211,
    0x239B,
    0x239C,  // 224-231
    0x239D,
    0x23A1,
    0x23A2,
    0x23A3,
    0x23A7,
    0x23A8,
    0x23A9,
    0x23AA,  // 232-239
    0x00F0 /* undefined */,
    0x232A,
    0x222B,
    0x2320,
    0x23AE,
    0x2321,
    0x239E,
    0x239F,  // 240-247
    0x23A0,
    0x23A4,
    0x23A5,
    0x23A6,
    0x23AB,
    0x23AC,
    0x23AD,  // 248-254
};

// Encodes one code point as 1 to 4 bytes chosen by its range. For example, 0x20AC is below
// 0x10000, so it gives 0xE0|0x2, 0x80|0x02 and 0x80|0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; false on a malformed one (pos then
// skips one byte).
bool NextCodePoint(std::string_view s, size_t& pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t min = 0;
    // The lead byte fixes how many continuation bytes follow and the smallest value that length
    // may encode, so overlong forms can be rejected after assembly.
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F, extra = 1, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F, extra = 2, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07, extra = 3, min = 0x10000;
    } else {
        // A stray continuation byte or a lead of 0xF8 and up fails at once.
        ++pos;
        return false;
    }
    // The last continuation byte would lie past the end, so only the lead byte is consumed.
    if (extra > 0 && pos + extra >= s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // A byte that is not a continuation ends the sequence early; only the lead is consumed, so
        // that byte is read again as a new start.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // From here the whole sequence is consumed even when its value is then rejected: overlong
    // forms, values above 0x10FFFF and surrogates.
    pos += extra + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    return true;
}

bool UnicodeToCp1252(char32_t cp, unsigned char& byte) {
    // ASCII and 0xA0-0xFF map to themselves; everything else needs the table search, whose index
    // plus 0x80 is the byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    for (size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char c) {
    // Only 0x80-0x9F differ from Latin-1; every other byte is its own code point.
    if (c >= 0x80 && c <= 0x9F) return kCp1252High[c - 0x80];
    return c;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Twice the input is only a size hint, since table entries of 0x800 and above take three
    // bytes.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    bool all = true;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        unsigned char byte = 0;
        // NextCodePoint always advances pos by at least one, so the loop ends. A character that
        // fails adds nothing to out and only clears the result.
        if (NextCodePoint(utf8, pos, cp) && UnicodeToCp1252(cp, byte)) {
            out += char(byte);
        } else {
            all = false;
        }
    }
    return all;
}

char32_t SymbolToUnicode(unsigned char c) {
    // Bytes 0-31, 127-159 and 255 fall outside both tables and are returned unchanged.
    if (c >= 32 && c <= 126) return kSymbolLow[c - 32];
    if (c >= 160 && c <= 254) return kSymbolHigh[c - 160];
    return c;
}

}  // namespace plat
