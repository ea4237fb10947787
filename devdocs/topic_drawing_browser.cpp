// Topic 11: a browser of 26 drawing routines. The list of their names stays
// at the upper left; the chosen routine's signature, description and example
// code stand in three comment boxes and the example is drawn live in the
// lower right. A click on a name shows that routine at once, CONTINUE shows
// the same one again; the browser never goes back to the topic menu.
#include <optional>
#include <string>
#include <vector>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/notation.h"
#include "output/overlays.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "runner/frm_pr.h"

namespace docs {
namespace {

using plat::kBlack;
using plat::kBlue;
using plat::kCyan;
using plat::kRed;
using plat::kYellow;

// Fill colour of box 3, the example box, as ShowEntry lays it out.
constexpr plat::Color kLightPink = 0xE0E0FF;

// A piece of the example box's text: a line printed with its continuation
// lines indented, or a whole text wrapped from the box's left edge.
struct ExamplePart {
    std::string text;
    // True sends the text through picCommentBoxWordWrap. False, the default that Lines and
    // TriangleAnd give, sends it through picCommentBoxWordWrapIndent with indent 3.
    bool whole = false;
};

// The example box laid out again, wider or higher than its standard size.
struct ExampleBoxLayout {
    // The defaults equal the standard size ShowEntry gives box 3, 20 by 5.5.
    float width = 20, height = 5.5f;
    // Whether ShowEntry calls picCommentBoxShow(3) again after preparing box 3 at this size. Only
    // the two arrow entries of width 27 set it.
    bool show = false;
};

struct DrawingEntry {
    const char* name;  // the list's text
    // Printed into box 1 with continuation indent 3.
    std::string signature;
    std::string description;
    // Empty for entries whose example fits the standard box 3.
    std::optional<ExampleBoxLayout> layout;
    // Printed into box 3 part by part, in order. It is empty for PaintGraph, which has no example.
    std::vector<ExamplePart> example;
    // Called after the texts are printed. Every entry in the table has one, though three are empty
    // lambdas that draw nothing.
    void (*demonstration)();
};

// Paragraphs of a description, an empty line between each two.
std::string Paragraphs(std::initializer_list<std::string> pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        // A separator goes only between pieces: {"a", "b"} gives "a\r\rb". An empty first piece
        // leaves text empty, so the second piece then starts without the blank line.
        if (!text.empty()) text += "\r\r";
        text += piece;
    }
    return text;
}

// The whole example as one part, wrapped from the box's left edge.
std::vector<ExamplePart> Whole(const std::string& text) {
    return {{text, true}};
}

// Each line becomes its own indented part, so a long line wraps with its continuation indented
// under its start.
std::vector<ExamplePart> Lines(std::initializer_list<std::string> lines) {
    std::vector<ExamplePart> parts;
    for (const std::string& line : lines) parts.push_back({line});
    return parts;
}

// The closing paragraph shared by the two ray entries.
const std::string kNotUsed = "One of the other courses of our series doesn't use this SUB.";

// The triangle of the polygon entries: three corners, drawn in yellow.
const std::vector<std::string> kTriangleLines = {
    "gPoly(1, 1) = 19: gPoly(1, 2) = 38", "gPoly(2, 1) = 20: gPoly(2, 2) = 31",
    "gPoly(3, 1) = 21: gPoly(3, 2) = 36", "isDrawPoly 3, vbYellow"};

// Fills corners 1 to 3 of gPoly (row in index 1, column in index 2) and then draws three sides
// through them: (19,38), (20,31) and (21,36). kTriangleLines shows the same statements and must
// change with them.
void DrawTriangle() {
    gPoly(1, 1) = 19;
    gPoly(1, 2) = 38;
    gPoly(2, 1) = 20;
    gPoly(2, 2) = 31;
    gPoly(3, 1) = 21;
    gPoly(3, 2) = 36;
    isDrawPoly(3, kYellow);
}

// The triangle's lines, then the lines that follow them.
std::vector<ExamplePart> TriangleAnd(std::initializer_list<std::string> more) {
    std::vector<ExamplePart> parts;
    for (const std::string& line : kTriangleLines) parts.push_back({line});
    for (const std::string& line : more) parts.push_back({line});
    return parts;
}

// Demonstrations that draw a symbol over text use this to print the text first.
void PrintAt(double row, double col, const std::string& s) {
    Locate(row, col);
    isPrint(s);
}

// Wider or higher example boxes.
constexpr ExampleBoxLayout Box(float width, float height, bool show = false) {
    // show defaults to false, so box 3 is shown again only for entries that pass true.
    return {width, height, show};
}

const std::vector<DrawingEntry>& Entries() {
    // The table is built on the first call, and every later call returns the same vector. Its
    // order is the list's order, so list index i and entries[i] name the same routine, across 26
    // entries.
    static const std::vector<DrawingEntry> entries = {
        {"Bracket",
         "Sub Bracket(rp, cp, wd, th, Optional dir)",
         Paragraphs(
             {"This SUB prints a horizontal bracket.",
              "If dir=2 or is omitted, the arrow points down.  If dir=1 the arrow points up.",
              "The height of the vertical lines at each end is always 3 pixels."}),
         {},
         Whole("Bracket 19, 28, 5, 2, 2\r\rBracket 21, 28, 6, 2, 1"),
         [] {
             // Both brackets lie in the lower right, clear of box 3, which spans columns 0.5 to
             // 20.5. Dir 2 points down and dir 1 up, with widths 5 and 6.
             Bracket(19, 28, 5, 2, 2);
             Bracket(21, 28, 6, 2, 1);
         }},
        {"Bracket2",
         "Sub Bracket2(rp, cp, ht, wd, direc$)",
         Paragraphs({"This SUB prints a vertical bracket.",
                     "rp,cp refer to the midpoint of the bracket.", "Typical ht=3.",
                     "wd refers to the width of the horizontal lines at top and bottom.  "
                     "Typical wd=.4."}),
         {},
         Whole("Bracket2 21, 28, 3, .4, \"L\"\r\rBracket2 21, 34, 4, .8, \"R\""),
         [] {
             // Both are centred on row 21, at columns 28 and 34, with heights 3 and 4 and end
             // widths 0.4 and 0.8.
             Bracket2(21, 28, 3, 0.4f, "L");
             Bracket2(21, 34, 4, 0.8f, "R");
         }},
        {"isDrawArcLabel",
         "Sub isDrawArcLabel(rp, cp, wd)",
         Paragraphs({"This SUB prints an arc symbol.", "We use it in Geometry.",
                     "The arc begins above the letter in rp,cp, and has width wd."}),
         {},
         Whole("Locate 20, 25: isPrint \"ab\"\risDrawArcLabel 20, 25, 2\r\r"
               "Locate 20, 32: isPrint \"abc\"\risDrawArcLabel 20, 32, 3"),
         [] {
             // The text comes first, then an arc whose width is the letter count: 2 for "ab" and 3
             // for "abc".
             PrintAt(20, 25, "ab");
             isDrawArcLabel(20, 25, 2);
             PrintAt(20, 32, "abc");
             isDrawArcLabel(20, 32, 3);
         }},
        {"isDrawArrow1Segment",
         "Sub isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
         Paragraphs({"This SUB draws a one-segment line.  Arrowheads are possible at each end.",
                     "Start point is (rp1,cp1), end point is (rp2,cp2).",
                     "We can only have \\rHORIZONTAL\\z and \\rVERTICAL\\z segments.",
                     "startPointArrow$ and endPointArrow$ can have the value \"a\" or \"na\"."}),
         {},
         Whole("isDrawArrow1Segment 18, 25, 23, 25, vbYellow, \"na\", \"a\"\r\r"
               "isDrawArrow1Segment 18, 29, 23, 29, vbYellow, \"a\", \"na\"\r\r"
               "(the first two examples)"),
         [] {
             isDrawArrow1Segment(18, 25, 23, 25, kYellow, "na", "a");
             isDrawArrow1Segment(18, 29, 23, 29, kYellow, "a", "na");
             // Columns 33 and 37 show the other two combinations, heads at both ends and at
             // neither; the example text lists only the first two.
             isDrawArrow1Segment(18, 33, 23, 33, kYellow, "a", "a");
             isDrawArrow1Segment(18, 37, 23, 37, kYellow, "na", "na");
         }},
        {"isDrawArrow2Segment",
         "Sub isDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, "
         "direction$)",
         Paragraphs(
             {"This SUB draws a line with two segments. Arrowheads are possible at each end.",
              "There is one horizontal and one vertical segment.",
              "Segment goes from (rp1,cp1) to (?,?) to (rp2,cp2).",
              "direction$ is \"H\" or \"V\", and specifies the direction of the first "
              "segment."}),
         {},
         Whole("isDrawArrow2Segment 22.5, 24, 18.5, 34, vbYellow, \"NA\", \"A\", \"V\"\r\r"
               "isDrawArrow2Segment 22.5, 28, 18.5, 38, vbCyan, \"NA\", \"NA\", \"H\""),
         [] {
             // The first line starts vertical, going up column 24 from row 22.5 to 18.5 and then
             // right to column 34. The second starts horizontal, going right along row 22.5 to
             // column 38 and then up to 18.5, with no heads.
             isDrawArrow2Segment(22.5, 24, 18.5, 34, kYellow, "NA", "A", "V");
             isDrawArrow2Segment(22.5, 28, 18.5, 38, kCyan, "NA", "NA", "H");
         }},
        {"isDrawArrow3Segment",
         "Sub isDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, "
         "startPointArrow$, endPointArrow$)",
         Paragraphs({"This SUB draws a line with three segments.",
                     "It draws from (rp1,cp1) to (rp2,cp2) to (rp3,cp3) to (rp4,cp4)."}),
         {},
         Lines({"isDrawArrow3Segment 22, 23, 22, 26, 18, 26, 18, 32, vbYellow, \"NA\", \"A\"\r",
                "isDrawArrow3Segment 19, 34, 23, 34, 23, 37, 19, 37, vbCyan, \"A\", \"A\""}),
         [] {
             // Yellow goes right from column 23 to 26, up from row 22 to 18, then right to 32,
             // with a head at the end only. Cyan goes down column 34, right to 37 and up to 19,
             // with heads at both ends.
             isDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, kYellow, "NA", "A");
             isDrawArrow3Segment(19, 34, 23, 34, 23, 37, 19, 37, kCyan, "A", "A");
         }},
        {"isDrawArrowPointingLeftWithColor",
         "Sub isDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
         Paragraphs({"This SUB draws a left pointing arrow.",
                     "If the \\rlength\\z parameter is missing, the default arrow length is 2 "
                     "columns.",
                     "The head is in cell rp,col.  The tail extends into cell "
                     "rp,col+(arrowlength-1)."}),
         Box(27, 5.5f, true),
         Lines({"isDrawArrowPointingLeftWithColor 19, 31, vbYellow, 5\r",
                "isDrawArrowPointingLeftWithColor 21, 31, vbCyan"}),
         [] {
             // Both heads are at column 31. Length 5 puts the yellow tail in column 35, and the
             // default 2 puts the cyan tail in 32.
             isDrawArrowPointingLeftWithColor(19, 31, kYellow, 5);
             isDrawArrowPointingLeftWithColor(21, 31, kCyan);
         }},
        {"isDrawArrowPointingRightWithColor",
         "Sub isDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
         Paragraphs({"This SUB draws a right pointing arrow.",
                     "If the \\rlength\\z parameter is missing, the default arrow length is 2 "
                     "columns.",
                     "The head is in cell rp,col.  The tail extends into cell "
                     "rp,col-(arrowlength-1)."}),
         Box(27, 5.5f, true),
         Lines({"isDrawArrowPointingRightWithColor 19, 36, vbYellow, 5\r",
                "isDrawArrowPointingRightWithColor 21, 36, vbCyan"}),
         [] {
             // Both heads are at column 36. The yellow tail reaches column 32, and the
             // default-length cyan tail column 35.
             isDrawArrowPointingRightWithColor(19, 36, kYellow, 5);
             isDrawArrowPointingRightWithColor(21, 36, kCyan);
         }},
        {"isDrawBox",
         "Sub isDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
         Paragraphs({"This SUB draws a rectangle.",
                     "You specify the upper left and lower right corners, the color, and the "
                     "thickness in pixels."}),
         {},
         Lines({"isDrawBox 19.5, 22, 21.5, 28, vbCyan, 1\r",
                "isDrawBox 18.5, 32, 22.5, 36, vbYellow, 5"}),
         [] {
             // The same corners as the filled entry below, with thickness 1 against 5.
             isDrawBox(19.5f, 22, 21.5f, 28, kCyan, 1);
             isDrawBox(18.5f, 32, 22.5f, 36, kYellow, 5);
         }},
        {"isDrawBoxFilled",
         "Sub isDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
         Paragraphs({"This SUB draws a rectangle filled with the color specified.",
                     "You specify the upper left and lower right corners.",
                     "To clear a rectangular area, specify \\bvbBlue\\z as the color."}),
         {},
         Lines({"isDrawBoxFilled 19.5, 22, 21.5, 28, vbCyan\r",
                "isDrawBoxFilled 18.5, 32, 22.5, 36, vbYellow"}),
         [] {
             // ShowEntry clears rows 14 to 23 with a blue fill of this kind before each showing.
             isDrawBoxFilled(19.5f, 22, 21.5f, 28, kCyan);
             isDrawBoxFilled(18.5f, 32, 22.5f, 36, kYellow);
         }},
        {"isDrawBoxInverse",
         "Sub isDrawBoxInverse(rp1, cp1, rp2, cp2)",
         Paragraphs({"This SUB draws the inverse for a rectangular area.  When you call it "
                     "again, over the same area, the text is returned to normal.",
                     "\\rIMPORTANT:\\z This only works over an area having white printed on "
                     "blue.  Other colors are changed in an unpredictable way."}),
         Box(23, 5.8f),
         {{"isDrawBoxInverse 18, 25, 19, 38\r"},
          {"isDrawBoxInverse 20.4, 24.9, 21.6, 38.1\r"},
          {"\\rThe second example draws a box a little bigger than the text, to look less "
           "cramped.",
           true}},
         [] {
             // Each area is inverted once, so the text stays inverse. "hello there..." has 14
             // characters, in columns 25 to 38: the first box fits them exactly, and the second
             // reaches 0.1 beyond them on each side.
             PrintAt(18, 25, "hello there...");
             PrintAt(19, 25, "goodbye there.");
             isDrawBoxInverse(18, 25, 19, 38);
             PrintAt(20.5, 25, "hello there...");
             PrintAt(21.5, 25, "goodbye there.");
             isDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
         }},
        {"isDrawBullet", "Sub isDrawBullet(rp, cp, colr, Optional radius)",
         Paragraphs({"This SUB draws a bullet like you might use in itemizing things.",
                     "If \\rradius\\z is omitted, the radius will be 4 pixels.",
                     "For some values of radius, the bullet isn't perfectly circular."}),
         Box(25, 5.5f),
         Lines({"isDrawBullet 20, 30, vbCyan\r", "isDrawBullet 20, 33, vbYellow, 6\r",
                "isDrawBullet 20, 36, vbRed, 7"}),
         [] {
             // Radius 4 by default, then 6 and 7.
             isDrawBullet(20, 30, kCyan);
             isDrawBullet(20, 33, kYellow, 6.0);
             isDrawBullet(20, 36, kRed, 7.0);
         }},
        {"isDrawDiagonalLineWithColor",
         "Sub isDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
         Paragraphs({"This SUB draws a diagonal line from rp1,cp1 to rp2,cp2.",
                     "You specify the color of the line, and the thickness in pixels."}),
         Box(25, 5.8f),
         Lines({"isDrawDiagonalLineWithColor 19, 28, 23, 31, 1, vbRed\r",
                "isDrawDiagonalLineWithColor 19, 31, 23, 34, 2, vbCyan\r",
                "isDrawDiagonalLineWithColor 19, 34, 23, 37, 3, vbYellow"}),
         [] {
             // Three parallel lines, each 4 rows down and 3 columns right, with thickness 1, 2 and
             // 3.
             isDrawDiagonalLineWithColor(19, 28, 23, 31, 1, kRed);
             isDrawDiagonalLineWithColor(19, 31, 23, 34, 2, kCyan);
             isDrawDiagonalLineWithColor(19, 34, 23, 37, 3, kYellow);
         }},
        {"isDrawHorizLine", "Sub isDrawHorizLine(rp, col1, col2, thickness)",
         Paragraphs({"This SUB draws a horizontal line from rp,col1 to rp,col2.",
                     "You specify the thickness in pixels.", "The line is \\rwhite\\z."}),
         Box(22, 5.5f), Lines({"isDrawHorizLine 19, 27, 37, 1\r", "isDrawHorizLine 21, 27, 37, 2"}),
         [] {
             // With no colour argument both lines are white, thickness 1 and 2.
             isDrawHorizLine(19, 27, 37, 1);
             isDrawHorizLine(21, 27, 37, 2);
         }},
        {"isDrawHorizLineWithColor",
         "Sub isDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
         Paragraphs({"This SUB draws a horizontal line from rp,col1 to rp,col2, in the color "
                     "specified.",
                     "You specify the thickness in pixels."}),
         {},
         Lines({"isDrawHorizLineWithColor 19, 27, 37, 1, vbCyan\r",
                "isDrawHorizLineWithColor 21, 27, 37, 2, vbYellow"}),
         [] {
             isDrawHorizLineWithColor(19, 27, 37, 1, kCyan);
             isDrawHorizLineWithColor(21, 27, 37, 2, kYellow);
         }},
        {"isDrawPoly", "Sub isDrawPoly(np, colr&)",
         Paragraphs({"This SUB draws a polygon of \\bnp\\z sides in the color specified.",
                     "Before calling this SUB, you put the (rp,cp) coordinates of each corner in "
                     "global array gPoly(-,-).",
                     "The thickness of the sides is always 1 pixel.  Perhaps i should add a "
                     "\\rthickness\\z parameter."}),
         Box(25, 5.5f), TriangleAnd({}), &DrawTriangle},
        // The engine has no drawing of rays and ends the program when either
        // ray routine is called: these two show their texts and draw nothing.
        {"isDrawRay", "Sub isDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
         Paragraphs({"This SUB draws a ray from (rp1,cp1) to (rp2,cp2), with an arrowhead at "
                     "(rp2,cp2).",
                     "\\rRayDir\\z specifies direction.",
                     "This is not a very good SUB.  i can't specify the thickness of the line, "
                     "or the color.  The arrowheads don't look very good.",
                     kNotUsed}),
         Box(23, 5.5f), Lines({"isDrawRay 5, 19, 32, 21, 35, 2"}), [] {}},
        {"isDrawRayLabel",
         "Sub isDrawRayLabel(rp, cp, wd)",
         Paragraphs(
             {"This SUB draws a ray symbol starting above the character in (rp,cp).", kNotUsed}),
         {},
         Lines({"Locate 21, 25: isPrint \"ab\"\r", "isDrawRayLabel 21, 25, 2"}),
         [] {}},
        {"isDrawRoundRect",
         "Sub isDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
         Paragraphs({"This SUB uses a WIN32 API to draw a rectangle with rounded corners.",
                     "You specify the upper left and lower right corners, the line thickness, "
                     "and the color.",
                     "i've hardcoded the parameters that define how rounded the corners are."}),
         {},
         Lines({"isDrawRoundRect 19, 23, 22, 35, 3, vbYellow"}),
         [] { isDrawRoundRect(19, 23, 22, 35, 3, kYellow); }},
        {"isDrawRoundRectFilled",
         "Sub isDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
         Paragraphs({"This SUB uses a WIN32 API to draw a rectangle with rounded corners.",
                     "Then i use \\rSUB Paint2\\z to fill the inside."}),
         {},
         Lines({"isDrawRoundRectFilled 19, 23, 22, 35, 3, vbRed, vbYellow"}),
         [] { isDrawRoundRectFilled(19, 23, 22, 35, 3, kRed, kYellow); }},
        {"isDrawVertLine",
         "Sub isDrawVertLine(col, rp1, rp2, thickness)",
         Paragraphs({"This SUB draws a vertical line from rp1,col to rp2,col.",
                     "You specify the thickness in pixels.", "The line is \\rwhite\\z."}),
         {},
         Lines({"isDrawVertLine 28, 18, 22, 2\r", "isDrawVertLine 33, 19, 22, 3"}),
         [] {
             // The column comes first, then the two rows, unlike the horizontal line routines.
             isDrawVertLine(28, 18, 22, 2);
             isDrawVertLine(33, 19, 22, 3);
         }},
        {"isDrawVertLineWithColor",
         "Sub isDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
         Paragraphs({"This SUB draws a vertical line from rp1,col to rp2,col in the color "
                     "specified.",
                     "You specify the thickness in pixels."}),
         {},
         Lines({"isDrawVertLineWithColor 28, 18, 22, 2, vbCyan\r",
                "isDrawVertLineWithColor 33, 19, 22, 3, vbYellow"}),
         [] {
             isDrawVertLineWithColor(28, 18, 22, 2, kCyan);
             isDrawVertLineWithColor(33, 19, 22, 3, kYellow);
         }},
        {"isIntegralSign",
         "Sub isIntegralSign(rp, col, ht)",
         Paragraphs({"This SUB draws an integral sign.",
                     "(rp,col) specifies the location of the middle of the integral sign."}),
         {},
         Lines({"Locate 20, 26: isPrint \"xdx\"", "isIntegralSign 20, 25, 1\r",
                "Locate 20, 33: isPrint \"x\" + Chr$(145) + \"dx\"", "isIntegralSign 20, 32, 3"}),
         [] {
             // Each sign sits one column left of its integrand: "xdx" starts at 26 with its sign
             // at 25, and x with an exponent 2 from out::ExponentDigit starts at 33 after a
             // height-3 sign at 32. The example text writes that exponent as Chr$(145).
             PrintAt(20, 26, "xdx");
             isIntegralSign(20, 25, 1);
             PrintAt(20, 33, "x" + out::ExponentDigit(2) + "dx");
             isIntegralSign(20, 32, 3);
         }},
        {"isPaint", "Sub isPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
         Paragraphs({"This SUB paints a region that includes the point at (pixelRow,PixelCol).  "
                     "The region is painted in color \\rpaintColor&\\z.",
                     "Painting goes outward until it hits a boundary with color "
                     "\\rboundaryColor&\\z.",
                     "This SUB is inconvenient because you have to specify pixel coordinates."}),
         Box(27, 5.5f), TriangleAnd({"isPaint 335, 430, vbRed, vbYellow"}),
         [] {
             DrawTriangle();
             // The start pixel lies outside the triangle: the paint spreads
             // over the panel up to the yellow sides.
             isPaint(335, 430, kRed, kYellow);
         }},
        {"Paint2", "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
         Paragraphs({"This SUB paints a region that includes the point at the center of the cell "
                     "at (rp,cp).  The region is painted in \\rpaintColor&\\z.",
                     "Painting goes outward until it hits a boundary with color "
                     "\\rboundaryColor&\\z.",
                     "Just like \\rSUB isPaint\\z except you specify the point in (rp,cp) "
                     "format."}),
         Box(27, 5.5f), TriangleAnd({"Paint2 20, 35, vbRed, vbYellow"}),
         [] {
             // The same triangle and colours as isPaint, but the start is the centre of the cell
             // at row 20, column 35 instead of pixel 335, 430.
             DrawTriangle();
             Paint2(20, 35, kRed, kYellow);
         }},
        {"PaintGraph",
         "Sub PaintGraph(ByVal indx, X, Y, color, boundary)",
         Paragraphs({"This SUB is a variation of SUB isPaint.  It paints a region in "
                     "picGraph2D().  ",
                     "One of the other courses of our series doesn't use SUB PaintGraph."}),
         {},
         {},
         [] {}},
    };
    return entries;
}

// One showing: rows 14 to 23 cleared, the three boxes laid out afresh, and
// the chosen entry's texts and drawing; a choice outside the table leaves
// the boxes empty.
void ShowEntry(int choice) {
    // Rows 14 to 23 across all 40 columns are filled blue, which removes the last demonstration
    // before the boxes are prepared over them.
    isDrawBoxFilled(14, 1, 23, 40, kBlue);
    // Box 1 is the signature strip at row 14.7 across the width. Box 2 holds the description at
    // row 5, column 20.7, right of the list. Box 3 holds the example at row 18 in the lower left,
    // so demonstrations draw from about column 21 on.
    picCommentBoxPrepare2(1, 14.7f, 0.5f, 40.2f, 3, kCyan, kBlack, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 5, 20.7f, 20, 9.2f, kLightYellow, kBlack, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxPrepare2(3, 18, 0.5f, 20, 5.5f, kLightPink, kBlack, 10, 0);
    picCommentBoxShow(3);
    const std::vector<DrawingEntry>& entries = Entries();
    // The sign test comes before the cast, so a negative choice cannot wrap round to a huge index.
    if (choice < 0 || choice >= int(entries.size())) return;
    const DrawingEntry& entry = entries[size_t(choice)];
    picCommentBoxWordWrapIndent(1, entry.signature, 3);
    picCommentBoxWordWrap(2, entry.description);
    // Box 3 is prepared a second time at the entry's size, and shown again only when the layout
    // asks for it.
    if (const auto& layout = entry.layout) {
        picCommentBoxPrepare2(3, 18, 0.5f, layout->width, layout->height, kLightPink, kBlack, 10,
                              0);
        if (layout->show) picCommentBoxShow(3);
    }
    for (const ExamplePart& part : entry.example) {
        if (part.whole)
            picCommentBoxWordWrap(3, part.text);
        else
            picCommentBoxWordWrapIndent(3, part.text, 3);
    }
    // The drawing comes last, onto the rows just cleared. For isDrawRay, isDrawRayLabel and
    // PaintGraph it draws nothing.
    entry.demonstration();
}

}  // namespace

void DrawingBrowser() {
    TitledScreen("Drawing in the lesson window");
    lstDrawingSubsPrepare(5, 0.5f, 19.5f, 9);
    plat::ListBox& list = *les::Window().lstDrawingSubs;
    // The window outlives the lesson: a second visit must not add the names twice.
    list.ClearItems();
    // The names go in table order, so a list index matches ShowEntry's index.
    for (const DrawingEntry& entry : Entries()) list.AddItem(entry.name);
    // The list selection and gDrawingSubChoice both start at 0, so the first entry shown is
    // Bracket, the highlighted name.
    list.SetListIndex(0);
    lstDrawingSubsShow();
    gDrawingSubChoice = 0;
    // The loop has no exit. Each pass shows whatever gDrawingSubChoice holds when it begins, so a
    // value changed during the pause is shown next, and an unchanged one is shown again.
    for (;;) {
        ShowEntry(gDrawingSubChoice);
        les::Pause();
    }
}

}  // namespace docs
