// The start-up environment: the machine's facts and the settings, prepared
// before anything is drawn.
#pragma once

#include <string>

#include "tui/screen.h"
#include "tui/settings.h"

namespace vk {

struct ProgramPaths {
  std::string programDirectory;  // with its final "/"
};

struct StartupFacts {
  bool mousePresent = false;
  ProgramPaths paths;
};

// Sets the defaults for the console found, then applies the settings file,
// starts the clock when it is on and sets the row count.
StartupFacts LoadSettings(Screen& screen, Settings& settings);

// The directory of the running executable, with its final "/"; empty when unknown.
std::string FindProgramDirectory();

}  // namespace vk
