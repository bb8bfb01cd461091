// The last screen row as a message line.
#pragma once

#include <string_view>

#include "tui/screen.h"

namespace vk {

// Writes text from column 1 of the last row in the status-bar colour, cut or
// padded with blanks to 80 columns. Messages start with a blank by convention;
// the caller's text carries it.
void PutStatusLine(Screen& screen, std::string_view text);

}  // namespace vk
