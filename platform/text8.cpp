#include "platform/text8.h"

namespace plat {

char32_t Cp1252ToUnicode(unsigned char c) {
    return c;
}
std::string Cp1252ToUtf8(std::string_view bytes) {
    return std::string(bytes);
}
bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
    out = std::string(utf8);
    return true;
}
char32_t SymbolToUnicode(unsigned char c) {
    return c;
}

}  // namespace plat
