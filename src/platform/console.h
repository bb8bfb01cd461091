// The machine behind the screen: where the video buffer is shown and where input
// comes from. The terminal console is the real one; the scripted console runs the
// program headless for tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/clock.h"
#include "platform/input_queue.h"
#include "platform/video_buffer.h"

namespace vk {

struct TerminalSize {
  int rows = 25;
  int cols = 80;
};

class Console {
 public:
  virtual ~Console() = default;

  virtual Clock& GetClock() = 0;
  virtual InputQueue& Input() = 0;

  // Takes in whatever input has arrived, without waiting.
  virtual void Pump() = 0;
  // Blocks until input is pending or the monotonic time wakeAtMs has come.
  // `programDeadline` says the program goes on by itself once a time-out has run
  // (at or after wakeAtMs); without it the program would wait for input forever,
  // and the wake only serves housekeeping such as the clock on row 1.
  virtual void WaitForInput(std::int64_t wakeAtMs, bool programDeadline) = 0;

  // Shows the buffer, sending only what changed since the last present.
  virtual void Present(const VideoBuffer& screen) = 0;
  virtual void Bell() = 0;

  virtual TerminalSize Size() const = 0;
  virtual bool ColourCapable() const = 0;
  virtual bool MouseAvailable() const = 0;

  // Leaves full-screen mode for plain line output on the normal screen.
  virtual void LeaveFullScreen() = 0;
  // A line of plain output (CP437) on the normal screen, followed by a line break.
  virtual void WriteLine(std::string_view cp437) = 0;
};

}  // namespace vk
