#include <gtest/gtest.h>

#include <vector>

#include "app/commands.h"
#include "app/program.h"
#include "platform/scripted_console.h"

namespace vk {
namespace {

// A command table whose handlers only note that they ran; the exit and the
// auto-save toggle stay real.
class MainLoop : public ::testing::Test {
 protected:
  MainLoop() {
    for (const CommandEntry& entry : CommandTable()) {
      if (entry.id == command::Exit || entry.id == command::ToggleAutoSave) {
        recording.push_back(entry);
      } else {
        const CommandId id = entry.id;
        recording.push_back({id, [this, id](Program&) { ran.push_back(id); }, false});
      }
    }
    program.commands = recording;
  }

  // Types a word into the current cell and presses Enter.
  void TypeLine(const std::string& word) { console.Type(word).Key(13); }
  void AltF4() { console.Key(-107, kAlt); }

  ScriptedConsole console;
  Program program{console};
  std::vector<CommandEntry> recording;
  std::vector<CommandId> ran;
};

TEST_F(MainLoop, AltF4OnAnUnchangedListEndsAtOnce) {
  AltF4();
  program.Run();
  EXPECT_EQ(console.lines, std::vector<std::string>{"*** Einde vokatrix ***"});
  EXPECT_FALSE(console.fullScreen);
}

TEST_F(MainLoop, TheStatusLineShowsTheInformationLineUntilTheFirstFieldExit) {
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(RowText(console.shown, 25).substr(0, 20), std::string(kInformationLine).substr(0, 20));
  ScriptedConsole again;
  Program second(again);
  again.Key(-80);
  EXPECT_THROW(second.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(RowBytes(again.shown, 25).substr(70), "Regel: EOF");
}

TEST_F(MainLoop, TheChangedListQuestionOnExit) {
  TypeLine("huis");
  AltF4();
  console.Key(9).Key(9).Key(13);  // "Annuleren": back to the editor
  AltF4();
  console.Key(27);                // Esc: back to the editor
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_TRUE(console.lines.empty());
  EXPECT_EQ(program.List().count, 1);
  EXPECT_EQ(program.List().CellText(1, 1), "huis");
  EXPECT_TRUE(program.List().modified);
  // The box was closed again: the editor's window is back.
  EXPECT_EQ(RowBytes(console.shown, 25).substr(22, 21), "Naamloos (gewijzigd) ");

  ScriptedConsole second;
  Program leave(second);
  second.Type("huis").Key(13).Key(-107, kAlt).Key(9).Key(13);  // "Nee": leave without saving
  leave.Run();
  EXPECT_EQ(second.lines, std::vector<std::string>{"*** Einde vokatrix ***"});
}

TEST_F(MainLoop, TheQuestionShowsTitleTextAndButtons) {
  TypeLine("huis");
  AltF4();
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  const std::string screen = RenderText(console.shown);
  EXPECT_NE(screen.find("Gewijzigd"), std::string::npos);
  EXPECT_NE(screen.find("Het huidige bestand is gewijzigd."), std::string::npos);
  EXPECT_NE(screen.find("Wil je het nu opslaan?"), std::string::npos);
  EXPECT_NE(screen.find("  Ja  "), std::string::npos);
  EXPECT_NE(screen.find("  Annuleren  "), std::string::npos);
}

TEST_F(MainLoop, ShortcutsRunOnlyEnabledItemsButIgnoreDisabledTitles) {
  console.Key(-88, kShift);  // Shift+F5 on an empty list: the quiz title is disabled
  console.Key(-61);          // F3 on an unchanged list: disabled
  console.Key(-63);          // F5 without errors: disabled
  TypeLine("huis");
  console.Key(-95, kCtrl);   // Ctrl+F2 on a list of one line: disabled
  console.Key(-61);          // F3 on the changed list
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(ran, (std::vector<CommandId>{command::QuizFirst, command::Save}));
}

TEST_F(MainLoop, TheAutoSaveToggleAndItsCheckMark) {
  // Alt+I, then "s"; Shift+F9 lets the loop go round once more to set the check mark.
  console.Key(-23, kAlt).Type("s").Key(-92, kShift);
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_FALSE(program.settings.AutoInstellingenOpslaan);
  EXPECT_EQ(program.menus[5][3].flags, 0);

  ScriptedConsole twice;
  Program other(twice);
  twice.Key(-23, kAlt).Type("s").Key(-23, kAlt).Type("s").Key(-92, kShift);
  EXPECT_THROW(other.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_TRUE(other.settings.AutoInstellingenOpslaan);
  EXPECT_EQ(other.menus[5][3].flags, MenuItemChecked);
}

TEST_F(MainLoop, MenuTitlesFollowTheList) {
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_TRUE(program.menus[3][0].Disabled());
  EXPECT_TRUE(program.menus[4][0].Disabled());
  ScriptedConsole typed;
  Program other(typed);
  typed.Type("a").Key(13).Type("b").Key(13).Key(-92, kShift);
  EXPECT_THROW(other.Run(), ScriptedConsole::ScriptEnded);
  EXPECT_FALSE(other.menus[3][0].Disabled());
  EXPECT_EQ(other.menus[3][0].ItemCount(), 2);
  EXPECT_EQ(other.menus[2][4].flags, 0);            // two lines: sorting is possible
  EXPECT_EQ(other.menus[1][5].flags, 0);            // changed: saving is possible
  EXPECT_EQ(other.menus[3][2].flags, MenuItemDisabled);  // no errors yet
}

}  // namespace
}  // namespace vk
