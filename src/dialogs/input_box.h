// A dialog that asks for one line of text.
#pragma once

#include <string>
#include <string_view>

#include "tui/toolkit.h"

namespace vk {

// prompt: the label left of the field, then "|"-separated lines of explanation.
// Returns the field's text with resultCode 0 when confirmed, "" with resultCode 1
// when cancelled.
std::string InputBox(const Toolkit& kit, std::string_view title, std::string_view prompt,
                     std::string_view initialText, std::string_view allowedChars, int maxLength,
                     int fieldWidth, int& resultCode, int helpTopic);

// The status line while a dialog with a field or a list is open.
inline constexpr std::string_view kFieldDialogStatusText =
    "F1=Help  Enter=Uitvoeren  Esc=Annuleren  Tab=Volgende veld  Pijl=Volgende item  ";

}  // namespace vk
