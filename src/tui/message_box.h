// The ready-made dialog: lines of text in a centred window with a title and a
// row of buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/toolkit.h"

namespace vk {

// The lines of a message text split at "|"; a trailing "|" adds no empty line.
std::vector<std::string> MessageLines(std::string_view text);

// Shows text (lines separated by "|") with the buttons of the set and returns the
// chosen button's caption in capitals, or "ESCAPE". buttons keeps the last focus.
std::string MessageBox(const Toolkit& kit, std::string_view text, int& buttons,
                       std::string_view title, int helpTopic);

// The status line text while a dialog with fields and buttons is shown.
inline constexpr std::string_view kDialogStatusText =
    "F1=Help  Enter=Uitvoeren  Esc=Annuleren  Tab=Volgende veld";

}  // namespace vk
