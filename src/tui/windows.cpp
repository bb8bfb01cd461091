/*
 * Draws framed windows straight into the screen cells and restores what they covered. OpenWindow
 * packs the cells, the area and the cursor into the caller's SavedRect before it draws, and
 * CloseWindow needs nothing but that record to undo it. Overlapping windows must be closed in
 * reverse order of opening, because each puts back the cells it found. DrawFrame shares the frame
 * lines but saves nothing, so its caller must repaint the area.
 */
#include "tui/windows.h"

#include <algorithm>
#include <array>
#include <string>

namespace vk {

namespace {

// The space between midLeft and midRight has no entry because BuildFrameLines fills it with
// blanks.
struct FrameChars {
  std::uint8_t topLeft, topFill, topRight, midLeft, midRight, bottomLeft, bottomFill, bottomRight;
};

// Frame styles 0..11 in CP437.
constexpr std::array<FrameChars, 12> kFrameStyles = {{
    {32, 32, 32, 32, 32, 32, 32, 32},
    {218, 196, 191, 179, 179, 192, 196, 217},
    {201, 205, 187, 186, 186, 200, 205, 188},
    {201, 205, 184, 186, 179, 211, 196, 217},
    {213, 205, 187, 179, 186, 192, 196, 189},
    {218, 196, 183, 179, 186, 212, 205, 188},
    {214, 196, 191, 186, 179, 200, 205, 190},
    {214, 196, 183, 186, 186, 211, 196, 189},
    {213, 205, 184, 179, 179, 212, 205, 190},
    {220, 220, 220, 32, 32, 223, 223, 223},
    {223, 223, 223, 32, 32, 220, 220, 220},
    {219, 223, 219, 219, 219, 219, 220, 219},
}};

// A width of 1 leaves room for the left character only, and a width of 0 or less gives an empty
// line, which PutText ignores.
std::string Line(std::uint8_t left, std::uint8_t fill, std::uint8_t right, int width) {
  if (width <= 0) return {};
  if (width == 1) return std::string(1, static_cast<char>(left));
  std::string line(static_cast<std::size_t>(width), static_cast<char>(fill));
  line.front() = static_cast<char>(left);
  line.back() = static_cast<char>(right);
  return line;
}

bool PointerInArea(const Screen& screen, int top, int left, int bottom, int right) {
  int row = 0, col = 0;
  screen.MousePosition(row, col);
  return row >= top && row <= bottom && col >= left && col <= right;
}

}  // namespace

// A style outside the table is used as the character for the whole border: 42 draws a frame of
// asterisks around a blank inside.
FrameLines BuildFrameLines(int style, int width) {
  FrameChars c{};
  if (style >= 0 && style < static_cast<int>(kFrameStyles.size())) {
    c = kFrameStyles[static_cast<std::size_t>(style)];
  } else {
    const auto ch = static_cast<std::uint8_t>(style);  // a character code
    c = {ch, ch, ch, ch, ch, ch, ch, ch};
  }
  return {Line(c.topLeft, c.topFill, c.topRight, width), Line(c.midLeft, ' ', c.midRight, width),
          Line(c.bottomLeft, c.bottomFill, c.bottomRight, width)};
}

// Width 20 with a title of 5 gives 7.5, which goes to 8; a title of 7 gives 6.5, which goes to 6.
// A title as wide as the bar counts as not fitting.
int TitlePosition(int width, int titleLength) {
  if (titleLength >= width) return 0;
  const int twice = width - titleLength;  // twice the position before rounding
  int position = twice / 2;
  if (twice % 2 == 1 && position % 2 == 1) ++position;  // a half goes to the even one
  return std::max(position, 1);  // one shorter than the bar rounds to 0: start it at 1
}

void OpenWindow(Screen& screen, int row, int col, int height, int width,
                std::uint8_t frameAttribute, int style, bool shadow, std::uint8_t titleAttribute,
                std::string_view title, SavedRect& saved) {
  // Read before anything is drawn, so that CloseWindow can bring back the cursor as it was.
  const bool cursorShown = screen.CursorShown() != 0;
  // The window plus one row below and two columns right, where the shadow falls.
  const int top = row, left = col, bottom = row + height, right = col + width + 1;
  const bool hide = screen.GetSettings().Muis && PointerInArea(screen, top, left, bottom, right);
  if (hide) screen.MouseHide();
  std::vector<std::uint8_t> cells;
  screen.CopyScreenToBuffer(cells, top, left, bottom, right);
  if (hide) screen.MouseShow();

  const std::size_t n = cells.size() / 2;
  // Four extra words: the unused word 0 and the three that describe the area and the cursor.
  saved.words.assign(n + 4, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // A character 65 with attribute 112 becomes 112 * 256 + 65 = 28737.
    saved.words[i + 1] = static_cast<std::uint16_t>(cells[2 * i] | cells[2 * i + 1] << 8);
  }
  const TextCursor& cursor = screen.Video().cursor;
  // The row has the low seven bits, so it must stay below 128 or it would spill into the column.
  // Left 10 and top 5 give 1285.
  saved.words[n + 1] = static_cast<std::uint16_t>(left * 128 + top);
  saved.words[n + 2] = static_cast<std::uint16_t>(right * 128 + bottom);
  saved.words[n + 3] = static_cast<std::uint16_t>(cursor.col * 128 + cursor.row +
                                                  (cursorShown ? kCursorShownBit : 0));

  const FrameLines lines = BuildFrameLines(style, width);
  // A title attribute of 0 means no title bar. Otherwise the bar takes the place of the top frame
  // line, corners included, and stays blank when the title does not fit.
  if (titleAttribute > 0) {
    std::string bar(static_cast<std::size_t>(std::max(width, 0)), ' ');
    if (const int p = TitlePosition(width, static_cast<int>(title.size())); p > 0) {
      bar.replace(static_cast<std::size_t>(p - 1), title.size(), title);
    }
    screen.PutText(bar, row, col, titleAttribute);
  } else {
    screen.PutText(lines.top, row, col, frameAttribute);
  }
  // The middle lines are as wide as the window, so they also clear its inside.
  for (int r = row + 1; r <= row + height - 2; ++r) screen.PutText(lines.middle, r, col, frameAttribute);
  if (height >= 2) screen.PutText(lines.bottom, row + height - 1, col, frameAttribute);

  // The shadow changes attributes only and keeps the characters. For a window at row 5, column 10,
  // height 4 and width 20, the right strip covers columns 30 and 31 of rows 6 to 9, and the bottom
  // strip columns 12 to 29 of row 9. The two strips meet without overlapping.
  if (shadow) {
    screen.PaintAttributes(row + 1, col + width, height, 2, 0);
    screen.PaintAttributes(row + height, col + 2, 1, width - 2, 0);
  }
}

void CloseWindow(Screen& screen, SavedRect& saved) {
  // The number of saved cells, as the last three words are not cells. An empty record gives -3 and
  // nothing is restored.
  const int m = saved.UpperBound() - 3;
  if (m > 0) {
    const std::vector<std::uint16_t>& w = saved.words;
    const int top = w[m + 1] % 128, left = w[m + 1] / 128;
    const int bottom = w[m + 2] % 128, right = w[m + 2] / 128;
    const bool hide = screen.GetSettings().Muis && PointerInArea(screen, top, left, bottom, right);
    if (hide) screen.MouseHide();
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(m) * 2);
    for (int i = 0; i < m; ++i) {
      cells[2 * i] = static_cast<std::uint8_t>(w[i + 1] & 0xFF);
      cells[2 * i + 1] = static_cast<std::uint8_t>(w[i + 1] >> 8);
    }
    screen.CopyBufferToScreen(cells, top, left, bottom, right);
    if (hide) screen.MouseShow();
    const std::uint16_t place = w[m + 3];
    // The mask drops the shown bit before the column is worked out: 17925 is 4000h + 12 * 128 + 5,
    // so column 12, row 5, shown.
    screen.SetCursor(place % 128, (place & 0x3FFF) / 128, (place & kCursorShownBit) != 0);
  }
  // Emptying the record makes a second close with it restore nothing.
  saved = SavedRect{};
}

void DrawFrame(Screen& screen, int row, int col, int height, int width, int style,
               std::uint8_t attribute) {
  // 12..32 are no styles and no frame characters: such a frame is blank.
  const FrameLines lines = BuildFrameLines(style >= 12 && style <= 32 ? 0 : style, width);
  screen.PutText(lines.top, row, col, attribute);
  for (int r = row + 1; r <= row + height - 2; ++r) screen.PutText(lines.middle, r, col, attribute);
  // With height 1 the top line is the whole frame, so no bottom line is drawn.
  if (height >= 2) screen.PutText(lines.bottom, row + height - 1, col, attribute);
}

}  // namespace vk
