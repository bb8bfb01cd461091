/*
 * Keeps what is needed to undo a full screen and applies it at a normal end or on a fatal signal.
 * Switch puts each undo string in front of the earlier ones and copies the result to static
 * storage for EmergencyRestore. The resize handler only writes a byte to a pipe, which turns the
 * signal into something poll can wait for. As the handlers share that static storage, one guard at
 * a time may exist.
 */
#include "platform/terminal_guard.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vk {

namespace {

// Signal handlers can reach only static storage; this is all they need.
constexpr std::size_t kEmergencyMax = 512;
char gEmergency[kEmergencyMax];
std::size_t gEmergencyLength = 0;
int gTerminalFd = -1;
termios gSavedTermios;
volatile sig_atomic_t gHaveSaved = 0;
int gResizePipe[2] = {-1, -1};

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};

void EmergencyRestore(int sig) {
  if (gTerminalFd >= 0) {
    [[maybe_unused]] ssize_t n = write(gTerminalFd, gEmergency, gEmergencyLength);
    if (gHaveSaved) tcsetattr(gTerminalFd, TCSANOW, &gSavedTermios);
  }
  // The signal is blocked while its handler runs, so the raise takes effect on return, with the
  // default action in place.
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnResize(int) {
  const int saved = errno;
  if (gResizePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(gResizePipe[1], &byte, 1);
  }
  errno = saved;
}

}  // namespace

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

TerminalGuard::TerminalGuard(int fd) : fd_(fd) {
  tcgetattr(fd_, &saved_);
  gSavedTermios = saved_;
  gHaveSaved = 1;
  gTerminalFd = fd_;
  if (pipe(gResizePipe) == 0) {
    // Non-blocking at both ends: the handler must not hang on a full pipe, nor the reader on an
    // empty one.
    for (int end : gResizePipe) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  struct sigaction fatal{};
  fatal.sa_handler = EmergencyRestore;
  sigemptyset(&fatal.sa_mask);
  for (int sig : kFatalSignals) sigaction(sig, &fatal, nullptr);
  struct sigaction resize{};
  resize.sa_handler = OnResize;
  resize.sa_flags = SA_RESTART;
  sigemptyset(&resize.sa_mask);
  sigaction(SIGWINCH, &resize, nullptr);
}

TerminalGuard::~TerminalGuard() {
  Restore();
  for (int sig : kFatalSignals) signal(sig, SIG_DFL);
  signal(SIGWINCH, SIG_DFL);
  // SIGWINCH has its default action again by now, so the handler cannot write to a closed pipe.
  for (int& end : gResizePipe) {
    if (end >= 0) close(end);
    end = -1;
  }
  gTerminalFd = -1;
  gHaveSaved = 0;
}

void TerminalGuard::Switch(const std::string& enable, const std::string& disable) {
  // Recorded before enable is written, so a signal in between finds the undo ready. Undo strings A
  // and then B give BA.
  undo_ = disable + undo_;
  UpdateEmergencyString();
  WriteAll(fd_, enable);
}

void TerminalGuard::UpdateEmergencyString() {
  // Block signals while the handler's copy changes.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  gEmergencyLength = std::min(undo_.size(), kEmergencyMax);
  std::memcpy(gEmergency, undo_.data(), gEmergencyLength);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void TerminalGuard::Restore() {
  if (restored_) return;
  restored_ = true;
  WriteAll(fd_, undo_);
  undo_.clear();
  UpdateEmergencyString();
  tcsetattr(fd_, TCSANOW, &saved_);
}

int TerminalGuard::ResizeFd() const { return gResizePipe[0]; }

}  // namespace vk
