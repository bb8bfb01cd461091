// Raw video routines, mouse-safe wrappers and screen queries.
#include <algorithm>

#include "tui/screen.h"

namespace vk {

Screen::Screen(Console& console, VideoBuffer& video, Settings& settings)
    : console_(console), video_(video), settings_(settings) {}

// Works on one running cell index, which is what carries text over a row end: four characters from
// row 1, column 79 fill columns 79 and 80, then columns 1 and 2 of row 2. Characters before the
// first cell or after the last are dropped but still counted, so the visible rest keeps its place.
void Screen::WriteCells(std::string_view text, int row, int col, std::uint8_t attr) {
  // A text longer than the rest of its row goes on at the next row.
  int index = (row - 1) * kScreenColumns + (col - 1);
  const int end = video_.Rows() * kScreenColumns;
  for (unsigned char ch : text) {
    if (index >= 0 && index < end) {
      video_.At(index / kScreenColumns + 1, index % kScreenColumns + 1) = {ch, attr};
    }
    ++index;
  }
}

// The rectangle is clipped to the screen, and the characters in it stay as they are.
void Screen::FillCellAttributes(int top, int left, int bottom, int right, std::uint8_t attr) {
  for (int r = std::max(top, 1); r <= std::min(bottom, video_.Rows()); ++r) {
    for (int c = std::max(left, 1); c <= std::min(right, kScreenColumns); ++c) {
      video_.At(r, c).attr = attr;
    }
  }
}

// Stores two bytes per cell, character then attribute, row by row. A cell outside the screen keeps
// its zeros and its place in the buffer, so CopyBufferToScreen with the same rectangle puts each
// cell back where it came from.
void Screen::CopyScreenToBuffer(std::vector<std::uint8_t>& buffer, int top, int left, int bottom,
                                int right) const {
  // An inverted rectangle counts as size 0 and leaves the buffer empty.
  const int width = std::max(right - left + 1, 0);
  const int height = std::max(bottom - top + 1, 0);
  buffer.assign(static_cast<std::size_t>(width) * height * 2, 0);
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, i += 2) {
      if (!video_.Contains(r, c)) continue;
      buffer[i] = video_.At(r, c).ch;
      buffer[i + 1] = video_.At(r, c).attr;
    }
  }
}

void Screen::CopyBufferToScreen(const std::vector<std::uint8_t>& buffer, int top, int left,
                                int bottom, int right) {
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, i += 2) {
      if (i + 1 >= buffer.size()) return;  // a short buffer restores what it holds
      if (video_.Contains(r, c)) video_.At(r, c) = {buffer[i], buffer[i + 1]};
    }
  }
}

// Clips the box to the screen first. A line count of zero or less, or one of at least the box
// height, blanks the whole box.
void Screen::ScrollBox(int top, int left, int bottom, int right, int lines,
                       ScrollDirection direction) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, video_.Rows());
  right = std::min(right, kScreenColumns);
  if (top > bottom || left > right) return;
  // Taken before any row moves, since the top left cell may be overwritten by the scroll.
  const ScreenCell blank{' ', video_.At(top, left).attr};
  const int height = bottom - top + 1;
  if (lines <= 0 || lines >= height) lines = height;
  const bool up = direction == ScrollDirection::Up;
  // Rows are filled from the side the text moves towards, so each source row is read before it is
  // overwritten. Scrolling rows 5 to 9 up by 2 copies 7, 8 and 9 to 5, 6 and 7, then blanks 8 and
  // 9.
  for (int i = 0; i < height; ++i) {
    const int r = up ? top + i : bottom - i;          // row being filled
    const int from = up ? r + lines : r - lines;      // row it takes its cells from
    const bool fromInside = up ? from <= bottom : from >= top;
    for (int c = left; c <= right; ++c) {
      video_.At(r, c) = fromInside ? video_.At(from, c) : blank;
    }
  }
}

bool Screen::PointerIn(int top, int left, int bottom, int right) const {
  int row = 0;
  int col = 0;
  MousePosition(row, col);
  return row >= top && row <= bottom && col >= left && col <= right;
}

// Hides the pointer only when it lies on the text's starting row within its length. Text that runs
// on to further rows needs the caller to hide the pointer, as ResetDesktop does.
void Screen::PutText(std::string_view text, int row, int col, std::uint8_t attr) {
  if (text.empty()) return;
  const int last = col + static_cast<int>(text.size()) - 1;
  const bool hide = MouseInUse() && PointerIn(row, col, row, last);
  if (hide) MouseHide();
  WriteCells(text, row, col, attr);
  if (hide) MouseShow();
}

void Screen::PaintAttributes(int row, int col, int height, int width, std::uint8_t attr) {
  const bool hide = MouseInUse() && PointerIn(row, col, row + height - 1, col + width - 1);
  if (hide) MouseHide();
  FillCellAttributes(row, col, row + height - 1, col + width - 1, attr);
  if (hide) MouseShow();
}

// The attribute argument is not used: freed rows take the attribute of the box's top left cell.
// The pointer test reaches the given number of lines below the box.
void Screen::ScrollBoxUp(int row, int col, int height, int width, std::uint8_t, int lines) {
  const bool hide = MouseInUse() && PointerIn(row, col, row + height + lines - 1, col + width - 1);
  if (hide) MouseHide();
  ScrollBox(row, col, row + height - 1, col + width - 1, lines, ScrollDirection::Up);
  if (hide) MouseShow();
}

// Mirror of ScrollBoxUp, with the pointer test reaching above the box instead.
void Screen::ScrollBoxDown(int row, int col, int height, int width, std::uint8_t, int lines) {
  const bool hide = MouseInUse() && PointerIn(row - lines, col, row + height - 1, col + width - 1);
  if (hide) MouseHide();
  ScrollBox(row, col, row + height - 1, col + width - 1, lines, ScrollDirection::Down);
  if (hide) MouseShow();
}

// Gives 0 outside the screen, which a cell on the screen can hold as well.
std::uint8_t Screen::CellAttribute(int row, int col) const {
  return video_.Contains(row, col) ? video_.At(row, col).attr : 0;
}

// An argument without a value leaves that part of the cursor unchanged, so callers can alter the
// shape without moving it.
void Screen::SetCursor(std::optional<int> row, std::optional<int> col, std::optional<bool> shown,
                       std::optional<int> start, std::optional<int> stop) {
  TextCursor& cursor = video_.cursor;
  if (row) cursor.row = *row;
  if (col) cursor.col = *col;
  if (shown) cursor.shown = *shown;
  if (start) cursor.start = *start;
  if (stop) cursor.stop = *stop;
}

bool Screen::IsColourAdapter() const {
  return console_.ColourCapable();
}

}  // namespace vk
