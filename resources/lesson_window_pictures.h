#pragma once
// The pictures stored with the lesson window, drawn by code: its background,
// the faces of the navigation buttons, the box of the screen squares and the
// section pictures of the section bar.
#include <QImage>

namespace res {

// The window's background: 892 x 663, pale lavender at the top through white
// to steel blue at the bottom.
constexpr int kLessonBackgroundWidth = 892;
constexpr int kLessonBackgroundHeight = 663;
QImage MakeLessonBackground();

// Faces of the navigation buttons: 95 x 40, white capitals on dark blue in a
// grey border.
constexpr int kNavFaceWidth = 95;
constexpr int kNavFaceHeight = 40;
enum class NavFace {
    PreviousScreen,
    NextScreen,
    Continue,
    FirstScreen,
    EndExample,
    EndExplanation,
    BeginExample,
    BeginExplanation
};
QImage MakeNavFace(NavFace face);

// The box that holds the screen squares: light blue with a blue outline and
// "Lesson Concept Screen #" on its top edge, on the window's background at
// its place (1650, 9000 twips). Squares sit from y 18 to 45 and x 13 to 280
// inside it.
constexpr int kScreenBoxWidth = 294;
constexpr int kScreenBoxHeight = 52;
QImage MakeScreenBox();

// Section pictures, 100 x 100: an icon in a black circle above its label.
// section 1 LESSON CONCEPT (a monitor), 2 SEE EXAMPLES (an arrow pointer),
// 3 PRACTICE PROBLEMS (a pencil), 4 LESSON TEST (a sheet of lines).
constexpr int kSectionPictureSize = 100;
enum class SectionShade { Bright, Pale, Grey };
QImage MakeSectionPicture(int section, SectionShade shade);

// The reason symbol: 24 x 25 on light grey (&HE0E0E0), an information sign
// (a grey-white disc with a dark blue lower-case i).
constexpr int kReasonSymbolWidth = 24;
constexpr int kReasonSymbolHeight = 25;
QImage MakeReasonSymbol();

}  // namespace res
