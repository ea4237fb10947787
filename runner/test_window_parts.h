#pragma once
// What the windows of the lesson and unit tests share: their fonts, the
// lesson-test yellow, and labels and buttons made one way.
#include <string>

#include "platform/controls.h"

namespace run {

inline constexpr plat::Color kTestWindowYellow = 0x80FFFF;
inline const plat::FontSpec kTestTitleFont{"Arial", 18, true};
inline const plat::FontSpec kTestTextFont{"Arial", 12, true};
inline const plat::FontSpec kTestButtonFont{"MS Sans Serif", 9.75, true};

// The name of element i of a control array: "name(i)".
std::string Indexed(const char* name, int i);

// A transparent label of black, word-wrapped text; alignment 0 left,
// 1 right, 2 centre.
plat::Label* NewTestLabel(QWidget* parent, const std::string& name, const plat::FontSpec& font,
                          int alignment);
// The same, placed in twips.
plat::Label* NewTestLabel(QWidget* parent, const std::string& name, const plat::FontSpec& font,
                          int alignment, double left, double top, double width, double height);
// A button in the button font, placed in twips.
plat::Button* NewTestButton(QWidget* parent, const std::string& name, const std::string& caption,
                            double left, double top, double width, double height);

}  // namespace run
