/*
 * Builds a line of exact screen width, so a shorter message also wipes the previous one.
 */
#include "tui/status_line.h"

#include <string>

namespace vk {

void PutStatusLine(Screen& screen, std::string_view text) {
  std::string line(text.substr(0, kScreenColumns));
  line.resize(kScreenColumns, ' ');
  screen.PutText(line, screen.Rows(), 1, screen.GetSettings().Colour(ColourRole::Statusbalk));
}

}  // namespace vk
