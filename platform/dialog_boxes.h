#pragma once
// The boxes as MsgBox and InputBox show them on the screen, made but not yet
// shown. Each is at least as wide as its title in the title bar's font with
// kTitleBarButtonsPixels beside it: a window manager cuts a longer title.
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/units.h"

class QInputDialog;
class QMessageBox;

namespace plat {

inline constexpr int kTitleBarButtonsPixels = 104;  // an icon and three buttons
std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view prompt, int style,
                                            std::string_view title);
std::unique_ptr<QInputDialog> MakeInputBox(std::string_view prompt, std::string_view title,
                                           const QString& text, std::optional<ScreenTwips> at);

}  // namespace plat
