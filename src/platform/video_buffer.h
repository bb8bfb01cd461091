// The screen as the program sees it: 80 columns by 25, 43 or 50 rows of CP437
// characters with PC text attributes, plus the text cursor. Writing a cell sends
// nothing to the terminal; a console presents the buffer when the program waits.
#pragma once

#include <cstdint>
#include <vector>

namespace vk {

constexpr int kScreenColumns = 80;
constexpr int kMaxScreenRows = 50;

struct ScreenCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;  // background * 16 + foreground
  bool operator==(const ScreenCell&) const = default;
};

struct TextCursor {
  int row = 1;
  int col = 1;
  bool shown = false;
  int start = 12;  // scan lines of the cursor shape: 12..13 underline, 0..14 block
  int stop = 13;
  bool operator==(const TextCursor&) const = default;
  bool IsBlock() const { return stop - start >= 4; }
};

class VideoBuffer {
 public:
  VideoBuffer() { SetRows(25); }

  int Rows() const { return rows_; }
  // Changing the row count clears every cell, as a text-mode switch does.
  void SetRows(int rows);
  void Clear();

  // Rows and columns count from 1; callers keep them inside the screen.
  ScreenCell& At(int row, int col) { return cells_[Index(row, col)]; }
  const ScreenCell& At(int row, int col) const { return cells_[Index(row, col)]; }
  bool Contains(int row, int col) const {
    return row >= 1 && row <= rows_ && col >= 1 && col <= kScreenColumns;
  }

  TextCursor cursor;
  // With blinking on, attribute bit 7 blinks; off, it selects a bright background.
  bool blinking = false;

 private:
  static int Index(int row, int col) { return (row - 1) * kScreenColumns + (col - 1); }
  int rows_ = 25;
  std::vector<ScreenCell> cells_;
};

}  // namespace vk
