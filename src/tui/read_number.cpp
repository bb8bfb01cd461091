#include "tui/read_number.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace vk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits with at most one decimal point at the start of
// text, or 0 when that run holds no digit (".", "" and "x" are no number).
std::size_t NumberLength(std::string_view text) {
  bool seenPoint = false;
  bool seenDigit = false;
  std::size_t length = 0;
  for (; length < text.size(); ++length) {
    const char c = text[length];
    if (IsDigit(c)) {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  return seenDigit ? length : 0;
}

}  // namespace

// No exponent and no locale: only "[+-]digits[.digits]" counts, so "1e5" is 1
// and the decimal point is always ".".
double ReadNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0.0;
  text.remove_prefix(first);

  const bool negative = text.front() == '-';
  if (text.front() == '+' || negative) text.remove_prefix(1);

  const std::string_view number = text.substr(0, NumberLength(text));
  if (number.empty()) return 0.0;

  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond what a double holds: far too large when the whole part has a digit
    // other than 0, otherwise far too small to tell from 0.
    const std::string_view whole = number.substr(0, number.find('.'));
    value = whole.find_first_not_of('0') != std::string_view::npos
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace vk
