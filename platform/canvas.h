#pragma once
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace plat {

// Drawing modes of the picture-box methods (the values the lessons store).
enum class DrawMode { Invert = 6, XorPen = 7, NotXorPen = 10, CopyPen = 13 };
enum class FillStyle { Solid = 0, Transparent = 1 };
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };
enum class BkMode { Transparent = 1, Opaque = 2 };

// Raster operations of BitBlt (the Windows codes).
enum class Rop : std::uint32_t {
    SrcCopy = 0x00CC0020,
    SrcPaint = 0x00EE0086,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
    SrcErase = 0x00440328,
    NotSrcCopy = 0x00330008,
    NotSrcErase = 0x001100A6,
    MergePaint = 0x00BB0226,
    DstInvert = 0x00550009,
    Blackness = 0x00000042,
    Whiteness = 0x00FF0062,
};

// GDI pen and solid brush as value objects: "creating" one is building the
// value, "deleting" it is letting it go.
struct Pen {
    int width = 1;
    Color color = kBlack;
    DrawStyle style = DrawStyle::Solid;
};
struct Brush {
    bool null = false;  // a hollow brush fills nothing
    Color color = kWhite;
};

struct Point {
    int x = 0;
    int y = 0;
};

// A drawing surface with persistent contents: the backing image of a picture
// box, or a memory bitmap. Carries the picture box's drawing state and offers
// both its methods (in the surface's scale) and the GDI subset (in pixels).
// Nothing is antialiased: every result is pixel-exact.
class Canvas {
  public:
    Canvas(int width = 1, int height = 1, Color back = kWhite, bool monochrome = false);

    // --- size and pixels
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Keeps the top-left contents; new pixels take the back colour.
    void Resize(int width, int height);
    bool Monochrome() const { return mono_; }
    Color Pixel(int x, int y) const;  // black outside the surface
    void SetPixel(int x, int y, Color c);
    const QImage& Image() const { return image_; }
    // The image for a change anywhere on the surface.
    QImage& MutableImage() {
        MarkAllChanged();
        return image_;
    }
    // The image for a change within the pixels [left, right] x [top, bottom].
    QImage& ImageChangedIn(int left, int top, int right, int bottom) {
        MarkChanged(left, top, right, bottom);
        return image_;
    }
    // Replaces the contents by a picture (resizing to it when asked).
    void LoadPicture(const QImage& picture, bool resizeToPicture);

    // --- what changed, for the picture box that shows the surface
    // Every drawing call records the pixels it may have changed. The listener
    // hears once when an unchanged surface changes (a copy of the surface has
    // none); TakeChanged hands over the rectangle and starts afresh, so that a
    // repaint covers what changed and no pixel op pays for more than a union.
    void SetChangeListener(std::function<void()> listener) {
        changes_.listener = std::move(listener);
    }
    void MarkChanged(int left, int top, int right, int bottom) {
        if (right < left || bottom < top) return;
        if (changes_.none) {
            changes_.none = false;
            changes_.left = left, changes_.top = top, changes_.right = right,
            changes_.bottom = bottom;
            if (changes_.listener) changes_.listener();
            return;
        }
        changes_.left = std::min(changes_.left, left);
        changes_.top = std::min(changes_.top, top);
        changes_.right = std::max(changes_.right, right);
        changes_.bottom = std::max(changes_.bottom, bottom);
    }
    void MarkAllChanged() { MarkChanged(0, 0, Width() - 1, Height() - 1); }
    QRect TakeChanged();  // in surface pixels; empty when nothing changed

    // --- picture-box drawing state
    Color ForeColor() const { return fore_; }
    void SetForeColor(Color c) { fore_ = pen_.color = c; }
    Color BackColor() const { return back_; }
    // Like the picture box: a new back colour clears the surface.
    void SetBackColor(Color c);
    Color FillColor() const { return fill_; }
    void SetFillColor(Color c) { fill_ = brush_.color = c; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillStyle(FillStyle s) {
        fillStyle_ = s;
        brush_.null = s == FillStyle::Transparent;
    }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = pen_.width = w < 1 ? 1 : w; }
    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    DrawStyle GetDrawStyle() const { return drawStyle_; }
    void SetDrawStyle(DrawStyle s) { drawStyle_ = pen_.style = s; }
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool t) { fontTransparent_ = t; }

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& f) { font_ = f; }
    void SetFontName(std::string_view name) { font_.name = std::string(name); }
    void SetFontSize(double size) { font_.size = size; }
    void SetFontBold(bool b) { font_.bold = b; }
    void SetFontItalic(bool b) { font_.italic = b; }
    void SetFontUnderline(bool b) { font_.underline = b; }
    void SetFontStrikethrough(bool b) { font_.strikethrough = b; }

    double CurrentX() const { return curX_; }
    double CurrentY() const { return curY_; }
    void SetCurrentX(double x) { curX_ = x; }
    void SetCurrentY(double y) { curY_ = y; }

    // --- scale (pixels unless a user scale is set; y may point up)
    void SetScale(double x1, double y1, double x2, double y2);  // Scale (x1,y1)-(x2,y2)
    void SetScalePixels();
    bool UserScale() const { return userScale_; }
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    int ToPixelX(double x) const;
    int ToPixelY(double y) const;
    double FromPixelX(int px) const;
    double FromPixelY(int py) const;
    double PixelsToScaleX(double px) const;  // a length
    double PixelsToScaleY(double py) const;

    // --- picture-box methods, in scale units, honouring DrawWidth/DrawMode
    // color: the given colour or ForeColor. Each moves CurrentX/Y as the
    // picture box does (to the end point, the centre, the point).
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void LineTo(double x2, double y2, std::optional<Color> color = {});  // from CurrentX/Y
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void BoxFill(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    // Angles in radians, counter-clockwise from 3 o'clock; none given: whole circle.
    // Fills with FillColor when FillStyle is Solid.
    void Circle(double x, double y, double radius, std::optional<Color> color = {},
                std::optional<double> start = {}, std::optional<double> end = {},
                double aspect = 1.0);
    void PSet(double x, double y, std::optional<Color> color = {});
    Color PointAt(double x, double y) const;
    // Prints at CurrentX/CurrentY (top-left of the text) and advances
    // CurrentX; with newline, CurrentX goes back to the left edge and
    // CurrentY one text height down.
    void Print(std::string_view bytes, bool newline = false);
    double TextWidth(std::string_view bytes) const;  // scale units
    double TextHeight(std::string_view bytes = "X") const;
    void Cls();  // fill with BackColor, CurrentX/Y to the top-left

    // --- GDI subset, in pixels
    // As on a picture box's device context, the selected pen follows
    // ForeColor/DrawWidth/DrawStyle and the brush FillColor/FillStyle until
    // something else is selected.
    Pen SelectPen(const Pen& pen);          // returns the previous pen
    Brush SelectBrush(const Brush& brush);  // returns the previous brush
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    Color SetBkColor(Color c);  // returns the previous one
    Color GetBkColor() const { return bkColor_; }
    BkMode SetBkMode(BkMode m);
    // Text colour of TextOut: ForeColor, as the picture box sets its DC.
    // (x, y) is the top-left of the character cell.
    void TextOut(int x, int y, std::string_view bytes);
    // As TextOut one character at a time, each in a cell cellWidth pixels
    // wide whatever the face's own advance.
    void TextOutCells(int x, int y, std::string_view bytes, int cellWidth);
    void FillRect(int left, int top, int right, int bottom, const Brush& brush);
    // Outline with the selected pen, inside with the selected brush.
    void Polygon(const std::vector<Point>& points);
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void GdiRectangle(int left, int top, int right, int bottom);
    void MoveToEx(int x, int y);
    void LineToPx(int x, int y);  // with the selected pen, end point excluded
    // Fills the 4-connected area around (x, y) bounded by borderColor with the
    // selected brush; false when (x, y) is outside or already the border colour.
    bool FloodFill(int x, int y, Color borderColor);

    // Copies w x h pixels from src (sx, sy) to (x, y) with the raster
    // operation; colour-to-monochrome maps src's BkColor to white and the rest
    // to black; monochrome-to-colour maps black to this ForeColor and white to
    // this BkColor. Clipped to both surfaces.
    static void BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy,
                       Rop rop);

    // --- pixel primitives shared by the drawing routines
    // Applies the current DrawMode (or the given one) to one pixel.
    void Plot(int x, int y, Color c, std::optional<DrawMode> mode = {});

  private:
    struct Changes {
        bool none = true;
        int left = 0, top = 0, right = -1, bottom = -1;
        std::function<void()> listener;
        Changes() = default;
        // A copy is a new surface that nobody shows; a surface that takes
        // another's contents keeps its listener and has changed everywhere.
        Changes(const Changes&) {}
        Changes& operator=(const Changes&) {
            const bool notify = none;
            none = false;
            left = top = -(1 << 30);
            right = bottom = 1 << 30;
            if (notify && listener) listener();
            return *this;
        }
    };

    QImage image_;
    Changes changes_;
    bool mono_ = false;
    Color fore_ = kBlack;
    Color back_ = kWhite;
    Color fill_ = kBlack;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawMode drawMode_ = DrawMode::CopyPen;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    bool fontTransparent_ = true;
    FontSpec font_;
    double curX_ = 0, curY_ = 0;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleW_ = 0, scaleH_ = 0;
    Pen pen_;
    Brush brush_;
    Color bkColor_ = kWhite;
    BkMode bkMode_ = BkMode::Transparent;
    int penX_ = 0, penY_ = 0;
};

}  // namespace plat
