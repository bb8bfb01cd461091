// Puts the terminal back the way the user had it, however the program ends: the
// normal path undoes each mode it switched on, in reverse order; a fatal signal
// writes one fixed restore string and the saved terminal settings, then lets the
// signal take its course.
#pragma once

#include <string>
#include <termios.h>

namespace vk {

class TerminalGuard {
 public:
  // Saves the terminal settings of fd and installs the signal handlers.
  explicit TerminalGuard(int fd);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // Writes `enable` now and remembers `disable` for the restore.
  void Switch(const std::string& enable, const std::string& disable);
  // Undoes every switch in reverse order and restores the saved settings.
  void Restore();
  // A pipe that becomes readable when the terminal was resized.
  int ResizeFd() const;

 private:
  void UpdateEmergencyString();

  int fd_;
  termios saved_{};
  std::string undo_;  // the restore string, already in reverse order
  bool restored_ = false;
};

// Writes all of data to fd, retrying after interruptions; false on failure.
bool WriteAll(int fd, const std::string& data);

}  // namespace vk
