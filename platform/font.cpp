#include "platform/font.h"

#include "platform/qt_font.h"
#include "platform/units.h"

namespace plat {

QFont MakeQFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(spec.name));
    f.setPixelSize(PointsToPixels(spec.size));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikethrough);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void InstallFontSubstitutes() {}
std::vector<std::string> MissingFontPackages() {
    return {};
}
int FontTextWidth(const FontSpec&, std::string_view) {
    return 0;
}
int FontTextHeight(const FontSpec& font) {
    return PointsToPixels(font.size);
}
int FontAscent(const FontSpec& font) {
    return PointsToPixels(font.size);
}
int FixedPitchAdvance(const FontSpec&) {
    return 0;
}

}  // namespace plat
