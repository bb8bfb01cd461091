/*
 * Runs the program on a Unix terminal. Open checks the terminal type, then builds the object and
 * switches to full screen; LeaveFullScreen or the destructor undoes that through the guard.
 * Keyboard bytes go from ReadAvailable through the decoder into the input queue, while Present
 * keeps a copy of the buffer and writes what the frame writer makes of it. WaitForInput sleeps on
 * both the keyboard and the guard's resize pipe, so a resize can redraw the kept copy. While the
 * window is too small, a notice takes the place of the screen.
 */
#include "platform/terminal_console.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>

#include "platform/cp437.h"

namespace vk {

namespace {

TerminalSize ReadSize(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    return {ws.ws_row, ws.ws_col};
  }
  return {25, 80};
}

// tigetstr answers null for an absent capability and -1 for a name that is no string capability;
// both become an empty string, so callers test only for empty.
std::string Capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

void MakeRaw(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  // No signal keys, no flow control, no CR/LF translation: Ctrl+C, Ctrl+S, Ctrl+Z
  // reach the program, Enter is 13 and Ctrl+J is 10.
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                      IXON | IXOFF);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag |= CS8;
  // With both at 0 a read returns at once, even with nothing typed; the waiting is left to poll.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

// xterm mouse reporting: press/release, motion while a button is held, SGR coordinates.
const std::string kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
const std::string kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string& error) {
  std::setlocale(LC_ALL, "");
  const int in = STDIN_FILENO;
  const int out = STDOUT_FILENO;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "vokatrix: de omgevingsvariabele TERM is niet gezet; het terminaltype is onbekend.";
    return nullptr;
  }
  // Passing a status pointer makes setupterm return its failure; with null it would print a
  // message and exit the program.
  int status = 0;
  if (setupterm(term, out, &status) != OK || status != 1) {
    error = std::string("vokatrix: het terminaltype '") + term + "' is onbekend.";
    return nullptr;
  }
  if (Capability("cup").empty()) {
    error = std::string("vokatrix: het terminaltype '") + term +
            "' kan de cursor niet plaatsen; een volledig scherm is niet mogelijk.";
    return nullptr;
  }
  if (!isatty(in) || !isatty(out)) {
    error = "vokatrix: standaardinvoer en -uitvoer moeten een terminal zijn.";
    return nullptr;
  }
  const int colours = tigetnum(const_cast<char*>("colors"));
  // Sixteen stays when the terminal reports 16 colours or more. A missing count is negative and so
  // lands in the case below 8. A non-empty NO_COLOR wins over the count: 256 colours with
  // NO_COLOR=1 is monochrome.
  ColourDepth depth = ColourDepth::Sixteen;
  if (std::getenv("NO_COLOR") != nullptr && *std::getenv("NO_COLOR") != '\0') {
    depth = ColourDepth::Monochrome;
  } else if (colours < 8) {
    depth = ColourDepth::Monochrome;
  } else if (colours < 16) {
    depth = ColourDepth::Eight;
  }
  const bool mouse = !Capability("kmous").empty();
  std::string enter = Capability("smcup");
  std::string leave = Capability("rmcup");
  if (enter.empty()) enter = "\x1b[?1049h";
  if (leave.empty()) leave = "\x1b[?1049l";
  auto console = std::unique_ptr<TerminalConsole>(
      new TerminalConsole(in, out, depth, mouse, std::move(enter), std::move(leave)));
  console->EnterFullScreen();
  return console;
}

std::unique_ptr<TerminalConsole> TerminalConsole::OpenOrComplain() {
  std::string error;
  auto console = Open(error);
  if (!console) std::fprintf(stderr, "%s\n", error.c_str());
  return console;
}

TerminalConsole::TerminalConsole(int inFd, int outFd, ColourDepth depth, bool mouse,
                                 std::string enterScreen, std::string leaveScreen)
    : in_(inFd),
      out_(outFd),
      depth_(depth),
      mouse_(mouse),
      enterScreen_(std::move(enterScreen)),
      leaveScreen_(std::move(leaveScreen)),
      writer_(depth),
      size_(ReadSize(outFd)) {}

TerminalConsole::~TerminalConsole() { LeaveFullScreen(); }

void TerminalConsole::EnterFullScreen() {
  // The guard has to come before MakeRaw, because it saves the settings it will put back later;
  // the other way round it would save raw mode.
  guard_.emplace(out_);
  MakeRaw(in_);
  guard_->Switch(enterScreen_, leaveScreen_);
  // Normal colours, visible cursor in the terminal's own shape when we leave.
  guard_->Switch("", "\x1b[0m\x1b[?25h\x1b[0 q");
  if (mouse_) guard_->Switch(kMouseOn, kMouseOff);
  writer_.Invalidate();
  fullScreen_ = true;
}

void TerminalConsole::LeaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  guard_.reset();  // undoes every mode in reverse order
}

void TerminalConsole::WriteLine(std::string_view cp437) {
  std::string line = Cp437ToUtf8(cp437);
  line += fullScreen_ ? "\r\n" : "\n";
  WriteAll(out_, line);
}

void TerminalConsole::Bell() { WriteAll(out_, "\a"); }

void TerminalConsole::Flush(const std::string& bytes) {
  if (!bytes.empty()) WriteAll(out_, bytes);
}

// Before the first Present the window is measured against 25 rows, afterwards against the
// presented buffer: 43 rows do not fit a window of 40.
bool TerminalConsole::TooSmall() const {
  const int rows = havePresented_ ? wanted_.Rows() : 25;
  return size_.cols < kScreenColumns || size_.rows < rows;
}

void TerminalConsole::Present(const VideoBuffer& screen) {
  wanted_ = screen;
  havePresented_ = true;
  if (!fullScreen_) return;
  if (CheckSize()) Flush(writer_.Frame(screen, size_.rows, size_.cols));
}

bool TerminalConsole::CheckSize() {
  const bool small = TooSmall();
  // The notice is written once per window size, not at each Present. It overwrites the screen, so
  // the writer must not count on its earlier frame.
  if (small && !noticeShown_) {
    ShowTooSmallNotice();
    writer_.Invalidate();
  }
  noticeShown_ = small;
  input_.SetHeld(small);
  return !small;
}

void TerminalConsole::ShowTooSmallNotice() {
  const int rows = havePresented_ ? wanted_.Rows() : 25;
  std::string text = "\x1b[0m\x1b[H\x1b[2J\x1b[?25l";
  text += "Het venster is te klein.\r\n";
  text += "Vokatrix heeft 80 kolommen en " + std::to_string(rows) + " regels nodig;\r\n";
  text += "dit venster heeft er " + std::to_string(size_.cols) + " bij " +
          std::to_string(size_.rows) + ".\r\n";
  text += "Maak het venster groter om verder te gaan.";
  Flush(text);
}

void TerminalConsole::OnResize() {
  char drain[64];
  // The pipe does not block, so the loop ends when it is empty; several resizes in a row lead to
  // one redraw.
  while (read(guard_->ResizeFd(), drain, sizeof drain) > 0) {
  }
  size_ = ReadSize(out_);
  writer_.Invalidate();  // a resize always redraws everything
  noticeShown_ = false;  // and a notice for the new size
  if (havePresented_) Present(wanted_);
}

void TerminalConsole::ReadAvailable(std::int64_t now) {
  std::vector<DecodedInput> decoded;
  char bytes[4096];
  for (;;) {
    pollfd p{in_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) break;
    const ssize_t n = read(in_, bytes, sizeof bytes);
    // poll has just reported input, so zero bytes mean the end of the input and not an idle
    // keyboard.
    if (n == 0) throw std::runtime_error("de terminal is gesloten");
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) break;
      throw std::runtime_error("de terminal kan niet worden gelezen");
    }
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), now, decoded);
  }
  decoder_.Expire(now, decoded);
  for (const DecodedInput& d : decoded) input_.Push(d);
}

void TerminalConsole::Pump() { ReadAvailable(clock_.MonotonicMs()); }

void TerminalConsole::WaitForInput(std::int64_t wakeAtMs, bool) {
  for (;;) {
    const std::int64_t now = clock_.MonotonicMs();
    ReadAvailable(now);
    if (input_.Pending() || now >= wakeAtMs) return;
    std::int64_t until = wakeAtMs;
    // An escape pending in the decoder can fall due before wakeAtMs. The sleep then ends at the
    // earlier time, and the next ReadAvailable calls Expire.
    if (auto esc = decoder_.PendingDeadline()) until = std::min(until, *esc);
    // Kept to one day, 86,400,000 ms, so the value fits poll's int; a later deadline is reached by
    // going round the loop again.
    const int waitMs = static_cast<int>(std::clamp<std::int64_t>(until - now, 0, 24 * 3600 * 1000));
    pollfd fds[2] = {{in_, POLLIN, 0}, {guard_ ? guard_->ResizeFd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 2, waitMs);
    // A poll interrupted by a signal goes round again; after SIGWINCH the byte in the pipe then
    // reports the resize.
    if (ready < 0 && errno != EINTR) return;
    if (fds[1].revents & POLLIN) OnResize();
    if (fds[0].revents & (POLLHUP | POLLERR)) {
      // The terminal is gone: nobody can answer any more.
      throw std::runtime_error("de terminal is gesloten");
    }
  }
}

}  // namespace vk
