// The word files' four-stage compression: normalised accents and blanks, runs of
// equal characters and pairs, escaped high characters, and a dictionary of 127
// frequent substrings. Both directions work in a few linear passes and give the
// same bytes as applying each stage to the whole text in turn.
#pragma once

#include <string>
#include <string_view>

namespace vk {

std::string CompressText(std::string_view text);

struct Expanded {
  std::string text;
  bool cut = false;      // the text would have been longer than the limit asked for
  bool damaged = false;  // the body ended inside a run (the unfinished run is dropped)
};

// Expands a compressed body; the result stops at maxLength characters.
Expanded ExpandText(std::string_view body, std::size_t maxLength);

}  // namespace vk
