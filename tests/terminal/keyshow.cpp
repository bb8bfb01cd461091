// Shows every event the terminal console delivers, one line each, newest at the
// bottom: the code's name, the modifier states and the pointer cell. The key test
// drives it through tmux. Ctrl+Q ends it.
#include <string>

#include "platform/cp437.h"
#include "platform/terminal_console.h"
#include "tui/screen.h"

int main() {
  auto console = vk::TerminalConsole::OpenOrComplain();
  if (!console) return 1;
  vk::VideoBuffer video;
  vk::Settings settings;
  vk::Screen screen(*console, video, settings);
  settings.Muis = screen.MouseReset() > 0;
  screen.PutText("keyshow: Ctrl+Q ends", 1, 1, 0x70);
  std::string previous;
  for (;;) {
    int row = 0, col = 0, shift = -1, ctrl = -1, alt = -1;
    const int code = screen.GetEvent(row, col, shift, ctrl, alt, 0);
    if (code == 17) break;
    std::string line = "event " + vk::DescribeEvent(code) + " code=" + std::to_string(code) +
                       " shift=" + std::to_string(shift) + " ctrl=" + std::to_string(ctrl) +
                       " alt=" + std::to_string(alt);
    if (code >= 256 && code <= 260 && code != 259) {
      line += " at=" + std::to_string(row) + "," + std::to_string(col);
    }
    if (code == vk::MouseHeld && line == previous) continue;  // held events repeat while waiting
    previous = line;
    line = vk::Utf8ToCp437(line);  // the names of typed characters are UTF-8
    line.resize(80, ' ');
    screen.ScrollBoxUp(2, 1, 24, 80, 7, 1);
    screen.PutText(line, 25, 1, 0x07);
  }
  return 0;
}
