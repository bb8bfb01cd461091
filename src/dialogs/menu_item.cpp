/*
 * Fills the fixed-width character fields of a menu cell and reads them back as strings.
 */
#include <algorithm>

#include "dialogs/menu.h"
#include "tui/text_helpers.h"

namespace vk {

namespace {

// Blanks go in first, so that nothing of a longer earlier value remains. A value longer than N is
// cut, and no terminating character is stored.
template <std::size_t N>
void StorePadded(std::array<char, N>& field, std::string_view value) {
  field.fill(' ');
  std::copy_n(value.begin(), std::min(value.size(), N), field.begin());
}

}  // namespace

void MenuItem::SetText(std::string_view value) { StorePadded(text, value); }

void MenuItem::SetStatusText(std::string_view value) { StorePadded(statusText, value); }

std::string MenuItem::Text() const {
  return TextBeforeNul(std::string_view(text.data(), text.size()));
}

std::string MenuItem::StatusLine() const {
  std::string line(statusText.begin(), statusText.end());
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line;
}

}  // namespace vk
