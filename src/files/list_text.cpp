/*
 * Turns a word list into one flat text and back. Cells are written as they are, without escaping,
 * so the round trip relies on their holding no "|".
 */
#include "files/list_text.h"

#include <algorithm>

namespace vk {

std::string BuildListText(const WordList& list) {
  std::string text(list.firstName.begin(), list.firstName.end());
  text.append(list.secondName.begin(), list.secondName.end());
  for (int line = 1; line <= list.count; ++line) {
    text += list.CellText(line, 1);
    text += '|';
    text += list.CellText(line, 2);
    text += '|';
  }
  return text;
}

void ParseListText(std::string_view text, int lines, WordList& list) {
  list.SetColumnName(1, text.substr(0, std::min<std::size_t>(kColumnNameWidth, text.size())));
  // The size test comes first because substr throws when its start lies past the end. A text of 20
  // characters gives a second name of 5.
  list.SetColumnName(2, text.size() > kColumnNameWidth ? text.substr(kColumnNameWidth, kColumnNameWidth)
                                                       : std::string_view());
  std::string_view rest = text.size() > 2 * kColumnNameWidth
                              ? text.substr(2 * kColumnNameWidth)
                              : std::string_view();
  // One walk through the fields: field 2i-1 is line i's first text, field 2i its second.
  auto nextField = [&rest]() {
    // Without a further bar, find gives npos: the field takes all that remains and later calls
    // return empty fields.
    const std::size_t bar = rest.find('|');
    const std::string_view field = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    return field;
  };
  // The caller keeps lines within the list's capacity, as ParseWordFile does.
  for (int line = 1; line <= lines; ++line) {
    list.SetCell(line, 1, nextField());
    list.SetCell(line, 2, nextField());
  }
  list.count = lines;
}

}  // namespace vk
