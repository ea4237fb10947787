#pragma once
// The topics of the documentation lesson. Each runs its screens from the
// topic menu and returns to it; Return to Menu or a restart at one of its
// pauses leaves the lesson instead.
#include <optional>
#include <string_view>

#include "platform/color.h"

namespace docs {

void ExperimentalScreens();     // 0
void NoteLabels();              // 1
void StoredImages();            // 2
void TransparentImages();       // 3
void ShadowedHeading();         // 4
void ExplorationsInPrinting();  // 5
void CommentBoxes();            // 6
void ComparingComments();       // 7
void PrintCells();              // 8

void TypesOfAnimation();         // 9
void MovingControls();           // 10
void DrawingBrowser();           // 11: never returns; leaves the lesson at a pause
void SpecialCharacters();        // 12
void WaysOfPrintingExponents();  // 13

// What the topic menu does with an answer: the choice (0 to 16) it runs, or
// nothing when the menu is to be shown again.
std::optional<int> TopicMenuChoice(std::string_view answer);

// Colours the topics name by their blue-green-red values.
constexpr plat::Color kLightCyan = 0xFFFF80;
constexpr plat::Color kPaleCyan = 0xFFFFC0;
constexpr plat::Color kLightYellow = 0xE0FFFF;
constexpr plat::Color kLightGrey = 0xE0E0E0;
constexpr plat::Color kDarkGrey = 0x808080;

}  // namespace docs
