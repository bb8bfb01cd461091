// Windows with frames, title bars and shadows, opened over the screen and closed
// again by their owner, who keeps what was under them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tui/screen.h"

namespace vk {

// The cells under a window and its shadow, kept by the window's owner: 16-bit
// words counted from 1. Words 1..n are the cells row by row (character in the low
// byte, attribute in the high byte), then left * 128 + top, right * 128 + bottom
// of the area, and cursor column * 128 + row, plus 4000h when it was shown. An
// empty SavedRect holds only the unused word 0.
struct SavedRect {
  std::vector<std::uint16_t> words = std::vector<std::uint16_t>(1, 0);

  int UpperBound() const { return static_cast<int>(words.size()) - 1; }
  bool Empty() const { return UpperBound() == 0; }
};

constexpr std::uint16_t kCursorShownBit = 0x4000;

void OpenWindow(Screen& screen, int row, int col, int height, int width,
                std::uint8_t frameAttribute, int style, bool shadow, std::uint8_t titleAttribute,
                std::string_view title, SavedRect& saved);
void CloseWindow(Screen& screen, SavedRect& saved);
void DrawFrame(Screen& screen, int row, int col, int height, int width, int style,
               std::uint8_t attribute);

// The three lines of a frame style (0..11, or 33 and up as a character code),
// each width characters long: top, middle, bottom.
struct FrameLines {
  std::string top, middle, bottom;
};
FrameLines BuildFrameLines(int style, int width);

// Where a title of this length starts in a bar of this width, 1 for the first
// cell; 0 when the title does not fit. Halves round to the even position.
int TitlePosition(int width, int titleLength);

}  // namespace vk
