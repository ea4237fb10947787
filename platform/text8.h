#pragma once
#include <string>
#include <string_view>

namespace plat {

// Lesson text is 8-bit (Windows-1252 with codes 127-255 carrying the lesson's
// special characters). These conversions use our own table, never the locale.
char32_t Cp1252ToUnicode(unsigned char c);

// UTF-8 text of the bytes, for widgets and message boxes.
std::string Cp1252ToUtf8(std::string_view bytes);

// Bytes of a UTF-8 text; false when a character has no Windows-1252 code
// (out is then left with what could be converted).
bool Utf8ToCp1252(std::string_view utf8, std::string& out);

// The "Symbol" font's encoding (112 pi, 165 infinity, 174 right arrow, ...).
char32_t SymbolToUnicode(unsigned char c);

}  // namespace plat
