// Any bytes as a word file: reading must stay inside the list and the text limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/compression.h"
#include "files/word_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const vk::Expanded expanded = vk::ExpandText(bytes, 1000);
  Check(expanded.text.size() <= 1000);

  vk::WordList list(50);
  vk::ParseWordFile(bytes, list);
  Check(list.count >= 0 && list.count <= list.capacity);
  for (int line = 1; line <= list.count; ++line) {
    for (int column = 1; column <= 2; ++column) {
      const std::string text = list.CellText(line, column);
      Check(text.size() <= 68);
      Check(text.find('|') == std::string::npos && text.find('\x7f') == std::string::npos);
    }
  }
  // What was read can be written and reads back the same.
  if (list.FitsInWordFile()) {
    vk::WordList again(50);
    vk::ParseWordFile(vk::WordFileBytes(list), again);
    Check(again.count == list.count);
  }
  return 0;
}
