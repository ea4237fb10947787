/*
 * A software raster surface held in an RGB32 QImage, with colours as 0x00BBGGRR. It serves
 * picture-box calls in scale units (Line, Box, Circle, PSet, Print) and GDI-style calls in pixels
 * (Polygon, RoundRect, LineToPx, FloodFill, BitBlt). Most shape primitives first collect their
 * pixels into a PixelMask tagged pen or brush, and Paint then applies the drawing mode once per
 * pixel. Writes record a changed rectangle, which TakeChanged hands out and resets. A monochrome
 * surface turns every colour into black or white. Picture-box calls move curX_/curY_, while the
 * GDI calls use penX_/penY_.
 */
#include "platform/canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "platform/qt_font.h"
#include "platform/units.h"

namespace plat {

namespace {

// Keeps the 24 colour bits. The XOR and NOT results below would otherwise set the top byte.
constexpr Color kColorBits = 0xFFFFFF;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEps = 1e-9;
// Pixel coordinates are kept well inside int so that arithmetic on them
// cannot overflow, whatever a caller's scale produces.
constexpr double kCoordLimit = 1e8;

// QRgb is 0xAARRGGBB, ours 0x00BBGGRR: the conversion swaps red and blue.
inline QRgb ToQ(Color c) {
    // Example: our 0x0000FF becomes 0xFFFF0000, with red in the QRgb red byte. The alpha byte is
    // forced opaque.
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline Color FromQ(QRgb q) {
    return ((q >> 16) & 0xFFu) | (q & 0xFF00u) | ((q & 0xFFu) << 16);
}

// A monochrome surface holds black and white only; a colour drawn on it
// becomes the nearer of the two.
inline Color MonoOf(Color c) {
    // Example: 0x808080 sums to 384 = 3 * 128 and becomes white, while 0x7F7F7F becomes black.
    return RedOf(c) + GreenOf(c) + BlueOf(c) >= 3 * 128 ? kWhite : kBlack;
}

// Combines a drawn colour c with the pixel already there, dst. CopyPen returns c alone, and Invert
// ignores c.
inline Color Mix(Color dst, Color c, DrawMode mode) {
    switch (mode) {
        case DrawMode::XorPen:
            return (dst ^ c) & kColorBits;
        case DrawMode::NotXorPen:
            return ~(dst ^ c) & kColorBits;
        case DrawMode::Invert:
            return ~dst & kColorBits;
        case DrawMode::CopyPen:
            break;
    }
    return c & kColorBits;
}

// Bitwise raster operation of source s and destination d. The NOT forms set the top byte, so the
// caller masks the result to 24 bits. A value not listed leaves the destination as it was.
Color RopResult(Rop rop, Color s, Color d) {
    switch (rop) {
        case Rop::SrcCopy:
            return s;
        case Rop::SrcPaint:
            return s | d;
        case Rop::SrcAnd:
            return s & d;
        case Rop::SrcInvert:
            return s ^ d;
        case Rop::SrcErase:
            return s & ~d;
        case Rop::NotSrcCopy:
            return ~s;
        case Rop::NotSrcErase:
            return ~(s | d);
        case Rop::MergePaint:
            return ~s | d;
        case Rop::DstInvert:
            return ~d;
        case Rop::Blackness:
            return kBlack;
        case Rop::Whiteness:
            return kWhite;
    }
    return d;
}

// NaN gives pixel 0, and infinities clamp to plus or minus 1e8 before RoundHalfEven.
int ClampRound(double v) {
    if (std::isnan(v)) return 0;
    return int(RoundHalfEven(std::clamp(v, -kCoordLimit, kCoordLimit)));
}

struct Rect {
    // The default right = -1 < left makes an empty rectangle.
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    bool Empty() const { return right < left || bottom < top; }
    Rect Intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// The pixels of one primitive, each marked once with what it is drawn with
// (1 the pen, 2 the brush), so that the drawing mode acts once per pixel:
// overlapping pen stamps can never cancel each other in the XOR modes.
class PixelMask {
  public:
    enum Tag : std::uint8_t { kPen = 1, kBrush = 2 };

    // An empty area allocates nothing. Mark then rejects every point, because the bounds test
    // fails for all of them.
    explicit PixelMask(const Rect& area) : area_(area) {
        if (area_.Empty()) return;
        width_ = area_.right - area_.left + 1;
        cells_.assign(std::size_t(width_) * std::size_t(area_.bottom - area_.top + 1), 0);
    }
    const Rect& Area() const { return area_; }

    void Mark(int x, int y, Tag tag) {
        if (x < area_.left || x > area_.right || y < area_.top || y > area_.bottom) return;
        const std::size_t i = Index(x, y);
        // The first tag wins. Callers stamp the pen before marking brush runs, so outline pixels
        // keep the pen colour.
        if (cells_[i]) return;
        cells_[i] = tag;
        // order_ keeps the marking order, which ForEach replays.
        order_.push_back(i);
    }
    void MarkSpan(int y, int x0, int x1, Tag tag) {
        if (y < area_.top || y > area_.bottom) return;
        x0 = std::max(x0, area_.left);
        x1 = std::min(x1, area_.right);
        for (int x = x0; x <= x1; ++x) Mark(x, y, tag);
    }
    // A round pen of the given width centred on (x, y); even widths sit
    // half a pixel up and left, as a 2-pixel dot covers 2 x 2 pixels.
    void Stamp(int x, int y, int width, Tag tag) {
        if (width <= 1) {
            Mark(x, y, tag);
            return;
        }
        // Example: width 3 gives r = 1.5 with rows dy -1..1, each spanning x -1..1, so a 3 x 3
        // block. Width 2 gives o = 0.5 with rows dy -1..0, each spanning x -1..0, so a 2 x 2 block
        // up and left of (x, y).
        const double r = width / 2.0;
        const double o = width % 2 == 0 ? 0.5 : 0.0;
        for (int dy = -(width / 2); dy <= (width - 1) / 2; ++dy) {
            const double s = std::sqrt(std::max(0.0, r * r - (dy + o) * (dy + o)));
            const int x0 = int(std::ceil(-s - o - kEps));
            const int x1 = int(std::floor(s - o + kEps));
            MarkSpan(y + dy, x + x0, x + x1, tag);
        }
    }

    template <class F>
    void ForEach(F f) const {
        // Cell index i is recovered as column i % width_ and row i / width_ from the area's
        // top-left.
        for (std::size_t i : order_) {
            f(area_.left + int(i % std::size_t(width_)), area_.top + int(i / std::size_t(width_)),
              cells_[i]);
        }
    }

  private:
    std::size_t Index(int x, int y) const {
        return std::size_t(y - area_.top) * std::size_t(width_) + std::size_t(x - area_.left);
    }
    Rect area_;
    int width_ = 0;
    std::vector<std::uint8_t> cells_;
    std::vector<std::size_t> order_;
};

// Cuts a segment to a rectangle (Liang-Barsky); false when nothing is left.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, const Rect& r) {
    // t runs from 0 at (x0, y0) to 1 at (x1, y1). Entering edges raise t0, leaving edges lower t1.
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left, r.right - x0, y0 - r.top, r.bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // p == 0 means the segment is parallel to that edge. It is dropped only when it lies
        // wholly outside it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    const double nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
    x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
    return true;
}

// The pixels of a segment in drawing order (Bresenham). A one-pixel line
// leaves out its last point; a line that is cut short by the clip keeps the
// point where it was cut (it lies outside the surface anyway).
std::vector<Point> SegmentPixels(int x0, int y0, int x1, int y1, bool includeEnd,
                                 const Rect& clip) {
    std::vector<Point> pts;
    // A segment inside the clip keeps its integer ends exactly. Only one that leaves the clip goes
    // through the floating clipper and is rounded back to pixels.
    const bool inside = x0 >= clip.left && x0 <= clip.right && y0 >= clip.top &&
                        y0 <= clip.bottom && x1 >= clip.left && x1 <= clip.right &&
                        y1 >= clip.top && y1 <= clip.bottom;
    if (!inside) {
        double ax = x0, ay = y0, bx = x1, by = y1;
        if (!ClipSegment(ax, ay, bx, by, clip)) return pts;
        const int nx1 = ClampRound(bx), ny1 = ClampRound(by);
        // A cut end is kept even for one-pixel lines, since it lies outside the surface.
        if (nx1 != x1 || ny1 != y1) includeEnd = true;
        x0 = ClampRound(ax), y0 = ClampRound(ay), x1 = nx1, y1 = ny1;
    }
    // dy is stored negated, so err = dx + dy tracks both axes in one sum. e2 >= dy steps x, and e2
    // <= dx steps y, and both may step on a diagonal.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    pts.reserve(std::size_t(std::max(dx, -dy)) + 1);
    int err = dx + dy;
    int x = x0, y = y0;
    for (;;) {
        const bool last = x == x1 && y == y1;
        if (!last || includeEnd) pts.push_back({x, y});
        if (last) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
    return pts;
}

// Dash and dot patterns of one-pixel pens (on, off) in pixels.
void ApplyStyle(std::vector<Point>& pts, DrawStyle style) {
    if (style == DrawStyle::Solid) return;
    // Dash keeps 18 pixels and skips 6. Dot keeps 3 and skips 3.
    const int on = style == DrawStyle::Dash ? 18 : 3;
    const int off = style == DrawStyle::Dash ? 6 : 3;
    std::vector<Point> kept;
    kept.reserve(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // i counts from the first pixel of the whole list, so the pattern runs on across a
        // polygon's joined edges or along a sorted arc. Example for Dash: pixels 0-17 are kept,
        // 18-23 dropped, 24-41 kept.
        if (int(i % std::size_t(on + off)) < on) kept.push_back(pts[i]);
    }
    pts.swap(kept);
}

void Stroke(PixelMask& mask, std::vector<Point> pts, int width, DrawStyle style) {
    // A pen wider than one pixel is always solid.
    if (width <= 1) ApplyStyle(pts, style);
    for (const Point& p : pts) mask.Stamp(p.x, p.y, width, PixelMask::kPen);
}

// A shape with one run of pixels per row: rows [top, bottom], span(y) gives
// the run [l, r] or false for an empty row.
struct RowShape {
    int top = 0;
    int bottom = -1;
    std::function<bool(int y, int& l, int& r)> span;
};

// Calls outline(y, x0, x1) for the outline runs (pixels with a 4-neighbour
// outside the shape) and inside(y, x0, x1) for the rest, over rows [y0, y1].
template <class Outline, class Inside>
void SplitShape(const RowShape& s, int y0, int y1, Outline outline, Inside inside) {
    // Only rows that are both asked for and inside the shape are visited.
    y0 = std::max(y0, s.top);
    y1 = std::min(y1, s.bottom);
    for (int y = y0; y <= y1; ++y) {
        int l = 0, r = 0, ul = 0, ur = 0, dl = 0, dr = 0;
        if (!s.span(y, l, r) || r < l) continue;
        // A row whose neighbour above or below is missing or empty is wholly outline.
        const bool up = y - 1 >= s.top && s.span(y - 1, ul, ur) && ul <= ur;
        const bool down = y + 1 <= s.bottom && s.span(y + 1, dl, dr) && dl <= dr;
        if (!up || !down) {
            outline(y, l, r);
            continue;
        }
        // The inside starts one past the row's ends and within both neighbours' runs, so every
        // inside pixel has all four neighbours in the shape. Example: row [2, 10], above [4, 8],
        // below [3, 9] give inside [4, 8] and outline [2, 3] and [9, 10].
        const int il = std::max({l + 1, ul, dl});
        const int ir = std::min({r - 1, ur, dr});
        if (il > ir) {
            outline(y, l, r);
            continue;
        }
        if (il - 1 >= l) outline(y, l, il - 1);
        if (ir + 1 <= r) outline(y, ir + 1, r);
        inside(y, il, ir);
    }
}

// Inclusive rectangle [l, r] x [t, b] with corner ellipses rx x ry (radii in
// pixels; 0 for square corners).
RowShape RoundedBox(int l, int t, int r, int b, double rx, double ry) {
    RowShape s;
    s.top = t;
    s.bottom = b;
    // The radii are capped at half the box size, so the corner arcs at most meet.
    rx = std::min(rx, (r - l + 1) / 2.0);
    ry = std::min(ry, (b - t + 1) / 2.0);
    if (rx <= 0 || ry <= 0) {
        s.span = [l, r](int, int& x0, int& x1) {
            x0 = l, x1 = r;
            return true;
        };
        return s;
    }
    // The corner centres sit half a pixel inside the straight part. Example: box 0..9 with rx = ry
    // = 2 gives cyTop 1.5. Row 0 has dy 1.5 and ex ≈ 1.32, so it spans [1, 8]. Row 1 has ex ≈ 1.94
    // and spans the full [0, 9].
    const double cyTop = t + ry - 0.5, cyBottom = b - ry + 0.5;
    const double cxLeft = l + rx - 0.5, cxRight = r - rx + 0.5;
    s.span = [=](int y, int& x0, int& x1) {
        double dy = 0;
        if (y < cyTop) dy = cyTop - y;
        if (y > cyBottom) dy = y - cyBottom;
        if (dy <= 0) {
            x0 = l, x1 = r;
            return true;
        }
        const double v = dy / ry;
        const double ex = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        x0 = std::max(l, int(std::ceil(cxLeft - ex - kEps)));
        x1 = std::min(r, int(std::floor(cxRight + ex + kEps)));
        return x0 <= x1;
    };
    return s;
}

// The ellipse with semi-axes a, b (pixels) around (cx, cy): pixel centres
// within the axes grown by half a pixel, so that radius r spans 2r + 1.
RowShape Ellipse(int cx, int cy, double a, double b) {
    const double A = a + 0.5, B = b + 0.5;
    // Example: radius 3 gives B = 3.5 and rows = 3, so rows cy-3..cy+3. The centre row has xm = 3,
    // so it is 7 pixels wide. The end rows have xm = 1, so they are 3 wide.
    const int rows = int(std::ceil(B - kEps)) - 1;
    RowShape s;
    s.top = cy - rows;
    s.bottom = cy + rows;
    s.span = [=](int y, int& x0, int& x1) {
        const double v = double(y - cy) / B;
        const int xm = int(std::floor(A * std::sqrt(std::max(0.0, 1.0 - v * v)) + kEps));
        x0 = cx - xm, x1 = cx + xm;
        return true;
    };
    return s;
}

// Whether angle t (radians) lies on the counter-clockwise run from s to e.
bool OnArc(double t, double s, double span) {
    // d is the counter-clockwise distance from s to t in [0, 2π). kEps lets an end pixel on the
    // boundary count.
    double d = std::fmod(t - s, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d <= span + kEps;
}

double NormalAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

// The angle of the pixel offset (dx, dy), counter-clockwise on the screen.
double ScreenAngle(int dx, int dy) {
    // Screen y grows downward, so dy is negated. A pixel straight above the centre gives π/2.
    return NormalAngle(std::atan2(double(-dy), double(dx)));
}

}  // namespace

// ------------------------------------------------------------ surface

Canvas::Canvas(int width, int height, Color back, bool monochrome)
    : image_(std::max(0, width), std::max(0, height), QImage::Format_RGB32),
      mono_(monochrome),
      back_(monochrome ? MonoOf(back) : back) {
    // A Transparent fill style gives a null brush for the GDI calls.
    brush_ = Brush{fillStyle_ == FillStyle::Transparent, fill_};
    pen_ = Pen{drawWidth_, fore_, drawStyle_};
    image_.fill(ToQ(back_));
}

void Canvas::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // An unchanged size keeps the image and marks nothing.
    if (width == Width() && height == Height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(ToQ(back_));
    // The overlapping top-left part is copied, and any new area gets the background.
    const int w = std::min(width, Width()), h = std::min(height, Height());
    for (int y = 0; y < h; ++y) {
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(next.scanLine(y)));
    }
    image_ = std::move(next);
    MarkAllChanged();
}

Color Canvas::Pixel(int x, int y) const {
    // Reads outside the surface give black.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBlack;
    return FromQ(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    MarkChanged(x, y, x, y);
    // Unlike Plot, this ignores the drawing mode and overwrites the pixel.
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQ(mono_ ? MonoOf(c) : c & kColorBits);
}

void Canvas::Plot(int x, int y, Color c, std::optional<DrawMode> mode) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    MarkChanged(x, y, x, y);
    QRgb& px = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
    // A given mode applies to this pixel only, and drawMode_ is left unchanged.
    px = ToQ(Mix(FromQ(px), mono_ ? MonoOf(c) : c, mode.value_or(drawMode_)));
}

void Canvas::LoadPicture(const QImage& picture, bool resizeToPicture) {
    QImage pic = picture.convertToFormat(QImage::Format_RGB32);
    // No picture clears the surface and keeps its size.
    if (resizeToPicture && !pic.isNull()) {
        // The surface takes the picture's size.
        image_ = pic;
    } else {
        image_.fill(ToQ(back_));
        // Otherwise the top-left overlap is copied and the rest stays background.
        const int w = std::min(Width(), pic.width()), h = std::min(Height(), pic.height());
        for (int y = 0; y < h; ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(pic.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(image_.scanLine(y)));
        }
    }
    if (mono_) {
        for (int y = 0; y < Height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < Width(); ++x) row[x] = ToQ(MonoOf(FromQ(row[x])));
        }
    }
    MarkAllChanged();
}

QRect Canvas::TakeChanged() {
    // Returns the union of marked areas since the last call, clipped to the surface, or an empty
    // QRect if there were none. Either way the record is cleared.
    if (changes_.none) return {};
    const QRect changed =
        QRect(QPoint(changes_.left, changes_.top), QPoint(changes_.right, changes_.bottom))
            .intersected(QRect(0, 0, Width(), Height()));
    changes_.none = true;
    return changed;
}

void Canvas::SetBackColor(Color c) {
    // Setting the background clears the whole surface and resets the current position through Cls.
    back_ = mono_ ? MonoOf(c) : c & kColorBits;
    Cls();
}

void Canvas::Cls() {
    image_.fill(ToQ(back_));
    MarkAllChanged();
    // In pixel mode scaleLeft_ and scaleTop_ are 0.
    curX_ = scaleLeft_;
    curY_ = scaleTop_;
}

// ------------------------------------------------------------ scale

void Canvas::SetScale(double x1, double y1, double x2, double y2) {
    // A scale without extent cannot map to pixels; the previous one stays.
    if (x2 == x1 || y2 == y1 || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) return;
    // A reversed range flips the axis. Example: SetScale(0, 10, 100, 0) gives scaleH_ = -10, so y
    // = 10 maps to pixel 0 and y = 0 to pixel Height().
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleW_ = x2 - x1;
    scaleH_ = y2 - y1;
}

void Canvas::SetScalePixels() {
    userScale_ = false;
    scaleLeft_ = scaleTop_ = 0;
    scaleW_ = scaleH_ = 0;
}

double Canvas::ScaleWidth() const {
    return userScale_ ? scaleW_ : Width();
}
double Canvas::ScaleHeight() const {
    return userScale_ ? scaleH_ : Height();
}

int Canvas::ToPixelX(double x) const {
    // Example: a 200-pixel width with scale 0..100 maps x = 25 to pixel 50. max(1, ...) keeps a
    // zero-size surface from giving zero.
    return ClampRound(userScale_ ? (x - scaleLeft_) * std::max(1, Width()) / scaleW_ : x);
}
int Canvas::ToPixelY(double y) const {
    return ClampRound(userScale_ ? (y - scaleTop_) * std::max(1, Height()) / scaleH_ : y);
}
double Canvas::FromPixelX(int px) const {
    return userScale_ ? scaleLeft_ + px * scaleW_ / std::max(1, Width()) : px;
}
double Canvas::FromPixelY(int py) const {
    return userScale_ ? scaleTop_ + py * scaleH_ / std::max(1, Height()) : py;
}
double Canvas::PixelsToScaleX(double px) const {
    // Converts a length, not a position, so there is no offset.
    return userScale_ ? px * scaleW_ / std::max(1, Width()) : px;
}
double Canvas::PixelsToScaleY(double py) const {
    return userScale_ ? py * scaleH_ / std::max(1, Height()) : py;
}

// ------------------------------------------------------------ picture-box methods

namespace {

// An empty surface gives right = -1, an empty rectangle, and every mask cut to it is empty too.
Rect Bounds(const Canvas& c) {
    return {0, 0, c.Width() - 1, c.Height() - 1};
}

// Draws what a mask holds: pen pixels in penColor, brush pixels in
// brushColor, each once, with the drawing mode.
void Paint(Canvas& canvas, const PixelMask& mask, Color penColor, Color brushColor, DrawMode mode) {
    // Colours are reduced before mixing, so a mono surface stays black and white.
    if (canvas.Monochrome()) penColor = MonoOf(penColor), brushColor = MonoOf(brushColor);
    const Rect& a = mask.Area();
    // The mask's whole area is passed as the changed region.
    QImage& img = canvas.ImageChangedIn(a.left, a.top, a.right, a.bottom);
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    mask.ForEach([&](int x, int y, std::uint8_t tag) {
        // Every caller cuts its mask to the surface bounds, so each marked pixel indexes the image
        // directly.
        QRgb& px = reinterpret_cast<QRgb*>(bits + y * stride)[x];
        px = ToQ(Mix(FromQ(px), tag == PixelMask::kPen ? penColor : brushColor, mode));
    });
}

// A solid rectangle with the drawing mode; its pixels are distinct by
// construction, so no mask is needed.
void PaintRect(Canvas& canvas, Rect r, Color c, DrawMode mode) {
    // Pixels inside a rectangle are distinct, so the mode acts once per pixel without a mask.
    r = r.Intersect(Bounds(canvas));
    if (r.Empty()) return;
    if (canvas.Monochrome()) c = MonoOf(c);
    QImage& img = canvas.ImageChangedIn(r.left, r.top, r.right, r.bottom);
    for (int y = r.top; y <= r.bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left; x <= r.right; ++x) row[x] = ToQ(Mix(FromQ(row[x]), c, mode));
    }
}

// Outline of a row shape with a pen, inside with a brush (when given).
void DrawShape(Canvas& canvas, const RowShape& shape, const Rect& extent, int penWidth,
               Color penColor, std::optional<Color> brushColor, DrawMode mode) {
    // Example: pen width 5 gives grow 3. Outline pixels just off the area still stamp into it.
    const int grow = penWidth / 2 + 1;
    PixelMask mask(extent.Grown(grow).Intersect(Bounds(canvas)));
    if (mask.Area().Empty()) return;
    const Rect& area = mask.Area();
    std::vector<Point> outline;
    std::vector<std::array<int, 3>> inside;
    SplitShape(
        shape, area.top - grow, area.bottom + grow,
        [&](int y, int x0, int x1) {
            // Outline runs are cut to the area plus grow, so a huge shape mostly off the surface
            // yields few points.
            x0 = std::max(x0, area.left - grow);
            x1 = std::min(x1, area.right + grow);
            for (int x = x0; x <= x1; ++x) outline.push_back({x, y});
        },
        [&](int y, int x0, int x1) {
            inside.push_back({y, x0, x1});
        });
    // The pen is stamped before brush runs are marked, so the pen wins where they meet.
    for (const Point& p : outline) mask.Stamp(p.x, p.y, penWidth, PixelMask::kPen);
    if (brushColor) {
        for (const auto& run : inside) mask.MarkSpan(run[0], run[1], run[2], PixelMask::kBrush);
    }
    // With no brush, no pixel carries the brush tag, so the fallback colour is never used.
    Paint(canvas, mask, penColor, brushColor.value_or(penColor), mode);
}

}  // namespace

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    // Coordinates are in scale units and are rounded to pixels once here.
    const int px1 = ToPixelX(x1), py1 = ToPixelY(y1), px2 = ToPixelX(x2), py2 = ToPixelY(y2);
    const int w = drawWidth_;
    const Rect extent{std::min(px1, px2), std::min(py1, py2), std::max(px1, px2),
                      std::max(py1, py2)};
    PixelMask mask(extent.Grown(w).Intersect(Bounds(*this)));
    if (!mask.Area().Empty()) {
        // A one-pixel line omits its last pixel, while wider lines keep it. The clip is the
        // surface grown by w + 2, so stamps centred just outside still reach in.
        Stroke(mask, SegmentPixels(px1, py1, px2, py2, w > 1, Bounds(*this).Grown(w + 2)), w,
               drawStyle_);
        const Color c = color.value_or(fore_);
        Paint(*this, mask, c, c, drawMode_);
    }
    // The current position moves to the end even when nothing is drawn.
    curX_ = x2;
    curY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<Color> color) {
    Line(curX_, curY_, x2, y2, color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    const int a = ToPixelX(x1), b = ToPixelY(y1), c = ToPixelX(x2), d = ToPixelY(y2);
    const Rect r{std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d)};
    // Like the picture box, the inside takes the fill when FillStyle is solid.
    std::optional<Color> inside;
    // Any other fill style leaves the inside untouched.
    if (fillStyle_ == FillStyle::Solid) inside = fill_;
    DrawShape(*this, RoundedBox(r.left, r.top, r.right, r.bottom, 0, 0), r, drawWidth_,
              color.value_or(fore_), inside, drawMode_);
    curX_ = x2;
    curY_ = y2;
}

void Canvas::BoxFill(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    const int a = ToPixelX(x1), b = ToPixelY(y1), c = ToPixelX(x2), d = ToPixelY(y2);
    const Rect r{std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d)};
    const Color col = color.value_or(fore_);
    // A thin pen fills the exact rectangle. A wide pen also stamps the outline, which reaches half
    // the pen width past the corners.
    if (drawWidth_ <= 1) {
        PaintRect(*this, r, col, drawMode_);
    } else {
        DrawShape(*this, RoundedBox(r.left, r.top, r.right, r.bottom, 0, 0), r, drawWidth_, col,
                  col, drawMode_);
    }
    curX_ = x2;
    curY_ = y2;
}

void Canvas::Circle(double x, double y, double radius, std::optional<Color> color,
                    std::optional<double> start, std::optional<double> end, double aspect) {
    curX_ = x;
    curY_ = y;
    const int cx = ToPixelX(x), cy = ToPixelY(y);
    // The radius is in units of the x scale; a true circle on the screen.
    double r = std::abs(radius * (userScale_ ? std::max(1, Width()) / scaleW_ : 1.0));
    if (!std::isfinite(r)) return;
    r = std::min(r, kCoordLimit);
    double a = r, b = r;
    aspect = std::abs(aspect);
    // The larger axis stays r. Example: r = 40 with aspect 2 gives a = 20 and b = 40. Aspect 0.5
    // gives a = 40 and b = 20.
    if (aspect < 1) b = r * aspect;
    if (aspect > 1) a = r / aspect;
    const Color penColor = color.value_or(fore_);
    const int w = drawWidth_;
    const Rect extent{cx - int(std::ceil(a)) - 1, cy - int(std::ceil(b)) - 1,
                      cx + int(std::ceil(a)) + 1, cy + int(std::ceil(b)) + 1};
    const RowShape shape = Ellipse(cx, cy, a, b);

    const bool arc = start.has_value() || end.has_value();
    const double s0 = start.value_or(0.0), e0 = end.value_or(kTwoPi);
    // A negative angle draws the radius to that end as well (a pie).
    const bool radiusAtStart = arc && s0 < 0, radiusAtEnd = arc && e0 < 0;
    // The sign only marks a pie edge, and the angle itself is its absolute value. Example: start
    // -π/2 draws from π/2 with a radius there.
    const double s = NormalAngle(std::abs(s0)), e = NormalAngle(std::abs(e0));
    double span = NormalAngle(e - s);
    // Equal angles, or no angles, give the whole ellipse.
    if (!arc || span < kEps) span = kTwoPi;

    const int grow = w / 2 + 1;
    PixelMask mask(extent.Grown(grow).Intersect(Bounds(*this)));
    if (mask.Area().Empty()) return;
    const Rect& area = mask.Area();
    // Sorting by distance along the arc lets dash and dot patterns follow the curve rather than
    // the rows.
    std::vector<std::pair<double, Point>> outline;  // (distance along the arc, pixel)
    std::vector<std::array<int, 3>> inside;
    SplitShape(
        shape, area.top - grow, area.bottom + grow,
        [&](int py, int x0, int x1) {
            x0 = std::max(x0, area.left - grow);
            x1 = std::min(x1, area.right + grow);
            for (int px = x0; px <= x1; ++px) {
                const double t = ScreenAngle(px - cx, py - cy);
                // Outline pixels outside the arc are dropped before stroking.
                if (span >= kTwoPi || OnArc(t, s, span)) {
                    outline.push_back({NormalAngle(t - s), {px, py}});
                }
            }
        },
        [&](int py, int x0, int x1) {
            inside.push_back({py, x0, x1});
        });
    std::sort(outline.begin(), outline.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
    std::vector<Point> pts;
    pts.reserve(outline.size());
    for (const auto& o : outline) pts.push_back(o.second);
    Stroke(mask, std::move(pts), w, drawStyle_);
    const Rect lineClip = Bounds(*this).Grown(w + 2);
    // The end point lies on the ellipse. sin is negated because screen y grows downward.
    auto radiusTo = [&](double angle) {
        const int ex = ClampRound(cx + a * std::cos(angle));
        const int ey = ClampRound(cy - b * std::sin(angle));
        Stroke(mask, SegmentPixels(cx, cy, ex, ey, true, lineClip), w, drawStyle_);
    };
    if (radiusAtStart) radiusTo(s);
    if (radiusAtEnd) radiusTo(e);

    // Full circles and pies are filled when FillStyle is solid; open arcs never.
    const bool filled = fillStyle_ == FillStyle::Solid && (!arc || radiusAtStart || radiusAtEnd);
    if (filled) {
        for (const auto& run : inside) {
            const int x0 = std::max(run[1], area.left), x1 = std::min(run[2], area.right);
            for (int px = x0; px <= x1; ++px) {
                // The centre has no direction of its own, so it is filled whatever the span.
                const bool centre = px == cx && run[0] == cy;
                if (span >= kTwoPi || centre || OnArc(ScreenAngle(px - cx, run[0] - cy), s, span)) {
                    mask.Mark(px, run[0], PixelMask::kBrush);
                }
            }
        }
    }
    // Brush pixels take fill_.
    Paint(*this, mask, penColor, fill_, drawMode_);
}

void Canvas::PSet(double x, double y, std::optional<Color> color) {
    const int px = ToPixelX(x), py = ToPixelY(y);
    // With drawWidth_ at most 1 the mask is a single pixel, which is dropped when it lies off the
    // surface.
    PixelMask mask(Rect{px, py, px, py}.Grown(drawWidth_).Intersect(Bounds(*this)));
    mask.Stamp(px, py, drawWidth_, PixelMask::kPen);
    const Color c = color.value_or(fore_);
    Paint(*this, mask, c, c, drawMode_);
    curX_ = x;
    curY_ = y;
}

Color Canvas::PointAt(double x, double y) const {
    // Out-of-surface points read as black.
    return Pixel(ToPixelX(x), ToPixelY(y));
}

// ------------------------------------------------------------ text

namespace {

// Overwrites the pixels, ignoring the drawing mode.
void FillPixels(Canvas& canvas, Rect r, Color c) {
    r = r.Intersect(Bounds(canvas));
    if (r.Empty()) return;
    QImage& img = canvas.ImageChangedIn(r.left, r.top, r.right, r.bottom);
    const QRgb q = ToQ(canvas.Monochrome() ? MonoOf(c) : c & kColorBits);
    for (int y = r.top; y <= r.bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(row + r.left, row + r.right + 1, q);
    }
}

// Text with the top-left of its first cell at (x, y); fixed-pitch faces are
// set one character per cell so that every cell is exactly the advance wide,
// and so is any face given a cell width.
void DrawText(Canvas& canvas, const FontSpec& font, int x, int y, std::string_view bytes, Color fg,
              std::optional<Color> bg, int cell = 0) {
    if (bytes.empty() || canvas.Width() == 0 || canvas.Height() == 0) return;
    // A positive advance sets text one character per cell. Zero or less draws the string in one
    // call.
    const int advance = cell > 0 ? cell : FixedPitchAdvance(font);
    const int height = FontTextHeight(font);
    // The background box is the cells' total width, or the measured text width.
    const int width = cell > 0 ? cell * int(bytes.size()) : FontTextWidth(font, bytes);
    if (bg) FillPixels(canvas, {x, y, x + width - 1, y + height - 1}, *bg);
    // Glyphs may reach past their cells (italics, the symbol faces): a
    // margin of one text height takes in whatever they touch.
    QPainter p(&canvas.ImageChangedIn(x - height, y - height, x + width + height, y + 2 * height));
    // Without antialiasing the glyph pixels take only fg, so no blended colours appear. Text
    // ignores the drawing mode.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(DrawingQFont(font));
    p.setPen(QColor::fromRgb(ToQ(canvas.Monochrome() ? MonoOf(fg) : fg)));
    const QString text = FontText(font, bytes);
    // y is the top of the cell, and glyphs are placed on the baseline below it.
    const int baseline = y + FontAscent(font);
    if (advance > 0) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            p.drawText(QPoint(x + int(i) * advance, baseline), QString(text[i]));
        }
    } else {
        p.drawText(QPoint(x, baseline), text);
    }
}

}  // namespace

void Canvas::Print(std::string_view bytes, bool newline) {
    // The text background is back_ unless fontTransparent_ is set.
    DrawText(*this, font_, ToPixelX(curX_), ToPixelY(curY_), bytes, fore_,
             fontTransparent_ ? std::nullopt : std::optional<Color>(back_));
    if (newline) {
        // A newline returns to the left edge of the scale and moves down one text height in scale
        // units.
        curX_ = scaleLeft_;
        curY_ += TextHeight(bytes);
    } else {
        curX_ += TextWidth(bytes);
    }
}

double Canvas::TextWidth(std::string_view bytes) const {
    return PixelsToScaleX(FontTextWidth(font_, bytes));
}

// The height of one line, whatever the text.
double Canvas::TextHeight(std::string_view) const {
    return PixelsToScaleY(FontTextHeight(font_));
}

void Canvas::TextOut(int x, int y, std::string_view bytes) {
    // Pixel coordinates and the GDI background mode are used here, not the picture-box ones.
    DrawText(*this, font_, x, y, bytes, fore_,
             bkMode_ == BkMode::Opaque ? std::optional<Color>(bkColor_) : std::nullopt);
}

void Canvas::TextOutCells(int x, int y, std::string_view bytes, int cellWidth) {
    if (bkMode_ == BkMode::Opaque || cellWidth <= 0) {
        // Each character's background is its own advance wide and may cover
        // the glyph before it: character by character, as they come.
        for (size_t i = 0; i < bytes.size(); ++i)
            TextOut(x + int(i) * cellWidth, y, bytes.substr(i, 1));
        return;
    }
    // A transparent background with a positive cell width draws one character per cell in one
    // pass.
    DrawText(*this, font_, x, y, bytes, fore_, std::nullopt, cellWidth);
}

// ------------------------------------------------------------ GDI subset

Pen Canvas::SelectPen(const Pen& pen) {
    Pen old = pen_;
    pen_ = pen;
    // Widths below 1 become 1. The old pen is returned so the caller can restore it.
    if (pen_.width < 1) pen_.width = 1;
    return old;
}

Brush Canvas::SelectBrush(const Brush& brush) {
    Brush old = brush_;
    brush_ = brush;
    return old;
}

Color Canvas::SetBkColor(Color c) {
    Color old = bkColor_;
    bkColor_ = c & kColorBits;
    return old;
}

BkMode Canvas::SetBkMode(BkMode m) {
    BkMode old = bkMode_;
    bkMode_ = m;
    return old;
}

// Right and bottom are exclusive. Example: (0, 0, 10, 5) fills x 0..9 and y 0..4. A null brush
// draws nothing, and the drawing mode is ignored.
void Canvas::FillRect(int left, int top, int right, int bottom, const Brush& brush) {
    if (brush.null) return;
    FillPixels(*this, {left, top, right - 1, bottom - 1}, brush.color);
}

void Canvas::Polygon(const std::vector<Point>& points) {
    // Fewer than two points draw nothing.
    if (points.size() < 2) return;
    Rect extent{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        extent.left = std::min(extent.left, p.x);
        extent.right = std::max(extent.right, p.x);
        extent.top = std::min(extent.top, p.y);
        extent.bottom = std::max(extent.bottom, p.y);
    }
    const int w = pen_.width;
    PixelMask mask(extent.Grown(w).Intersect(Bounds(*this)));
    if (mask.Area().Empty()) return;
    const Rect lineClip = Bounds(*this).Grown(w + 2);
    std::vector<Point> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        // The last edge closes back to the first point.
        const Point& b = points[(i + 1) % points.size()];
        auto seg = SegmentPixels(a.x, a.y, b.x, b.y, w > 1, lineClip);
        outline.insert(outline.end(), seg.begin(), seg.end());
    }
    // The outline is stroked before the fill, so pen pixels keep the pen colour.
    Stroke(mask, std::move(outline), w, pen_.style);
    if (!brush_.null) {
        // Alternate (even-odd) filling, sampled at pixel centres.
        const Rect& area = mask.Area();
        std::vector<double> xs;
        for (int y = area.top; y <= area.bottom; ++y) {
            xs.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point& a = points[i];
                const Point& b = points[(i + 1) % points.size()];
                // Horizontal edges never cross a row. The half-open range [min y, max y) counts a
                // vertex shared by two edges once.
                if (a.y == b.y) continue;
                if (y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
                xs.push_back(a.x + double(y - a.y) * (b.x - a.x) / double(b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                // Pairs of crossings bound the filled pixels. Example: crossings 2.3 and 7.8 fill
                // x 3..7.
                mask.MarkSpan(y, int(std::ceil(xs[i] - kEps)), int(std::floor(xs[i + 1] + kEps)),
                              PixelMask::kBrush);
            }
        }
    }
    Paint(*this, mask, pen_.color, brush_.color, drawMode_);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                       int ellipseHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // Right and bottom are outside the shape, as in the Windows call.
    const Rect r{left, top, right - 1, bottom - 1};
    if (r.Empty()) return;
    std::optional<Color> inside;
    if (!brush_.null) inside = brush_.color;
    DrawShape(*this,
              RoundedBox(r.left, r.top, r.right, r.bottom, std::max(0, ellipseWidth) / 2.0,
                         std::max(0, ellipseHeight) / 2.0),
              r, pen_.width, pen_.color, inside, drawMode_);
}

void Canvas::GdiRectangle(int left, int top, int right, int bottom) {
    RoundRect(left, top, right, bottom, 0, 0);
}

void Canvas::MoveToEx(int x, int y) {
    // Only the GDI pen position moves, and nothing is drawn. curX_ and curY_ are separate.
    penX_ = x;
    penY_ = y;
}

void Canvas::LineToPx(int x, int y) {
    const int w = pen_.width;
    const Rect extent{std::min(penX_, x), std::min(penY_, y), std::max(penX_, x),
                      std::max(penY_, y)};
    // Same as Line but in pixels, with the selected pen and its style.
    PixelMask mask(extent.Grown(w).Intersect(Bounds(*this)));
    if (!mask.Area().Empty()) {
        Stroke(mask, SegmentPixels(penX_, penY_, x, y, w > 1, Bounds(*this).Grown(w + 2)), w,
               pen_.style);
        Paint(*this, mask, pen_.color, pen_.color, drawMode_);
    }
    penX_ = x;
    penY_ = y;
}

bool Canvas::FloodFill(int x, int y, Color borderColor) {
    // Fills outward from (x, y) until pixels of borderColor are met. It returns false if the start
    // is off the surface or on the border. With a null brush it returns true and paints nothing.
    const int W = Width(), H = Height();
    if (x < 0 || y < 0 || x >= W || y >= H) return false;
    borderColor &= kColorBits;
    if (Pixel(x, y) == borderColor) return false;
    if (brush_.null) return true;
    const QRgb border = ToQ(borderColor);
    const QRgb paint = ToQ(mono_ ? MonoOf(brush_.color) : brush_.color & kColorBits);
    // Scanline fill with an explicit stack; `seen` rather than the colour
    // tells what is done, so a brush of a colour already present (or of the
    // border colour) still ends.
    std::vector<std::uint8_t> seen(std::size_t(W) * std::size_t(H), 0);
    auto row = [&](int py) { return reinterpret_cast<QRgb*>(image_.scanLine(py)); };
    auto open = [&](const QRgb* r, int px, int py) {
        return !seen[std::size_t(py) * W + px] && r[px] != border;
    };
    std::vector<Point> stack{{x, y}};
    Rect filled{x, y, x, y};
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        QRgb* r = row(p.y);
        if (!open(r, p.x, p.y)) continue;
        int l = p.x, rr = p.x;
        while (l > 0 && open(r, l - 1, p.y)) --l;
        while (rr < W - 1 && open(r, rr + 1, p.y)) ++rr;
        for (int i = l; i <= rr; ++i) {
            seen[std::size_t(p.y) * W + i] = 1;
            r[i] = paint;
        }
        // The filled bounding box grows with each run and is marked once at the end.
        filled = {std::min(filled.left, l), std::min(filled.top, p.y), std::max(filled.right, rr),
                  std::max(filled.bottom, p.y)};
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= H) continue;
            const QRgb* nr = row(ny);
            bool run = false;
            // One seed is pushed per stretch of open pixels in the rows above and below. Popping a
            // seed widens it beyond [l, rr] as needed.
            for (int i = l; i <= rr; ++i) {
                if (open(nr, i, ny)) {
                    if (!run) stack.push_back({i, ny});
                    run = true;
                } else {
                    run = false;
                }
            }
        }
    }
    MarkChanged(filled.left, filled.top, filled.right, filled.bottom);
    return true;
}

void Canvas::BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy,
                    Rop rop) {
    if (w <= 0 || h <= 0) return;
    // DstInvert, Blackness and Whiteness never read the source, so it is not clipped or read.
    const bool usesSource = rop != Rop::DstInvert && rop != Rop::Blackness && rop != Rop::Whiteness;
    // Clip to the destination and, when it is read, to the source.
    auto clip = [usesSource](int& d, int& s, int& len, int dLimit, int sLimit) {
        // Example: x = -5, sx = 0, w = 20 becomes x = 0, sx = 5, w = 15.
        if (d < 0) s -= d, len += d, d = 0;
        if (usesSource && s < 0) d -= s, len += s, s = 0;
        len = std::min(len, dLimit - d);
        if (usesSource) len = std::min(len, sLimit - s);
    };
    clip(x, sx, w, dst.Width(), src.Width());
    clip(y, sy, h, dst.Height(), src.Height());
    if (w <= 0 || h <= 0) return;
    dst.MarkChanged(x, y, x + w - 1, y + h - 1);

    // With matching surface types the raw pixels are copied as they are. memmove also covers
    // overlap within a row.
    if (rop == Rop::SrcCopy && src.mono_ == dst.mono_) {
        // Row by row in the order that never reads a row already written.
        const bool upward = &src == &dst && y > sy;
        for (int k = 0; k < h; ++k) {
            const int j = upward ? h - 1 - k : k;
            std::memmove(reinterpret_cast<QRgb*>(dst.image_.scanLine(y + j)) + x,
                         reinterpret_cast<const QRgb*>(src.image_.constScanLine(sy + j)) + sx,
                         std::size_t(w) * sizeof(QRgb));
        }
        return;
    }
    // The source is read whole before anything is written, so a copy within
    // one surface behaves like memmove whatever the overlap.
    std::vector<Color> source;
    if (usesSource) {
        source.resize(std::size_t(w) * std::size_t(h));
        for (int j = 0; j < h; ++j) {
            const auto* r = reinterpret_cast<const QRgb*>(src.image_.constScanLine(sy + j)) + sx;
            for (int i = 0; i < w; ++i) {
                Color c = FromQ(r[i]);
                if (!src.mono_ && dst.mono_) {
                    // Colour to mono: pixels equal to the source's bkColor_ become white and the
                    // rest black.
                    c = c == src.bkColor_ ? kWhite : kBlack;
                } else if (src.mono_ && !dst.mono_) {
                    // Mono to colour: black takes the destination's fore_, and white its bkColor_.
                    c = c == kBlack ? dst.fore_ : dst.bkColor_;
                }
                source[std::size_t(j) * w + i] = c;
            }
        }
    }
    for (int j = 0; j < h; ++j) {
        auto* r = reinterpret_cast<QRgb*>(dst.image_.scanLine(y + j)) + x;
        for (int i = 0; i < w; ++i) {
            // When the source is not read, kBlack only fills the argument, and those operations
            // ignore it.
            const Color s = usesSource ? source[std::size_t(j) * w + i] : kBlack;
            Color v = RopResult(rop, s, FromQ(r[i])) & kColorBits;
            if (dst.mono_) v = MonoOf(v);
            r[i] = ToQ(v);
        }
    }
}

}  // namespace plat
