// A message that moves along the status line until a key is pressed, or for at
// most three seconds.
#pragma once

#include <string>
#include <string_view>

#include "tui/screen.h"

namespace vk {

inline constexpr std::string_view kPressAnyKey = "*** Druk op een toets om verder te gaan ***";

// code on entry: -1 waits for an input event however long it takes, anything else
// at most 3 seconds. On return: the event that ended the wait, 0 after the time.
void StatusNotice(Screen& screen, int& code, std::string_view message);

// The status row at shift step s (1..79): s - 1 blanks and the message, what goes
// past column 80 wrapped round to column 1, cut to 80.
std::string NoticeLine(std::string_view message, int step);

}  // namespace vk
