/*
 * Replays a test's script as if a user sat at the console. The building methods append inputs,
 * pauses and resizes to one deque in call order. Pump moves the inputs at its front to the input
 * queue and stops at a pause or resize, which WaitForInput takes up once no input is pending. A
 * wait may return with nothing to read, so the program has to look at the queue and wait again.
 */
#include "platform/scripted_console.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace vk {

namespace {
// A program that keeps waiting on time-outs after the script ended is looping;
// end the test instead of spinning through virtual hours.
constexpr std::int64_t kMaxIdleAfterScriptMs = 3600 * 1000;
}  // namespace

ScriptedConsole::ScriptedConsole(TerminalSize size, bool colour, bool mouse)
    : size_(size), colour_(colour), mouse_(mouse) {}

ScriptedConsole& ScriptedConsole::Key(int code, std::uint8_t mods) {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::Key, code, mods});
  return *this;
}

ScriptedConsole& ScriptedConsole::Type(std::string_view cp437) {
  // unsigned char keeps codes 128 to 255 positive when they widen to int.
  for (unsigned char c : cp437) Key(c);
  return *this;
}

ScriptedConsole& ScriptedConsole::AltTap() {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::AltTap});
  return *this;
}

ScriptedConsole& ScriptedConsole::Press(int row, int col) {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::MousePress, 0, 0, row, col});
  return *this;
}

ScriptedConsole& ScriptedConsole::Drag(int row, int col) {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::MouseDrag, 0, 0, row, col});
  return *this;
}

ScriptedConsole& ScriptedConsole::Release(int row, int col) {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::MouseRelease, 0, 0, row, col});
  return *this;
}

ScriptedConsole& ScriptedConsole::Refuse() {
  script_.emplace_back(DecodedInput{DecodedInput::Kind::Refused});
  return *this;
}

ScriptedConsole& ScriptedConsole::Wait(std::int64_t ms) {
  script_.emplace_back(Advance{ms});
  return *this;
}

ScriptedConsole& ScriptedConsole::Resize(int rows, int cols) {
  script_.emplace_back(TerminalSize{rows, cols});
  return *this;
}

void ScriptedConsole::Pump() {
  // Inputs up to the next pause in the script have all "arrived".
  while (!script_.empty() && std::holds_alternative<DecodedInput>(script_.front())) {
    input_.Push(std::get<DecodedInput>(script_.front()));
    script_.pop_front();
  }
}

// Takes up one pause or resize at most; the inputs behind it reach the queue at the next Pump.
void ScriptedConsole::WaitForInput(std::int64_t wakeAtMs, bool programDeadline) {
  Pump();
  if (input_.Pending()) return;
  const std::int64_t now = clock_.MonotonicMs();
  if (script_.empty()) {
    if (!programDeadline) throw ScriptEnded();
    // Idle time counts from the first wait after the script ran out, so short time-outs add up:
    // with waits of 1,000 ms, the 3,601st passes the limit.
    if (idleSinceMs_ < 0) idleSinceMs_ = now;
    if (wakeAtMs - idleSinceMs_ > kMaxIdleAfterScriptMs) throw ScriptEnded();
    clock_.AdvanceTo(wakeAtMs);
    return;
  }
  idleSinceMs_ = -1;
  if (auto* advance = std::get_if<Advance>(&script_.front())) {
    // Time moves to the deadline or the end of the pause, whichever comes first. With Wait(1200)
    // and a deadline 500 ms off, the clock moves 500 and 700 stay in the script.
    const std::int64_t step = std::clamp<std::int64_t>(wakeAtMs - now, 0, advance->ms);
    clock_.Advance(step);
    advance->ms -= step;
    if (advance->ms <= 0) script_.pop_front();
    return;
  }
  size_ = std::get<TerminalSize>(script_.front());
  script_.pop_front();
}

void ScriptedConsole::Present(const VideoBuffer& screen) {
  shown = screen;
  ++presents;
}

std::string RowText(const VideoBuffer& screen, int row) {
  std::string line;
  for (int col = 1; col <= kScreenColumns; ++col) {
    AppendUtf8(line, Cp437ToUnicode(screen.At(row, col).ch));
  }
  return line;
}

// One byte per cell, so 80 in all with trailing blanks kept; RowText can be longer, as UTF-8 needs
// several bytes outside ASCII.
std::string RowBytes(const VideoBuffer& screen, int row) {
  std::string line;
  for (int col = 1; col <= kScreenColumns; ++col) line += static_cast<char>(screen.At(row, col).ch);
  return line;
}

std::string RenderText(const VideoBuffer& screen) {
  std::string text;
  for (int row = 1; row <= screen.Rows(); ++row) {
    text += RowText(screen, row);
    text += '\n';
  }
  return text;
}

std::string RenderAttributes(const VideoBuffer& screen) {
  std::string text;
  char hex[3];
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      std::snprintf(hex, sizeof hex, "%02X", screen.At(row, col).attr);
      text += hex;
    }
    text += '\n';
  }
  return text;
}

}  // namespace vk
