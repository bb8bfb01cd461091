// The whole program around one console: start-up, the main loop, shutdown.
// Every piece of whole-run state has its owner here; tests build a fresh
// Program around a scripted console.
#pragma once

#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/video_buffer.h"
#include "settings/load_settings.h"
#include "tui/screen.h"
#include "tui/settings.h"
#include "wordlist/word_list.h"

namespace vk {

constexpr int kAltF4 = -107;

// The status line before the editor first writes its own.
extern const char* const kInformationLine;

class Program {
 public:
  explicit Program(Console& console);

  // Start-up, the main loop until the user leaves, and shutdown.
  void Run();

  Screen& GetScreen() { return screen_; }
  Settings& GetSettings() { return settings_; }
  WordList& List() { return *list_; }

 private:
  void StartUp();
  void MainLoop();
  void ShutDown();

  Console& console_;
  Settings settings_;
  VideoBuffer video_;
  Screen screen_;
  StartupFacts facts_;
  std::unique_ptr<WordList> list_;
  std::string statusText_;  // what the status line shows between commands
};

}  // namespace vk
