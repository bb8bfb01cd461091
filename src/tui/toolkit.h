// What the dialogs and fields of the toolkit work with: the screen, the shared
// clipboard, and the help viewer for F1.
#pragma once

#include <functional>

#include "tui/clipboard.h"
#include "tui/screen.h"

namespace vk {

struct Toolkit {
  Screen& screen;
  Clipboard& clipboard;
  // Opens the help viewer on a topic; empty while there is no help to show.
  std::function<void(int topic)> openHelp;

  void ShowHelp(int topic) const {
    if (topic != 0 && openHelp) openHelp(topic);
  }
};

}  // namespace vk
