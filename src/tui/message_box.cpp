/*
 * Sizes a window to the message, title and buttons, draws the lines and then repeats ButtonRow
 * until a button or Esc ends it. The caller's buttons value goes into each round by reference, so
 * the focus carries over between rounds.
 */
#include "tui/message_box.h"

#include <algorithm>

#include "tui/buttons.h"
#include "tui/dialog_window.h"
#include "tui/status_line.h"
#include "tui/text_helpers.h"
#include "tui/windows.h"

namespace vk {

namespace {
constexpr int kMaxLines = 48;
constexpr int kMaxTextWidth = 75;
}  // namespace

std::vector<std::string> MessageLines(std::string_view text) {
  std::vector<std::string> lines;
  for (int n = 1; static_cast<int>(lines.size()) < kMaxLines; ++n) {
    const FieldSpan field = FieldOf(text, "|", n);
    // A start beyond the text means there are no more fields; starts count from 1. Lines past
    // kMaxLines are dropped.
    if (field.start > static_cast<int>(text.size())) break;
    lines.emplace_back(text.substr(static_cast<std::size_t>(field.start - 1),
                                   static_cast<std::size_t>(field.length)));
  }
  return lines;
}

std::string MessageBox(const Toolkit& kit, std::string_view text, int& buttons,
                       std::string_view title, int helpTopic) {
  Screen& screen = kit.screen;
  const Settings& settings = screen.GetSettings();
  const std::vector<std::string> lines = MessageLines(text);
  const int count = static_cast<int>(lines.size());
  // The low byte is the set number; the bits above it are flags.
  const int buttonWidth = ButtonRowWidth(buttons & 0xFF);
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, static_cast<int>(line.size()));
  // A longest line of 20, a title of 10 and the set "Ja" "Nee" give max(21, 30, 14) = 30, so c is
  // 21.
  w = std::min(std::max({w + 1, buttonWidth, static_cast<int>(title.size()) + 4}), kMaxTextWidth);
  // A box too large for the formula still starts on the screen.
  const int c = std::max((73 - w) / 2, 1);
  const int r = std::max((screen.Rows() - count - 6) / 2, 1);

  SavedRect saved;
  const std::uint8_t body = settings.Colour(ColourRole::SecundairVenster);
  OpenDialogWindow(screen, r, c, count + 6, w + 3, title, kDialogStatusText, saved);
  for (int i = 1; i <= count; ++i) {
    std::string line = lines[static_cast<std::size_t>(i - 1)];
    // Pads short lines and also cuts long ones: at w = 75 no more than 74 characters are shown.
    line.resize(static_cast<std::size_t>(w - 1), ' ');
    screen.PutText(line, r + i + 1, c + 2, body);
  }

  std::string result;
  int pointerRow = 0, pointerCol = 0;
  screen.MousePosition(pointerRow, pointerCol);
  for (;;) {
    int event = 0;
    result = ButtonRow(screen, r + count + 3, c + (w - buttonWidth + 9) / 2, r, c, buttons,
                       pointerRow, pointerCol, event);
    if (event == 27) {
      result = "ESCAPE";
      break;
    }
    if (event == -59) {
      kit.ShowHelp(helpTopic);
      PutStatusLine(screen, kDialogStatusText);
      continue;
    }
    // Tab and Shift+Tab come back here when they leave the row; with no other fields, the row
    // simply starts again.
    if (event == 9 || event == -15) continue;
    if (!result.empty()) break;
  }
  CloseDialogWindow(screen, saved);
  return result;
}

}  // namespace vk
