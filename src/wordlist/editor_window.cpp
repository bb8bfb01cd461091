/*
 * Paints the two-column list window from the word list's cells. A full draw first decides from one
 * character on the screen whether the frame has to be drawn, then rewrites the names and each list
 * row. Single lines go through the same row drawing, so a line that was edited or scrolled into
 * view looks like one from a full draw.
 */
#include "wordlist/editor_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tui/windows.h"

namespace vk {

namespace {

constexpr char kTopJunction = '\xC2';     // ┬
constexpr char kBar = '\xB3';             // │
constexpr char kCross = '\xC5';           // ┼
constexpr char kBottomJunction = '\xC1';  // ┴
constexpr char kRuleLeft = '\xC3';        // ├
constexpr char kRule = '\xC4';            // ─
constexpr char kRuleRight = '\xB4';       // ┤

constexpr int kWindowRow = 2;
constexpr int kWindowColumn = 2;
constexpr int kWindowWidth = 77;
constexpr int kNameRow = 3;
constexpr int kRuleRow = 4;
constexpr int kFrameStyle = 1;

std::uint8_t WindowColour(Screen& screen) {
  return screen.GetSettings().Colour(ColourRole::PrimairVenster);
}

void DrawFrameAndShadow(Screen& screen, std::uint8_t attr) {
  const int rows = screen.Rows();
  // With 25 screen rows the frame is 22 high and covers rows 2 to 23, which leaves row 24 for the
  // shadow.
  const int height = rows - 3;
  DrawFrame(screen, kWindowRow, kWindowColumn, height, kWindowWidth, kFrameStyle, attr);
  screen.PutText(std::string(1, kTopJunction), kWindowRow, kSeparatorColumn, attr);
  screen.PutText(std::string(1, kBar), kNameRow, kSeparatorColumn, attr);
  std::string rule(kWindowWidth, kRule);
  rule.front() = kRuleLeft;
  rule.back() = kRuleRight;
  rule[kSeparatorColumn - kWindowColumn] = kCross;
  screen.PutText(rule, kRuleRow, kWindowColumn, attr);
  screen.PutText(std::string(1, kBottomJunction), kWindowRow + height - 1, kSeparatorColumn, attr);
  if (screen.GetSettings().Schaduw) {
    // The shadow is attributes only, so the characters under it stay. The strip below starts two
    // columns in, and the one at the right covers columns 79 and 80, including the corner.
    screen.PaintAttributes(kWindowRow + height, kWindowColumn + 2, 1, kWindowWidth - 2, 0);
    screen.PaintAttributes(kWindowRow + 1, kWindowColumn + kWindowWidth, height, 2, 0);
  }
}

void DrawColumnName(Screen& screen, const std::string& name, int left, int centre,
                    std::uint8_t attr) {
  // Blanks the whole column first, since a shorter name would leave letters of the old one.
  screen.PutText(std::string(kShownCellWidth, ' '), kNameRow, left, attr);
  screen.PutText(name, kNameRow, centre - static_cast<int>(name.size()) / 2, attr);
}

std::string ShownPart(const Cell& cell) {
  std::string shown(cell.data(), kShownCellWidth);
  // Cells that were never set hold character 0, which must show as a blank.
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  return shown;
}

}  // namespace

void DrawListRow(Screen& screen, const WordList& list, int line, int row) {
  // A line outside the list leaves the screen row untouched, so callers must blank it themselves.
  if (line < 1 || line > list.capacity) return;
  const auto index = static_cast<std::size_t>(line - 1);
  const std::string text =
      ShownPart(list.firstColumn[index]) + kBar + ShownPart(list.secondColumn[index]);
  screen.PutText(text, row, kListLeft, WindowColour(screen));
}

void DrawListWindow(Screen& screen, const WordList& list, int topLine) {
  const std::uint8_t attr = WindowColour(screen);
  // The crossing of rule and separator stands for the whole frame; code that overwrites that spot
  // gets the frame redrawn at the next full draw.
  if (screen.Video().At(kRuleRow, kSeparatorColumn).ch != static_cast<std::uint8_t>(kCross)) {
    DrawFrameAndShadow(screen, attr);
  }
  DrawColumnName(screen, list.ColumnNameText(1), kListLeft, 20, attr);
  DrawColumnName(screen, list.ColumnNameText(2), kSecondFieldColumn, 60, attr);
  const int rows = screen.Rows();
  for (int row = kFirstListRow; row <= LastListRow(rows); ++row) {
    const int line = topLine + row - kFirstListRow;
    // Rows past the capacity would otherwise keep the lines a page turn left there.
    if (line > list.capacity) {
      screen.PutText(std::string(kListWidth, ' '), row, kListLeft, attr);
    } else {
      DrawListRow(screen, list, line, row);
    }
  }
}

}  // namespace vk
