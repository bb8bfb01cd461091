// The whole program around one console: start-up, the main loop, shutdown.
// Every piece of whole-run state has its owner here, and command handlers reach
// it through the Program they are given; tests build a fresh Program around a
// scripted console.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "app/commands.h"
#include "app/menu_table.h"
#include "dialogs/menu.h"
#include "platform/console.h"
#include "platform/video_buffer.h"
#include "quiz/quiz.h"
#include "settings/load_settings.h"
#include "tui/clipboard.h"
#include "tui/screen.h"
#include "tui/settings.h"
#include "tui/toolkit.h"
#include "wordlist/editor.h"
#include "wordlist/word_list.h"

namespace vk {

// The status line before the editor first writes its own.
extern const char* const kInformationLine;

class Program {
 public:
  explicit Program(Console& console);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Start-up, the main loop until the user leaves, and shutdown.
  void Run();

  WordList& List() { return *list_; }

  Console& console;
  Settings settings;
  VideoBuffer video;
  Screen screen;
  Clipboard clipboard;
  Toolkit kit;
  StartupFacts facts;
  MenuTable menus{};
  EditorPosition position;
  bool ok = false;        // the result of the last question or dialog of a command
  bool leaving = false;   // set by the exit command
  std::string lastSearchText;
  // Random numbers for the quiz; tests may put a predictable source in.
  std::unique_ptr<QuizRandom> random = std::make_unique<TimeSeededRandom>();
  // The handler of every command; tests may put their own in.
  std::span<const CommandEntry> commands = CommandTable();

 private:
  void StartUp();
  void MainLoop();
  void ShutDown();
  void UpdateMenuStates();
  void ShowEditorStatus();

  std::unique_ptr<WordList> list_;
};

}  // namespace vk
