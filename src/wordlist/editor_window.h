// The editor's list window: frame, column names and one row per list line.
#pragma once

#include "tui/screen.h"
#include "wordlist/word_list.h"

namespace vk {

// The list occupies rows 5 .. rows - 3, columns 3 .. 77.
constexpr int kFirstListRow = 5;
constexpr int kListLeft = 3;
constexpr int kListWidth = 75;
constexpr int kSeparatorColumn = 40;
constexpr int kSecondFieldColumn = 41;
constexpr int kShownCellWidth = 37;

inline int ListRowCount(int screenRows) { return screenRows - 7; }
inline int LastListRow(int screenRows) { return screenRows - 3; }

// The frame is drawn only when the window is missing from the screen; names and
// rows are always rewritten.
void DrawListWindow(Screen& screen, const WordList& list, int topLine);

// One line of the list on a screen row: 37 characters of each cell around a bar.
void DrawListRow(Screen& screen, const WordList& list, int line, int row);

}  // namespace vk
