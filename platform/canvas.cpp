#include "platform/canvas.h"

namespace plat {

Canvas::Canvas(int width, int height, Color back, bool monochrome)
    : image_(width, height, QImage::Format_RGB32), mono_(monochrome), back_(back) {
    image_.fill(QColor(RedOf(back), GreenOf(back), BlueOf(back)));
}
void Canvas::Resize(int width, int height) {
    QImage n(width, height, QImage::Format_RGB32);
    n.fill(QColor(RedOf(back_), GreenOf(back_), BlueOf(back_)));
    image_ = n;
}
Color Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBlack;
    QRgb p = image_.pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}
void Canvas::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    image_.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
}
void Canvas::LoadPicture(const QImage& picture, bool) {
    image_ = picture.convertToFormat(QImage::Format_RGB32);
}
void Canvas::SetBackColor(Color c) {
    back_ = c;
    Cls();
}
void Canvas::SetScale(double x1, double y1, double x2, double y2) {
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleW_ = x2 - x1;
    scaleH_ = y2 - y1;
}
void Canvas::SetScalePixels() {
    userScale_ = false;
}
double Canvas::ScaleWidth() const {
    return userScale_ ? scaleW_ : Width();
}
double Canvas::ScaleHeight() const {
    return userScale_ ? scaleH_ : Height();
}
int Canvas::ToPixelX(double x) const {
    return int(x);
}
int Canvas::ToPixelY(double y) const {
    return int(y);
}
double Canvas::FromPixelX(int px) const {
    return px;
}
double Canvas::FromPixelY(int py) const {
    return py;
}
double Canvas::PixelsToScaleX(double px) const {
    return px;
}
double Canvas::PixelsToScaleY(double py) const {
    return py;
}
void Canvas::Line(double, double, double x2, double y2, std::optional<Color>) {
    curX_ = x2;
    curY_ = y2;
}
void Canvas::LineTo(double x2, double y2, std::optional<Color> color) {
    Line(curX_, curY_, x2, y2, color);
}
void Canvas::Box(double, double, double, double, std::optional<Color>) {}
void Canvas::BoxFill(double, double, double, double, std::optional<Color>) {}
void Canvas::Circle(double, double, double, std::optional<Color>, std::optional<double>,
                    std::optional<double>, double) {}
void Canvas::PSet(double x, double y, std::optional<Color> color) {
    SetPixel(ToPixelX(x), ToPixelY(y), color.value_or(fore_));
}
Color Canvas::PointAt(double x, double y) const {
    return Pixel(ToPixelX(x), ToPixelY(y));
}
void Canvas::Print(std::string_view, bool) {}
double Canvas::TextWidth(std::string_view) const {
    return 0;
}
double Canvas::TextHeight(std::string_view) const {
    return 0;
}
void Canvas::Cls() {
    image_.fill(QColor(RedOf(back_), GreenOf(back_), BlueOf(back_)));
    curX_ = curY_ = 0;
}
Pen Canvas::SelectPen(const Pen& pen) {
    Pen old = pen_;
    pen_ = pen;
    return old;
}
Brush Canvas::SelectBrush(const Brush& brush) {
    Brush old = brush_;
    brush_ = brush;
    return old;
}
Color Canvas::SetBkColor(Color c) {
    Color old = bkColor_;
    bkColor_ = c;
    return old;
}
BkMode Canvas::SetBkMode(BkMode m) {
    BkMode old = bkMode_;
    bkMode_ = m;
    return old;
}
void Canvas::TextOut(int, int, std::string_view) {}
void Canvas::FillRect(int, int, int, int, const Brush&) {}
void Canvas::Polygon(const std::vector<Point>&) {}
void Canvas::RoundRect(int, int, int, int, int, int) {}
void Canvas::GdiRectangle(int, int, int, int) {}
void Canvas::MoveToEx(int x, int y) {
    penX_ = x;
    penY_ = y;
}
void Canvas::LineToPx(int x, int y) {
    penX_ = x;
    penY_ = y;
}
bool Canvas::FloodFill(int, int, Color) {
    return false;
}
void Canvas::BitBlt(Canvas&, int, int, int, int, const Canvas&, int, int, Rop) {}
void Canvas::Plot(int x, int y, Color c, std::optional<DrawMode>) {
    SetPixel(x, y, c);
}

}  // namespace plat
