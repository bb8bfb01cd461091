/*
 * Computes the columns of titles and lists and finds hot letters, using nothing but the table and
 * the texts. Drawing and mouse handling share these functions, so a click finds a title by the
 * same widths that placed it. Titles follow each other without gaps, each start being the sum of
 * the widths before it.
 */
#include "dialogs/menu_geometry.h"

#include <algorithm>

namespace vk {

namespace {
// The k-th character minus 20 is the scan code of the k-th letter of the alphabet.
constexpr std::string_view kAltLetterTable = "2DB4&567+89:FE,-$'3(*C%A)@";
}  // namespace

int HotMarkPosition(std::string_view text) {
  const std::size_t at = text.find('&');
  if (at == std::string_view::npos || at + 1 >= text.size()) return 0;
  return static_cast<int>(at) + 1;
}

std::string WithoutHotMark(std::string_view text) {
  std::string shown(text);
  if (const std::size_t at = shown.find('&'); at != std::string::npos) shown.erase(at, 1);
  return shown;
}

int HotLetter(std::string_view text) {
  const int p = HotMarkPosition(text);
  if (p == 0) return 0;
  // p counts from 1 while the index counts from 0, so text[p] is the character after the "&".
  const int letter = static_cast<unsigned char>(text[static_cast<std::size_t>(p)]);
  return letter >= 'a' && letter <= 'z' ? letter - ('a' - 'A') : letter;
}

int TitleWidth(const MenuTable& table, int m) {
  // The counted "&" makes up for one of the two blanks: "&File" is 5 + 1 = 6 columns, the length
  // of " File ".
  return static_cast<int>(table[static_cast<std::size_t>(m)][0].Text().size()) + 1;
}

int TitleStart(const MenuTable& table, int m, int barColumn) {
  int start = barColumn;
  for (int j = 1; j < m; ++j) start += TitleWidth(table, j);
  return start;
}

int TitleAt(const MenuTable& table, int titleCount, int barColumn, int column) {
  if (column < barColumn) return 0;
  int start = barColumn;
  for (int m = 1; m <= titleCount; ++m) {
    const int width = TitleWidth(table, m);
    // With the bar at column 1 and two titles of width 6, columns 1 to 6 give 1, 7 to 12 give 2,
    // and 13 gives 0.
    if (column < start + width) return m;
    start += width;
  }
  return 0;
}

int ItemCount(const MenuTable& table, int m) {
  return std::clamp(table[static_cast<std::size_t>(m)][0].ItemCount(), 0, kMenuItemSlots - 1);
}

ListPlacement PlaceList(const MenuTable& table, int m, int barColumn) {
  ListPlacement list{ItemCount(table, m), 0, 0};
  for (int i = 1; i <= list.items; ++i) {
    const std::string text = table[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)].Text();
    if (!text.empty()) list.width = std::max(list.width, static_cast<int>(text.size()) - 1);
  }
  // One column left of the title, so that item texts, drawn at left + 2, line up with the title's
  // text.
  list.left = TitleStart(table, m, barColumn) - 1;
  // A width of 20 with left at 59 would reach 83, so left becomes 55 and the frame covers columns
  // 55 to 78.
  if (list.left + list.width + 4 > 79) list.left = 75 - list.width;
  return list;
}

int AltLetter(int event) {
  for (std::size_t k = 0; k < kAltLetterTable.size(); ++k) {
    if (-event == kAltLetterTable[k] - 20) return 'A' + static_cast<int>(k);
  }
  return 0;
}

}  // namespace vk
