/*
 * Redraws a message one column further on each pass, using the timeout of GetEvent as both the
 * animation delay and the check for input.
 */
#include "tui/status_notice.h"

#include "tui/status_line.h"

namespace vk {

namespace {
constexpr std::int64_t kNoticeMs = 3000;
constexpr float kStepSeconds = 0.07f;
}  // namespace

std::string NoticeLine(std::string_view message, int step) {
  std::string line(static_cast<std::size_t>(step - 1), ' ');
  line += message;
  if (line.size() < kScreenColumns) line.resize(kScreenColumns, ' ');
  // Wraps the overflow to the front: "abcd" at step 79 leaves "ab" in columns 79 and 80 and puts
  // "cd" in columns 1 and 2.
  for (std::size_t i = kScreenColumns; i < line.size(); ++i) line[i % kScreenColumns] = line[i];
  line.resize(kScreenColumns);
  return line;
}

void StatusNotice(Screen& screen, int& code, std::string_view message) {
  if (message.empty()) message = kPressAnyKey;
  Clock& clock = screen.GetConsole().GetClock();
  const bool untilInput = code == -1;
  const std::int64_t deadline = clock.MonotonicMs() + kNoticeMs;
  int step = 0;
  do {
    // Runs through 1 to 79 and starts again.
    if (++step == kScreenColumns) step = 1;
    PutStatusLine(screen, NoticeLine(message, step));
    int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
    code = screen.GetEvent(row, col, shift, ctrl, alt, kStepSeconds);
  } while (code == 0 && (untilInput || clock.MonotonicMs() <= deadline));
}

}  // namespace vk
