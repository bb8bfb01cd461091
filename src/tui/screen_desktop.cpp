// The empty desktop, the clock on row 1 and the error sound.
#include <cmath>
#include <cstdio>

#include "tui/screen.h"

namespace vk {

// Rounds twice, first to hundredths and then to whole seconds with a half going up. The modulo
// comes after the rounding so the last half second of a day wraps: 86399.5 gives 8639950
// hundredths, then 86400 seconds, then 00:00:00.
std::string FormatClockTime(double secondsSinceMidnight) {
  const long hundredths = std::lround(secondsSinceMidnight * 100.0);
  long seconds = hundredths / 100 + (hundredths % 100 >= 50 ? 1 : 0);
  seconds %= 24 * 3600;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

void Screen::ResetDesktop() {
  const int rows = settings_.Regels;
  // The row count must be set before any drawing, because WriteCells clips at video_.Rows().
  video_.SetRows(rows);
  MouseRange(0, 0, 632, rows * 8 - 8);
  SetBlinking(false);
  SetCursor(std::nullopt, std::nullopt, false);
  const std::uint8_t menu = settings_.Colour(ColourRole::Menu);
  PutText(std::string(kScreenColumns, ' '), 1, 1, menu);
  if (settings_.Tijd) PutText(FormatClockTime(console_.GetClock().TimeOfDay()), 1, 72, menu);
  // PutText tests the pointer against the starting row only, so this fill over many rows hides it
  // itself.
  if (MouseInUse()) MouseHide();
  // Leaves out the first and last rows: with 25 rows, 80 * 25 - 160 = 1840 cells fill rows 2 to
  // 24.
  PutText(std::string(static_cast<std::size_t>(kScreenColumns * rows - 160), '\xB0'), 2, 1,
          settings_.Colour(ColourRole::Achtergrond));
  if (MouseInUse()) MouseShow();
  PutText(std::string(kScreenColumns, ' '), rows, 1, settings_.Colour(ColourRole::Statusbalk));
}

void Screen::ErrorSound() {
  if (settings_.Pieptoon) console_.Bell();
}

void Screen::ClockTick() {
  PutText(FormatClockTime(console_.GetClock().TimeOfDay()), 1, 72,
          settings_.Colour(ColourRole::Menu));
}

void Screen::StartClock() {
  clockRunning_ = true;
  // Starting from the current second holds the first tick back until the second changes.
  lastTickSecond_ = static_cast<long>(console_.GetClock().TimeOfDay());
}

void Screen::TickIfSecondChanged() {
  if (!clockRunning_) return;
  const long second = static_cast<long>(console_.GetClock().TimeOfDay());
  if (second == lastTickSecond_) return;
  lastTickSecond_ = second;
  ClockTick();
}

}  // namespace vk
