// A screen on a scripted console, for tests of the screen primitives and above.
#pragma once

#include <gtest/gtest.h>

#include "platform/scripted_console.h"
#include "tui/screen.h"

namespace vk::testing {

struct EventResult {
  int code;
  int row;
  int col;
  int shift;
  int ctrl;
  int alt;
};

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { settings.Muis = true; }

  // One GetEvent call with the given watch flags; row and col start at 0.
  EventResult Event(float timeout = 0, bool watchShift = false, bool watchCtrl = false,
                    bool watchAlt = false) {
    EventResult r{0, 0, 0, watchShift ? -1 : 0, watchCtrl ? -1 : 0, watchAlt ? -1 : 0};
    r.code = screen.GetEvent(r.row, r.col, r.shift, r.ctrl, r.alt, timeout);
    return r;
  }

  std::string Row(int row) const { return RowText(video, row); }
  // The CP437 characters of count cells from (row, col).
  std::string Cells(int row, int col, int count) const {
    std::string text;
    for (int c = col; c < col + count; ++c) text += static_cast<char>(video.At(row, c).ch);
    return text;
  }

  ScriptedConsole console;
  VideoBuffer video;
  Settings settings;
  Screen screen{console, video, settings};
};

}  // namespace vk::testing
