// The list text: what a word file holds before compression. The two column names
// as stored (15 characters each), then per line its first text, "|", its second
// text, "|".
#pragma once

#include <string>
#include <string_view>

#include "wordlist/word_list.h"

namespace vk {

std::string BuildListText(const WordList& list);

// Fills names and lines 1..lines of the list from a list text. Missing fields give
// empty texts; texts are cut to 68 characters.
void ParseListText(std::string_view text, int lines, WordList& list);

}  // namespace vk
