/*
 * Links a menu position to the code that carries it out. RunCommand looks the position up in a
 * table and calls the handler with the Program, through which the handler reaches the list, the
 * settings and the dialogs. Handlers return nothing: they report by changing the Program, as when
 * exit sets leaving, which ends the main loop. Questions report through program.ok, which the
 * asking code must set to true beforehand.
 */
#include "app/commands.h"

#include "app/program.h"
#include "quiz/quiz_setup.h"
#include "tui/message_box.h"

namespace vk {

namespace {

// ok has to be true before the question, because AskSaveChanges leaves it untouched when the list
// has no changes. Only a cancelled question keeps the program running.
void ExitProgram(Program& program) {
  program.ok = true;
  AskSaveChanges(program);
  if (program.ok) program.leaving = true;
}

// Makes one handler per kind of quiz. The kind is captured by value, so the handler stays usable
// after this function has returned.
CommandHandler Quiz(QuizKind kind) {
  return [kind](Program& program) {
    RunQuizCommand(program.kit, program.List(), *program.random, kind);
  };
}

// Only the setting flips here; the check mark in the menu follows when Program::UpdateMenuStates
// next derives it from the setting.
void ToggleAutoSave(Program& program) {
  program.settings.AutoInstellingenOpslaan = !program.settings.AutoInstellingenOpslaan;
}

// Placeholders for the commands that are still to be built; each does nothing.
void NewList(Program&) {}
void OpenWordFile(Program&) {}
void ImportTextFile(Program&) {}
void ExportTextFile(Program&) {}
void SaveListAs(Program&) {}
void DeleteCurrentLine(Program&) {}
void CopyCurrentLine(Program&) {}
void SortList(Program&) {}
void SearchText(Program&) {}
void SearchTextAgain(Program&) {}
void SwapCurrentFields(Program&) {}
void SwapColumns(Program&) {}
void PrintList(Program&) {}
void PrintErrors(Program&) {}
void ColourDialog(Program&) {}
void SettingsDialog(Program&) {}
void SaveSettingsNow(Program&) {}
void RenameFirstColumn(Program&) {}
void RenameSecondColumn(Program&) {}
void HelpUsage(Program&) {}
void HelpGeneral(Program&) {}
void HelpIndex(Program&) {}
void HelpInfo(Program&) {}

// Entries are found by their id, so their order carries no meaning, but an id listed twice would
// only ever run its first handler.
const CommandEntry kCommands[] = {
    {command::New, NewList, false},
    {command::Open, OpenWordFile, false},
    {command::Import, ImportTextFile, false},
    {command::Export, ExportTextFile, false},
    {command::Save, SaveList, false},
    {command::SaveAs, SaveListAs, false},
    {command::Exit, ExitProgram, true},
    {command::DeleteLine, DeleteCurrentLine, false},
    {command::CopyLine, CopyCurrentLine, false},
    {command::Sort, SortList, false},
    {command::Search, SearchText, false},
    {command::SearchAgain, SearchTextAgain, false},
    {command::SwapFields, SwapCurrentFields, false},
    {command::SwapColumns, SwapColumns, false},
    {command::PrintAll, PrintList, false},
    {command::PrintErrors, PrintErrors, false},
    {command::QuizFirst, Quiz(QuizKind::FirstColumn), true},
    {command::QuizSecond, Quiz(QuizKind::SecondColumn), true},
    {command::WordImageFirst, Quiz(QuizKind::WordImageFirst), true},
    {command::WordImageSecond, Quiz(QuizKind::WordImageSecond), true},
    {command::Colours, ColourDialog, false},
    {command::SettingsDialog, SettingsDialog, false},
    {command::ToggleAutoSave, ToggleAutoSave, true},
    {command::SaveSettings, SaveSettingsNow, false},
    {command::RenameFirst, RenameFirstColumn, false},
    {command::RenameSecond, RenameSecondColumn, false},
    {command::HelpUsage, HelpUsage, false},
    {command::HelpGeneral, HelpGeneral, false},
    {command::HelpIndex, HelpIndex, false},
    {command::HelpInfo, HelpInfo, false},
};

}  // namespace

// The span points into a table with static lifetime, so a Program can hold it for its whole run.
std::span<const CommandEntry> CommandTable() { return kCommands; }

void RunCommand(Program& program, std::span<const CommandEntry> commands, CommandId id) {
  for (const CommandEntry& entry : commands) {
    // Menu and item number must both match: {1, 8} finds ExitProgram, while the separator at {1,
    // 7} matches nothing and the loop simply ends.
    if (entry.id == id) {
      entry.handler(program);
      return;
    }
  }
}

void AskSaveChanges(Program& program) {
  if (!program.List().modified) return;
  int buttons = 3;
  const std::string answer =
      MessageBox(program.kit, "Het huidige bestand is gewijzigd.|Wil je het nu opslaan?", buttons,
                 "Gewijzigd", 35);
  if (answer == "JA") SaveList(program);
  // Any answer other than these two leaves ok true, so a user who declines to save still goes on
  // with the command.
  program.ok = answer != "ANNULEREN" && answer != "ESCAPE";
}

void SaveList(Program&) {}  // placeholder: saving comes with the file commands

}  // namespace vk
