#pragma once
// The glyph sheet: the 16 x 25 pixel images of the special characters that
// are copied rather than drawn, in three row groups (lesson panel, wiper box,
// answer boxes), each in its target's colours. Drawn by code at first use.
#include <QImage>

namespace res {

constexpr int kGlyphSheetWidth = 921;
constexpr int kGlyphSheetHeight = 455;
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 25;

// Row group of a glyph target: 1 lesson panel, 2 wiper box, 3 answer boxes.
constexpr int GlyphGroupTop(int target) {
    return 200 + 85 * (target - 1);
}

// The cell of a code from 127 to 255: three bands of 43 codes, 25 pixels
// apart, each starting at x = 20. The glyph of 249 sits one pixel lower, and
// so does the rectangle read for it.
constexpr int GlyphCellX(int code) {
    return 20 + 16 * ((code - 127) % 43);
}
constexpr int GlyphCellY(int target, int code) {
    return GlyphGroupTop(target) + 25 * ((code - 127) / 43) + (code == 249 ? 1 : 0);
}

// Colours of a row group, 0x00BBGGRR.
struct GlyphColors {
    unsigned fore;
    unsigned back;
};
constexpr GlyphColors GlyphGroupColors(int target) {
    return target == 1   ? GlyphColors{0xFFFFFF, 0xFF0000}
           : target == 2 ? GlyphColors{0x000000, 0xFFFFFF}
                         : GlyphColors{0x000000, 0xFFFF80};
}

// The codes whose cells a row group holds.
bool GlyphSheetHolds(int target, int code);

// The whole sheet, kGlyphSheetWidth x kGlyphSheetHeight.
QImage MakeGlyphSheet();

}  // namespace res
