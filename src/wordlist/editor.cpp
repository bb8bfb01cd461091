// The edit loop: one cell at a time in a text field, then act on the key that
// ended it.
#include "wordlist/editor.h"

#include <algorithm>
#include <string>

#include "tui/edit_field.h"
#include "tui/status_line.h"
#include "wordlist/editor_window.h"

namespace vk {

namespace {

constexpr int kHelpTopic = 32;
// The Shift+F codes are taken as consecutive, so F9 lies 8 past F1.
constexpr int kExitShiftF9 = kExitShiftF1 + 8;
// Exit codes outside 17 to 49 are ignored by TakeShortcut even if the shortcut table holds them.
constexpr int kFirstShortcutCode = 17;
constexpr int kLastShortcutCode = 49;
constexpr int kMenuBarFirstColumn = 3;
constexpr int kMenuBarLastColumn = 63;
constexpr int kFrameRightColumn = 78;

// "|" separates the texts in a word file and 127 escapes its compression.
std::string AllowedCharacters() {
  std::string allowed;
  // The counter is an int because it has to reach 256 to end the loop; an eight-bit counter would
  // wrap after 255.
  for (int c = 32; c <= 255; ++c) {
    if (c != '|' && c != 127) allowed += static_cast<char>(c);
  }
  return allowed;
}

// Row 1 as it looks once the list has changed: the titles without their hot
// letters, and the clock.
void RewriteMenuBar(Screen& screen) {
  const Settings& settings = screen.GetSettings();
  std::string bar = "   Bestand  Bewerken  Afdrukken  Overhoren  Instellingen  Help";
  // The titles take 62 columns, so 18 blanks fill the row to 80. With the clock, 9 blanks before
  // and 1 after leave 8 columns for the time.
  if (settings.Tijd) {
    bar += std::string(9, ' ') + FormatClockTime(screen.GetConsole().GetClock().TimeOfDay()) + " ";
  } else {
    bar += std::string(18, ' ');
  }
  screen.PutText(bar, 1, 1, settings.Colour(ColourRole::Menu));
}

enum class Next { Edit, Return };

// Lives for one EditList call and works on the caller's objects through references, so moves,
// edits and a chosen command are visible to the caller at once.
class EditorSession {
 public:
  EditorSession(const Toolkit& kit, WordList& list, EditorPosition& position,
                std::span<const Shortcut> shortcuts, int& menuNo, int& itemNo)
      : kit_(kit),
        screen_(kit.screen),
        list_(list),
        pos_(position),
        shortcuts_(shortcuts),
        menuNo_(menuNo),
        itemNo_(itemNo),
        allowed_(AllowedCharacters()) {}

  void Run() {
    DrawListWindow(screen_, list_, pos_.topLine);
    for (;;) {
      const FieldOutcome field = EditCurrentCell();
      // The key is acted on before Alt is looked at, so a move made with Alt down still takes
      // effect before the return. The status line is redrawn only when editing goes on.
      if (Act(field.exitCode) == Next::Return) return;
      if (field.altDown) return;
      PutStatusLine(screen_, EditorStatusLine(list_, pos_.currentLine));
    }
  }

 private:
  struct FieldOutcome {
    int exitCode;
    bool altDown;
  };

  int Rows() const { return screen_.Rows(); }
  int Page() const { return Rows() - 8; }
  int RowOf(int line) const { return line - pos_.topLine + kFirstListRow; }
  std::uint8_t Colour(ColourRole role) { return screen_.GetSettings().Colour(role); }

  FieldOutcome EditCurrentCell() {
    const int line = pos_.currentLine;
    const int column = pos_.currentColumn;
    screen_.SetCursor(RowOf(line), column == 1 ? kListLeft : kSecondFieldColumn, true);
    int exitCode = -1;
    int shift = 0;
    int ctrl = 0;
    int alt = -1;
    int changed = 0;
    const std::string text =
        EditField(kit_, list_.CellText(line, column), allowed_, kCellWidth, kShownCellWidth,
                  exitCode, shift, ctrl, alt, changed,
                  Colour(ColourRole::VeldPrimairVensterGeselecteerd), pos_.fieldCursor,
                  pos_.fieldAnchor);
    // Stored before DrawListRow below, which reads the list and not the field. This happens even
    // without a change, and SetCell then pads the cell with blanks.
    list_.SetCell(line, column, text);
    if (changed != 0) {
      if (line == list_.count + 1 && list_.count < list_.capacity) ++list_.count;
      if (!list_.modified) {
        RewriteMenuBar(screen_);
        list_.modified = true;
      }
    }
    // Repaints the cell in the window's colour, so the selected field colour does not stay behind
    // when the cursor moves on.
    DrawListRow(screen_, list_, line, RowOf(line));
    return {exitCode, alt != 0};
  }

  Next Act(int exitCode) {
    switch (exitCode) {
      case kExitEnter:
        if (CanMoveDown()) ++pos_.currentLine;
        pos_.currentColumn = 1;
        ScrollAndResetField();
        break;
      // Leaves cell, field cursor and anchor as they are, so editing resumes at the same place.
      case kExitEsc: break;
      case kExitCtrlEnter:
      case kExitUp:
        if (pos_.currentLine > 1) --pos_.currentLine;
        ScrollAndResetField();
        break;
      case kExitShiftTab:
        if (pos_.currentColumn == 2) {
          pos_.currentColumn = 1;
        } else {
          if (pos_.currentLine > 1) --pos_.currentLine;
          Scroll();
          pos_.currentColumn = 2;
        }
        ResetField();
        break;
      case kExitTab:
        if (pos_.currentColumn == 1) {
          pos_.currentColumn = 2;
        } else {
          if (CanMoveDown()) ++pos_.currentLine;
          Scroll();
          pos_.currentColumn = 1;
        }
        ResetField();
        break;
      case kExitPgUp: PageUp(); break;
      case kExitPgDn: PageDown(); break;
      case kExitDown:
        if (CanMoveDown()) ++pos_.currentLine;
        ScrollAndResetField();
        break;
      case kExitMouse: return Click();
      case kExitF1: kit_.ShowHelp(kHelpTopic); break;
      case kExitShiftF9: return Next::Return;
      default: return TakeShortcut(exitCode);
    }
    return Next::Edit;
  }

  // The line after the last one exists only while the list has room for it.
  bool CanMoveDown() const {
    return pos_.currentLine <= list_.count && pos_.currentLine < list_.capacity;
  }

  void ResetField() {
    pos_.fieldCursor = 0;
    pos_.fieldAnchor = -1;
  }

  void ScrollAndResetField() {
    Scroll();
    ResetField();
  }

  // After a move by one line: bring the current line into the window.
  void Scroll() {
    const std::uint8_t attr = Colour(ColourRole::PrimairVenster);
    const int height = ListRowCount(Rows());
    if (pos_.currentLine < pos_.topLine) {
      --pos_.topLine;
      screen_.ScrollBoxDown(kFirstListRow, kListLeft, height, kListWidth, attr, 1);
      DrawListRow(screen_, list_, pos_.currentLine, kFirstListRow);
    } else if (pos_.currentLine > pos_.topLine + Page()) {
      ++pos_.topLine;
      screen_.ScrollBoxUp(kFirstListRow, kListLeft, height, kListWidth, attr, 1);
      DrawListRow(screen_, list_, pos_.currentLine, LastListRow(Rows()));
    }
  }

  void PageUp() {
    // Top and current line move by the same amount, so the cursor keeps its screen row. With a
    // page of 17, topLine 18 goes to 1, while 17 would give 0 and nothing moves.
    if (pos_.topLine - Page() >= 1) {
      pos_.topLine -= Page();
      pos_.currentLine -= Page();
    }
    DrawListWindow(screen_, list_, pos_.topLine);
    ResetField();
  }

  void PageDown() {
    if (pos_.topLine + Page() <= list_.count) {
      pos_.topLine += Page();
      pos_.currentLine = std::min(pos_.currentLine + Page(), list_.count);
    }
    DrawListWindow(screen_, list_, pos_.topLine);
    ResetField();
  }

  // A press outside the field: the menu bar opens the menu, a list cell becomes
  // the current one. The field cursor stays; the field clamps it to the new text.
  Next Click() {
    int row = 0;
    int col = 0;
    screen_.MousePosition(row, col);
    if (row == 1 && col >= kMenuBarFirstColumn && col <= kMenuBarLastColumn) return Next::Return;
    // Column 78 is the window's right border, and a press there counts as the second column. The
    // separator belongs to neither.
    if (col != kSeparatorColumn && row >= kFirstListRow && row <= LastListRow(Rows()) &&
        col >= kListLeft && col <= kFrameRightColumn) {
      pos_.currentColumn = col > kSeparatorColumn ? 2 : 1;
      const int line = pos_.topLine + row - kFirstListRow;
      // A press below the empty line after the last still changes the column, but the current line
      // stays.
      if (line <= list_.count + 1 && line <= list_.capacity) pos_.currentLine = line;
      pos_.fieldAnchor = -1;
    }
    return Next::Edit;
  }

  Next TakeShortcut(int exitCode) {
    if (exitCode < kFirstShortcutCode || exitCode > kLastShortcutCode) return Next::Edit;
    const auto found = std::find_if(shortcuts_.begin(), shortcuts_.end(),
                                    [&](const Shortcut& s) { return s.exitCode == exitCode; });
    if (found == shortcuts_.end()) return Next::Edit;
    // Written only when a shortcut matches. Nothing here clears the two numbers, so the caller
    // must set them to 0 beforehand to tell a shortcut from another return.
    menuNo_ = found->menuNo;
    itemNo_ = found->itemNo;
    return Next::Return;
  }

  const Toolkit& kit_;
  Screen& screen_;
  WordList& list_;
  EditorPosition& pos_;
  std::span<const Shortcut> shortcuts_;
  int& menuNo_;
  int& itemNo_;
  const std::string allowed_;
};

}  // namespace

void EditList(const Toolkit& kit, WordList& list, EditorPosition& position,
              std::span<const Shortcut> shortcuts, int& menuNo, int& itemNo) {
  EditorSession(kit, list, position, shortcuts, menuNo, itemNo).Run();
}

}  // namespace vk
