// Push buttons, the row of buttons that ends every dialog, and its close box "[-]".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/screen.h"

namespace vk {

// ButtonSet bits beside the set number in the low byte.
enum ButtonSetBits : int {
  kFocusSecond = 0x100,
  kFocusThird = 0x200,
  kMeasureOnly = 0x400,
  kDrawOnly = 0x800,
};

// The captions of a button set: 0 "OK", 1 "OK" "Annuleren" "Help", 2 "Afbreken"
// "Herhalen" "Negeren", 3 "Ja" "Nee" "Annuleren", 4 "Ja" "Nee", 5 "Herhalen"
// "Annuleren", 6 "OK" "Vorige", 7 and up "OK".
const std::vector<std::string_view>& ButtonCaptions(int set);

// The width of a row of the set: per button caption length + 12, plus 1.
int ButtonRowWidth(int set);

void DrawButton(Screen& screen, int row, int col, std::string_view caption, bool pressed,
                bool focused);

// The DialogResult: the chosen button's caption in capitals, "" when no button
// was chosen (event says why: 9 Tab, -15 Shift+Tab, -59 F1, 27 Esc or close box,
// or the mouse event outside the row), or the row width with kMeasureOnly.
std::string ButtonRow(Screen& screen, int row, int col, int closeRow, int closeCol, int& buttons,
                      int& pointerRow, int& pointerCol, int& event);

}  // namespace vk
