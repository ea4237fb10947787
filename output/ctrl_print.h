#pragma once
// Printing on any picture box in its own scale (pixels or a user scale whose
// vertical axis may point up): a short label with a few special characters
// drawn by strokes, a word wrap, a line-by-line print and a word wrap in a
// font and colour of its own. No grid and no mark-up: positions, margins and
// line heights are in the control's units.
//
// The routines write some arguments back to the caller (x of ctrlPrint; s, x
// and y of the wraps). Each takes a variable or a value: a variable receives
// the new value, a value is simply used.
#include <optional>
#include <string>
#include <type_traits>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

namespace out {

void CtrlPrint(plat::PictureBox& ctrl, const std::string& s, double& x, double y,
               std::optional<plat::Color> colr, std::optional<double> size);
void CtrlWordWrap(plat::PictureBox& ctrl, std::string& s, double& x, double& y, double rightMargin,
                  double wrapX, double lineHeight, int centreVert, double topY);
void CtrlPrintLines(plat::PictureBox& ctrl, std::string& s, double& x, double& y,
                    double rightMargin, double wrapX, double lineHeight, int centreVert,
                    double topY);
void CtrlWordWrapFont(plat::PictureBox& ctrl, std::string& s, double& x, double& y,
                      double rightMargin, double wrapX, double lineHeight, int centreVert,
                      double topY, plat::Color colr, const std::string& fontName, int bold,
                      int size);

// A caller's argument as a working value, given back when it is a variable.
template <class T, class V>
class WriteBack {
  public:
    explicit WriteBack(T&& arg) : arg_(std::forward<T>(arg)), value_(arg_) {}
    ~WriteBack() {
        if constexpr (std::is_lvalue_reference_v<T> &&
                      !std::is_const_v<std::remove_reference_t<T>>) {
            arg_ = static_cast<std::remove_reference_t<T>>(value_);
        }
    }
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;
    V& value() { return value_; }

  private:
    T&& arg_;
    V value_;
};

}  // namespace out

// Prints s with its top-left corner at (x, y) in the control's scale; x ends
// after the last character. colr and size hold for the call only.
template <class X>
void ctrlPrint(plat::PictureBox& ctrl, const std::string& s, X&& x, double y,
               std::optional<plat::Color> colr = {}, std::optional<double> size = {}) {
    out::WriteBack<X&&, double> wx(std::forward<X>(x));
    out::CtrlPrint(ctrl, s, wx.value(), y, colr, size);
}

// Wraps s by words from (x, y): new lines start at wrapX, lineHeight further
// down; no word passes ScaleWidth - rightMargin unless it is wider than a line.
// s comes back with its blanks collapsed. x = y = -1 starts at the lesson
// window's cursor; afterwards that cursor holds the point where printing
// ended. centreVert -1 centres the text vertically below topY instead, and
// leaves x, y and the cursor alone.
template <class S, class X, class Y>
void ctrlWordWrap(plat::PictureBox& ctrl, S&& s, X&& x, Y&& y, double rightMargin, double wrapX,
                  double lineHeight, int centreVert, double topY) {
    out::WriteBack<S&&, std::string> ws(std::forward<S>(s));
    out::WriteBack<X&&, double> wx(std::forward<X>(x));
    out::WriteBack<Y&&, double> wy(std::forward<Y>(y));
    out::CtrlWordWrap(ctrl, ws.value(), wx.value(), wy.value(), rightMargin, wrapX, lineHeight,
                      centreVert, topY);
}

// One printed line per character-13 line of s, never wrapped.
template <class S, class X, class Y>
void ctrlPrintLines(plat::PictureBox& ctrl, S&& s, X&& x, Y&& y, double rightMargin, double wrapX,
                    double lineHeight, int centreVert, double topY) {
    out::WriteBack<S&&, std::string> ws(std::forward<S>(s));
    out::WriteBack<X&&, double> wx(std::forward<X>(x));
    out::WriteBack<Y&&, double> wy(std::forward<Y>(y));
    out::CtrlPrintLines(ctrl, ws.value(), wx.value(), wy.value(), rightMargin, wrapX, lineHeight,
                        centreVert, topY);
}

// ctrlWordWrap in the font and colour given, restored afterwards. Every
// character 13 is a word of its own. x = y = -1 starts at the lesson window's
// or the wiper box's cursor (on another control it ends the program); x and y
// both negative otherwise continue |y| lines below where the control's last
// printing ended, at wrapX.
template <class S, class X, class Y>
void ctrlWordWrapFont(plat::PictureBox& ctrl, S&& s, X&& x, Y&& y, double rightMargin, double wrapX,
                      double lineHeight, int centreVert, double topY, plat::Color colr,
                      const std::string& fontName, int bold, int size) {
    out::WriteBack<S&&, std::string> ws(std::forward<S>(s));
    out::WriteBack<X&&, double> wx(std::forward<X>(x));
    out::WriteBack<Y&&, double> wy(std::forward<Y>(y));
    out::CtrlWordWrapFont(ctrl, ws.value(), wx.value(), wy.value(), rightMargin, wrapX, lineHeight,
                          centreVert, topY, colr, fontName, bold, size);
}
