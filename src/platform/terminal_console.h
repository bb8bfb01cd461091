// The real console: a terminal in raw mode. Output is the frame writer's diff;
// input bytes go through our own decoder, since the terminfo-driven decoding of
// curses misses keys we need (Home/End under some TERMs, Ctrl+arrows, drags, Alt).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/terminal_guard.h"

namespace vk {

class TerminalConsole final : public Console {
 public:
  // Opens the terminal on standard input and output; on failure returns nothing
  // and sets `error` to a message for standard error.
  static std::unique_ptr<TerminalConsole> Open(std::string& error);
  // Open, telling standard error why when it fails.
  static std::unique_ptr<TerminalConsole> OpenOrComplain();
  ~TerminalConsole() override;

  Clock& GetClock() override { return clock_; }
  InputQueue& Input() override { return input_; }
  void Pump() override;
  void WaitForInput(std::int64_t wakeAtMs, bool programDeadline) override;
  void Present(const VideoBuffer& screen) override;
  void Bell() override;
  TerminalSize Size() const override { return size_; }
  bool ColourCapable() const override { return depth_ != ColourDepth::Monochrome; }
  bool MouseAvailable() const override { return mouse_; }
  void LeaveFullScreen() override;
  void WriteLine(std::string_view cp437) override;

 private:
  TerminalConsole(int inFd, int outFd, ColourDepth depth, bool mouse, std::string enterScreen,
                  std::string leaveScreen);
  void EnterFullScreen();
  void ReadAvailable(std::int64_t now);
  void OnResize();
  void ShowTooSmallNotice();
  bool TooSmall() const;
  // Shows the too-small notice and holds input while the screen does not fit;
  // true when it fits.
  bool CheckSize();
  void Flush(const std::string& bytes);

  int in_;
  int out_;
  ColourDepth depth_;
  bool mouse_;
  std::string enterScreen_;
  std::string leaveScreen_;
  SystemClock clock_;
  InputQueue input_;
  KeyDecoder decoder_;
  FrameWriter writer_;
  std::optional<TerminalGuard> guard_;
  TerminalSize size_;
  VideoBuffer wanted_;  // the last buffer presented, for redraws after a resize
  bool havePresented_ = false;
  bool fullScreen_ = false;
  bool noticeShown_ = false;
};

}  // namespace vk
