#include "tui/text_helpers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vk {

namespace {

constexpr char kBlank = ' ';

int ToInt(std::size_t value) { return static_cast<int>(value); }

// Both shift helpers share the same guard: an index outside 1..count or a
// non-positive size leaves the array alone.
bool ValidShift(const void* array, int index, int size, int count) {
  return array != nullptr && size > 0 && index >= 1 && index <= count;
}

}  // namespace

// An empty separator is a caller error and reported as length -1 before the text
// is looked at, even for an empty text; start is 1 then. A field number below 1
// names no field and is answered like a field past the end.
FieldSpan FieldOf(std::string_view text, std::string_view separator, int n) {
  if (separator.empty()) return {1, -1};
  const FieldSpan missing{ToInt(text.size()) + 1, 0};
  if (n < 1) return missing;

  const char mark = separator.front();
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = text.find(mark, start);
    if (next == std::string_view::npos) return missing;
    start = next + 1;
  }
  std::size_t end = text.find(mark, start);
  if (end == std::string_view::npos) end = text.size();
  return {ToInt(start) + 1, ToInt(end - start)};
}

std::string FieldText(std::string_view text, std::string_view separator, int n) {
  const FieldSpan field = FieldOf(text, separator, n);
  if (field.length <= 0) return std::string();
  return std::string(text.substr(field.start - 1, field.length));
}

std::string TextBeforeNul(std::string_view text) {
  std::string_view before = text.substr(0, text.find('\0'));
  const std::size_t last = before.find_last_not_of(kBlank);
  before = before.substr(0, last == std::string_view::npos ? 0 : last + 1);
  return std::string(before);
}

// The last occurrence is the first one in the reversed texts, so rfind gives the
// same answer without reversing. A part longer than the text never occurs; the
// empty part is counted as not occurring either.
int LastPosition(std::string_view text, std::string_view part) {
  if (part.empty()) return 0;
  const std::size_t found = text.rfind(part);
  return found == std::string_view::npos ? 0 : ToInt(found) + 1;
}

void ReverseText(std::string& text) { std::reverse(text.begin(), text.end()); }

// A table shorter than 256 leaves the characters it does not reach unchanged.
void TranslateText(std::string& text, std::string_view table) {
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < table.size()) c = table[code];
  }
}

// memmove copies as if through a buffer, which is what the top-down order of the
// overlapping copy is for.
void ShiftElementsUp(void* array, int index, int size, int count) {
  if (!ValidShift(array, index, size, count) || index == count) return;
  auto* bytes = static_cast<unsigned char*>(array);
  const auto width = static_cast<std::size_t>(size);
  const auto from = static_cast<std::size_t>(index - 1) * width;
  std::memmove(bytes + from + width, bytes + from,
               static_cast<std::size_t>(count - index) * width);
}

void ShiftElementsDown(void* array, int index, int size, int count) {
  if (!ValidShift(array, index, size, count)) return;
  auto* bytes = static_cast<unsigned char*>(array);
  const auto width = static_cast<std::size_t>(size);
  const auto to = static_cast<std::size_t>(index - 1) * width;
  std::memmove(bytes + to, bytes + to + width,
               static_cast<std::size_t>(count - index) * width);
}

std::uint16_t SetFlagBit(std::uint16_t word, int n) {
  if (n < 0 || n > 15) return word;
  return static_cast<std::uint16_t>(word | (1u << n));
}

}  // namespace vk
