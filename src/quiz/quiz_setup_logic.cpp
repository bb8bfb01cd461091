#include "quiz/quiz_setup_logic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tui/read_number.h"

namespace vk {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A missing closing bracket or brace is added for the user.
std::string CompleteBrackets(std::string_view text) {
  std::string completed(text);
  if (completed.starts_with('{') && !completed.ends_with('}')) completed += '}';
  if (completed.starts_with('[') && !completed.ends_with(']')) completed += ']';
  return completed;
}

// The comma-separated numbers between the first and the last character, each
// rounded; an empty part is 0. Kept as doubles so that a long run of digits is
// simply too large instead of overflowing.
std::vector<double> ListedNumbers(std::string_view inner) {
  std::vector<double> numbers;
  while (true) {
    const std::size_t comma = inner.find(',');
    numbers.push_back(std::nearbyint(ReadNumber(inner.substr(0, comma))));
    if (comma == std::string_view::npos) break;
    inner.remove_prefix(comma + 1);
  }
  return numbers;
}

bool IsSelected(char kind, const std::vector<double>& numbers, int line) {
  switch (kind) {
    case '[': {
      const double from = numbers[0];
      const double to = numbers.size() > 1 ? numbers[1] : 0.0;
      return from <= line && line <= to;
    }
    case '{':
      return std::find(numbers.begin(), numbers.end(), static_cast<double>(line)) !=
             numbers.end();
    default:
      return false;
  }
}

}  // namespace

std::string InitialLineText(int lineCount) {
  return "[1, " + std::to_string(lineCount) + "]";
}

// The numbers are checked whatever the first and last characters are, so a bare
// '1,2,3' is checked as ",2," and then selects nothing.
std::optional<std::vector<int>> SelectedLines(std::string_view text, int lineCount) {
  const std::string completed = CompleteBrackets(TrimBlanks(text));
  if (completed.size() < 2) return std::nullopt;

  const std::vector<double> numbers =
      ListedNumbers(std::string_view(completed).substr(1, completed.size() - 2));
  const bool outOfRange = std::any_of(numbers.begin(), numbers.end(), [lineCount](double n) {
    return n < 0 || n > lineCount;
  });
  if (outOfRange) return std::nullopt;

  std::vector<int> lines;
  for (int line = 1; line <= lineCount; ++line) {
    if (IsSelected(completed.front(), numbers, line)) lines.push_back(line);
  }
  return lines;
}

double DisplaySeconds(std::string_view text) {
  std::string decimal(text);
  const std::size_t comma = decimal.find(',');
  if (comma != std::string::npos) decimal[comma] = '.';
  return ReadNumber(decimal);
}

}  // namespace vk
