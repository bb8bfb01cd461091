// Reading the number at the start of a text, as the settings file and the
// dialogs take their numbers.
#pragma once

#include <string_view>

namespace vk {

// Leading blanks skipped, then the longest leading decimal number (sign, digits,
// one decimal point); 0 when there is none. "2.5x" is 2.5, "abc" is 0.
double ReadNumber(std::string_view text);

}  // namespace vk
