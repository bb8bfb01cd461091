// The parts of the quiz set-up that are plain text work: the line prompt's text
// and the display time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// The line prompt's first text for a list of n lines: "[1, n]".
std::string InitialLineText(int lineCount);

// The lines a prompt text selects, in ascending order, after trimming blanks and
// completing a missing "]" or "}". Nothing when the text is invalid (shorter than
// two characters, or a number below 0 or above lineCount).
std::optional<std::vector<int>> SelectedLines(std::string_view text, int lineCount);

// Seconds from the time prompt: the first comma becomes a full stop, then the
// leading number counts ("2,00" 2, "3,5,1" 3.5, "" 0).
double DisplaySeconds(std::string_view text);

}  // namespace vk
