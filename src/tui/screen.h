// The screen, keyboard and mouse primitives every other screen routine stands on.
// Raw routines touch the video buffer only; the mouse-safe wrappers around them
// are what the rest of the program calls. GetEvent merges keyboard, mouse and
// modifier keys into one stream of event codes; it blocks on the console with a
// deadline instead of polling, and keeps the clock on row 1 going while it waits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/video_buffer.h"
#include "tui/settings.h"

namespace vk {

// Event codes beyond the keyboard's.
enum EventCode : int {
  kNoEvent = 0,
  MousePressed = 256,
  MouseHeld = 257,
  MouseReleased = 258,
  ModifierDown = 259,
  MouseDoubleClick = 260,
  ModifierUp = 261,
};

enum class ScrollDirection { Up, Down };

// Time of day as the clock shows it: "hh:mm:ss", hundredths of 50 or more
// rounding up to the next second.
std::string FormatClockTime(double secondsSinceMidnight);

class Screen {
 public:
  Screen(Console& console, VideoBuffer& video, Settings& settings);
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Raw routines. Cells outside the screen are left alone. Retrace waits have no
  // meaning on a terminal, so these take no "fast" flag.
  void WriteCells(std::string_view text, int row, int col, std::uint8_t attr);
  void FillCellAttributes(int top, int left, int bottom, int right, std::uint8_t attr);
  // Row by row, each cell as character byte then attribute byte.
  void CopyScreenToBuffer(std::vector<std::uint8_t>& buffer, int top, int left, int bottom,
                          int right) const;
  void CopyBufferToScreen(const std::vector<std::uint8_t>& buffer, int top, int left, int bottom,
                          int right);
  // As the PC's video service: new lines are blank in the attribute the top-left
  // cell had; a count of 0 or at least the height blanks the whole box.
  void ScrollBox(int top, int left, int bottom, int right, int lines, ScrollDirection direction);

  // Mouse-safe wrappers.
  void PutText(std::string_view text, int row, int col, std::uint8_t attr);
  void PaintAttributes(int row, int col, int height, int width, std::uint8_t attr);
  void ScrollBoxUp(int row, int col, int height, int width, std::uint8_t attr, int lines);
  void ScrollBoxDown(int row, int col, int height, int width, std::uint8_t attr, int lines);

  // Queries and settings of the screen.
  std::uint8_t CellAttribute(int row, int col) const;
  void SetCursor(std::optional<int> row, std::optional<int> col = std::nullopt,
                 std::optional<bool> shown = std::nullopt, std::optional<int> start = std::nullopt,
                 std::optional<int> stop = std::nullopt);
  int CursorShown() const { return video_.cursor.shown ? 1 : 0; }
  void SetBlinking(bool on) { video_.blinking = on; }
  bool IsColourAdapter() const;
  bool HasEga() const { return console_.Size().rows >= 43; }
  bool HasVga() const { return console_.Size().rows >= 50; }
  int Rows() const { return video_.Rows(); }
  void ResetDesktop();
  void ErrorSound();

  // The mouse. The terminal draws its own pointer, so show and hide only count.
  int MouseReset();
  void MouseShow() { --pointerHides_; }
  void MouseHide() { ++pointerHides_; }
  bool PointerHidden() const { return pointerHides_ > 0; }
  void MousePosition(int& row, int& col) const;
  void MouseButtons(int& left, int& right) const;
  void MouseRange(int xmin, int ymin, int xmax, int ymax);

  // Keyboard state; each output is -1 when set or down, else 0.
  void LockKeyStates(int& insert, int& capsLock, int& numLock, int& scrollLock) const;
  void ShiftKeyStates(int& leftShift, int& rightShift, int& ctrl, int& alt) const;

  int GetEvent(int& row, int& col, int& shift, int& ctrl, int& alt, float timeout);

  // The clock on row 1: ticks once a second while running.
  void ClockTick();
  void StartClock();
  void StopClock() { clockRunning_ = false; }
  bool ClockRunning() const { return clockRunning_; }

  // Shows the buffer now; wait points call it before they block.
  void Present() { console_.Present(video_); }

  Console& GetConsole() { return console_; }
  VideoBuffer& Video() { return video_; }
  const VideoBuffer& Video() const { return video_; }
  Settings& GetSettings() { return settings_; }

 private:
  struct EventState {
    bool requeue = false;
    int lastEvent = 0;
    int lastPosition = 0;  // column * 128 + row
    bool heldBit = false;
    bool shiftBit = false;
    bool ctrlBit = false;
    bool altBit = false;
    std::optional<std::int64_t> lastPressMs;
    std::int64_t lastHeldMs = 0;
    bool lastInsert = false;
  };

  bool MouseInUse() const { return settings_.Muis; }
  bool PointerIn(int top, int left, int bottom, int right) const;
  // Waits for input until wakeAtMs at the latest, presenting first and keeping
  // the clock ticking; `programDeadline` as for Console::WaitForInput.
  void WaitUntil(std::int64_t wakeAtMs, bool programDeadline);
  void TickIfSecondChanged();
  void PaceHeldButton();

  Console& console_;
  VideoBuffer& video_;
  Settings& settings_;
  EventState events_;
  int pointerHides_ = 1;  // the driver starts with the pointer hidden
  bool clockRunning_ = false;
  long lastTickSecond_ = -1;
};

}  // namespace vk
