// vokatrix: takes no command-line arguments; everything is set in the program.
#include <cstdio>
#include <exception>

#include "app/program.h"
#include "platform/terminal_console.h"

int main() {
  auto console = vk::TerminalConsole::OpenOrComplain();
  if (!console) return 1;
  try {
    vk::Program program(*console);
    program.Run();
  } catch (const std::exception& e) {
    console->LeaveFullScreen();
    std::fprintf(stderr, "vokatrix: %s\n", e.what());
    return 1;
  }
  return 0;
}
