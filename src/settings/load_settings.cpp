#include "settings/load_settings.h"

#include <climits>
#include <unistd.h>

namespace vk {

std::string FindProgramDirectory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string full(path, static_cast<std::size_t>(n));
  const std::size_t slash = full.rfind('/');
  return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

StartupFacts LoadSettings(Screen& screen, Settings& settings) {
  StartupFacts facts;
  facts.mousePresent = screen.MouseReset() > 0;
  settings = DefaultSettings(screen.IsColourAdapter(), screen.HasEga() || screen.HasVga(),
                             facts.mousePresent);
  facts.paths.programDirectory = FindProgramDirectory();
  // The settings file is read here once it exists as a feature; until then the
  // defaults stand.
  if (settings.Muis) screen.MouseShow();
  if (settings.Tijd) screen.StartClock();
  screen.Video().SetRows(settings.Regels);
  screen.SetBlinking(false);
  return facts;
}

}  // namespace vk
