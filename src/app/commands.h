// The handler of every command, by the position of its menu cell.
#pragma once

#include <functional>
#include <span>

#include "app/menu_table.h"

namespace vk {

class Program;

using CommandHandler = std::function<void(Program&)>;

struct CommandEntry {
  CommandId id;
  CommandHandler handler;
  // False while the command's handler is still an empty placeholder.
  bool built;
};

std::span<const CommandEntry> CommandTable();

// Runs the command's handler from the table; positions without one do nothing.
void RunCommand(Program& program, std::span<const CommandEntry> commands, CommandId id);

// The "Gewijzigd" question before a changed list would be lost. The caller sets
// program.ok first; it becomes false when the user cancels.
void AskSaveChanges(Program& program);

// The body of "Opslaan", also used by the question above.
void SaveList(Program& program);

}  // namespace vk
