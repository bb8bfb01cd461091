// The word files' compression done the slow way: every stage works on the whole
// text in place and rescans it, one stage (and one dictionary code) at a time.
// The fast codec is checked and measured against it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/compression.h"

namespace vk::literal {

std::string CompressText(std::string_view text);

// Expands the whole body, then cuts the result at maxLength characters.
vk::Expanded ExpandText(std::string_view body, std::size_t maxLength);

}  // namespace vk::literal
