// A console for tests: input comes from a script, time from a virtual clock that
// moves only when the program waits with a time-out or the script says so, and
// what the program shows is kept for inspection. When the script is used up and
// the program waits for input, ScriptEnded is thrown to the test.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/console.h"

namespace vk {

class ScriptedConsole final : public Console {
 public:
  struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the input script is used up") {}
  };

  explicit ScriptedConsole(TerminalSize size = {25, 80}, bool colour = true, bool mouse = true);

  // Script building; each returns *this so a script reads as one expression.
  ScriptedConsole& Key(int code, std::uint8_t mods = 0);
  ScriptedConsole& Type(std::string_view cp437);  // characters, no modifiers
  ScriptedConsole& AltTap();
  ScriptedConsole& Press(int row, int col);
  ScriptedConsole& Drag(int row, int col);
  ScriptedConsole& Release(int row, int col);
  ScriptedConsole& Click(int row, int col) { return Press(row, col).Release(row, col); }
  ScriptedConsole& Refuse();
  ScriptedConsole& Wait(std::int64_t ms);  // time passes before the next input
  ScriptedConsole& Resize(int rows, int cols);

  Clock& GetClock() override { return clock_; }
  VirtualClock& Virtual() { return clock_; }
  InputQueue& Input() override { return input_; }
  void Pump() override;
  void WaitForInput(std::int64_t wakeAtMs, bool programDeadline) override;
  void Present(const VideoBuffer& screen) override;
  void Bell() override { ++bells; }
  TerminalSize Size() const override { return size_; }
  bool ColourCapable() const override { return colour_; }
  bool MouseAvailable() const override { return mouse_; }
  void LeaveFullScreen() override { fullScreen = false; }
  void WriteLine(std::string_view cp437) override { lines.emplace_back(cp437); }

  bool ScriptUsedUp() const { return script_.empty() && !input_.Pending(); }

  // What the program showed last, and what happened.
  VideoBuffer shown;
  int presents = 0;
  int bells = 0;
  bool fullScreen = true;
  std::vector<std::string> lines;

 private:
  struct Advance {
    std::int64_t ms;
  };
  using Item = std::variant<DecodedInput, Advance, TerminalSize>;

  VirtualClock clock_;
  InputQueue input_;
  std::deque<Item> script_;
  TerminalSize size_;
  bool colour_;
  bool mouse_;
  std::int64_t idleSinceMs_ = -1;  // when the script ran out while the program kept waiting
};

// The buffer as text, one line per row (UTF-8), for assertions and failure messages.
std::string RenderText(const VideoBuffer& screen);
std::string RowText(const VideoBuffer& screen, int row);
// One row's CP437 characters as they are stored, for comparing with program texts.
std::string RowBytes(const VideoBuffer& screen, int row);
// Attributes as two hex digits per cell, one line per row.
std::string RenderAttributes(const VideoBuffer& screen);

}  // namespace vk
