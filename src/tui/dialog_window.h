// The window every dialog stands in: a double frame in the dialog colour with a
// title bar and the shadow as set, and the dialog's text on the status line.
#pragma once

#include <string_view>

#include "tui/screen.h"
#include "tui/windows.h"

namespace vk {

void OpenDialogWindow(Screen& screen, int top, int left, int height, int width,
                      std::string_view title, std::string_view statusText, SavedRect& saved);

// Restores the screen under the window and blanks the status line.
void CloseDialogWindow(Screen& screen, SavedRect& saved);

}  // namespace vk
