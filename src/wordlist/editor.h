// The two-column editor: the list window, one cell edited at a time, moves
// between cells and lines, scrolling and mouse clicks. It returns as soon as a
// command is wanted.
#pragma once

#include <span>
#include <string>

#include "tui/toolkit.h"
#include "wordlist/word_list.h"

namespace vk {

// What the main loop keeps between calls of the editor.
struct EditorPosition {
  int topLine = 1;
  int currentLine = 1;    // may be count + 1: the empty line after the last
  int currentColumn = 1;  // 1 or 2
  int fieldCursor = 0;    // the text field's cursor and anchor, kept across calls
  int fieldAnchor = -1;
};

// A shortcut key: the field exit code it gives and the command it stands for.
struct Shortcut {
  int exitCode;
  int menuNo;
  int itemNo;
};

// Edits until a command is wanted: a shortcut sets menuNo and itemNo; the Alt key,
// Shift+F9 or a click on the menu bar return with both left at 0.
void EditList(const Toolkit& kit, WordList& list, EditorPosition& position,
              std::span<const Shortcut> shortcuts, int& menuNo, int& itemNo);

// The editor's status line text, 80 characters.
std::string EditorStatusLine(const WordList& list, int currentLine);

}  // namespace vk
