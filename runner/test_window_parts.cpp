/*
 * Builds the named labels and buttons of the test windows in one style: transparent, black,
 * word-wrapped labels in a given font, and buttons in kTestButtonFont. Both can be placed in
 * twips.
 */
#include "runner/test_window_parts.h"

namespace run {

// For example, Indexed("cmdAnswer", 3) gives "cmdAnswer(3)".
std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

plat::Label* NewTestLabel(QWidget* parent, const std::string& name, const plat::FontSpec& font,
                          int alignment) {
    auto* l = new plat::Label(parent, name);
    l->SetTransparent(true);
    l->SetForeColor(plat::kBlack);
    l->SetAlignment(alignment);
    l->SetWordWrap(true);
    plat::SetControlFont(l, font);
    return l;
}

plat::Label* NewTestLabel(QWidget* parent, const std::string& name, const plat::FontSpec& font,
                          int alignment, double left, double top, double width, double height) {
    // Styling comes from the four-argument overload; this overload only adds the position and size
    // in twips.
    plat::Label* l = NewTestLabel(parent, name, font, alignment);
    plat::MoveTwips(l, left, top, width, height);
    return l;
}

plat::Button* NewTestButton(QWidget* parent, const std::string& name, const std::string& caption,
                            double left, double top, double width, double height) {
    auto* b = new plat::Button(parent, name);
    b->SetCaption(caption);
    plat::SetControlFont(b, kTestButtonFont);
    plat::MoveTwips(b, left, top, width, height);
    return b;
}

}  // namespace run
