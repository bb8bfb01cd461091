// vokatrix: takes no command-line arguments; everything is set in the program.
#include <clocale>
#include <cstdio>
#include <exception>

#include "app/program.h"
#include "platform/terminal_console.h"

int main() {
  std::setlocale(LC_ALL, "");
  std::string error;
  auto console = vk::TerminalConsole::Open(error);
  if (!console) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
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
