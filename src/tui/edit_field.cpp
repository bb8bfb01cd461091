// The text field on the screen: drawing, the event loop, the clipboard and the
// keys that end the editing. The edits themselves are FieldState's.
#include "tui/edit_field.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "tui/edit_field_text.h"
#include "tui/keys.h"

namespace vk {

namespace {

// Handled as Del in FieldSession::Handle, ahead of the range 32 to 255 that would otherwise type
// it as a character.
constexpr int kDelChar = 127;

using Movement = void (FieldState::*)();

// Returns a member pointer, so Handle can apply the selection rule once for all movements; nullptr
// means the event is no movement.
Movement MovementFor(int event) {
  switch (event) {
    case kLeft:
    case kCtrlS: return &FieldState::StepLeft;
    case kRight:
    case kCtrlD: return &FieldState::StepRight;
    case kHome:
    case kCtrlA: return &FieldState::Home;
    case kEnd:
    case kCtrlF: return &FieldState::End;
    case kCtrlLeft: return &FieldState::WordLeft;
    case kCtrlRight: return &FieldState::WordRight;
    default: return nullptr;
  }
}

// A key that leaves the field unless only Enter and Esc may; some of them sound
// the error when they may not.
struct ExitKey {
  int code;
  bool soundWhenRefused;
};

// Translates an event to its exit code without looking at the mode; whether the key may really
// leave the field is decided in Handle.
std::optional<ExitKey> ExitKeyFor(int event) {
  switch (event) {
    case kCtrlEnter: return ExitKey{kExitCtrlEnter, false};
    case kShiftTab: return ExitKey{kExitShiftTab, true};
    case kTab: return ExitKey{kExitTab, true};
    case kPgUp: return ExitKey{kExitPgUp, false};
    case kPgDn: return ExitKey{kExitPgDn, false};
    case kUp: return ExitKey{kExitUp, true};
    case kDown: return ExitKey{kExitDown, true};
    default: break;
  }
  // The four rows of function keys, F1..F10 each.
  const int firstKeys[] = {kF1, kShiftF1, kCtrlF1, kAltF1};
  // Key codes count down within a row while exit codes count up, so the distance from the row's
  // first key is added to the row's first code. Shift+F3 is -86: row 0 gives 27, which is out of
  // range, row 1 gives -84 + 86 = 2, so the code is 26 + 2 = 28.
  const int firstCodes[] = {kExitF1, kExitShiftF1, kExitCtrlF1, kExitAltF1};
  for (int i = 0; i < 4; ++i) {
    const int number = firstKeys[i] - event;  // 0 for F1
    if (number >= 0 && number < 10) return ExitKey{firstCodes[i] + number, false};
  }
  return std::nullopt;
}

// Swaps the foreground and background halves of the attribute: 0x1F becomes 0xF1.
std::uint8_t Inverse(std::uint8_t attribute) {
  return static_cast<std::uint8_t>((attribute & 0x0F) * 16 + attribute / 16);
}

// Ties one FieldState to its place on the screen for the length of one EditField call. It keeps a
// reference to the toolkit and a view of the allowed characters, so both must outlive it.
class FieldSession {
 public:
  // The field starts where the text cursor stands now.
  FieldSession(const Toolkit& kit, FieldState start, std::string_view allowed, int mode,
               std::uint8_t attribute)
      : field(std::move(start)),
        kit_(kit),
        initialText_(field.text),
        allowed_(allowed),
        mode_(mode),
        attribute_(attribute),
        row_(kit.screen.Video().cursor.row),
        column_(kit.screen.Video().cursor.col) {}

  // Must stay declared before initialText_: members are initialised in order of declaration, and
  // initialText_ is copied from this field's text after start has been moved into it.
  FieldState field;

  void Clear() { kit_.screen.PutText(std::string(Cells(), ' '), row_, column_, attribute_); }

  // Redraws the whole field from the state, so no edit has to track which cells it changed. The
  // text goes first, because PutText sets the plain attribute on each cell and would wipe out the
  // selection's colours.
  void Draw() {
    Screen& screen = kit_.screen;
    std::string visible;
    // substr throws when its start lies beyond the text, so a view scrolled past the end is drawn
    // as blanks.
    if (field.scroll < field.Length()) {
      visible = field.text.substr(static_cast<std::size_t>(field.scroll), Cells());
    }
    visible.resize(Cells(), ' ');
    screen.PutText(visible, row_, column_, attribute_);
    if (field.HasSelection()) {
      // Clips the selection to the visible part. With scroll 4, width 10 and characters 2 to 8
      // selected, first is 4 and end is 8, so four cells are painted from the field's first cell.
      const int first = std::max(field.SelectionStart(), field.scroll);
      const int end = std::min(field.SelectionEnd(), field.scroll + field.width);
      if (end > first) {
        screen.PaintAttributes(row_, column_ + first - field.scroll, 1, end - first,
                               Inverse(attribute_));
      }
    }
    // At the right edge the cursor may stand on the cell just behind the field, since cursor -
    // scroll can equal width.
    screen.SetCursor(row_, column_ + field.cursor - field.scroll, true);
  }

  // The exit code when the event ends the editing.
  std::optional<int> Handle(int event, int mouseRow, int mouseCol, bool shiftDown,
                            bool overwrite) {
    // SelectionRule has to run before the move: it anchors a new selection at the cursor's old
    // place.
    if (const Movement move = MovementFor(event)) {
      field.SelectionRule(shiftDown);
      (field.*move)();
      return std::nullopt;
    }
    if (const std::optional<ExitKey> exit = ExitKeyFor(event)) {
      // The mode is the exitCode EditField was called with. When it is 0 the key is swallowed here
      // and does not reach the switch below.
      if (mode_ != 0) return exit->code;
      if (exit->soundWhenRefused) kit_.screen.ErrorSound();
      return std::nullopt;
    }
    switch (event) {
      case kEnter: return kExitEnter;
      case kEsc: return Escape();
      case ModifierDown: return kExitModifier;
      case MousePressed:
      case MouseDoubleClick: return Press(mouseRow, mouseCol);
      case MouseHeld: Drag(mouseRow, mouseCol); break;
      case MouseReleased: dragging_ = false; break;
      case kBackspace:
        if (!field.Backspace()) kit_.screen.ErrorSound();
        break;
      case kDel:
      case kDelChar:
        if (!field.DeleteForward()) kit_.screen.ErrorSound();
        break;
      case kCtrlC: StoreInSlot1(field.CopySelection()); break;
      case kCtrlX: StoreInSlot1(field.CutSelection()); break;
      case kCtrlY: StoreInSlot1(field.CutAll()); break;
      case kCtrlT: StoreInSlot1(field.CutToEnd()); break;
      // Access copies into its argument, hence the local string. An empty slot 1 still deletes the
      // selection, as Paste does that first.
      case kCtrlV: {
        std::string pasted;
        kit_.clipboard.Access(1, pasted);
        field.Paste(pasted);
        break;
      }
      case kCtrlZ: field.Undo(initialText_); break;
      default:
        // The upper bound keeps out the mouse and modifier codes, which start at 256; control keys
        // lie below 32.
        if (event >= 32 && event <= 255) TypeCharacter(static_cast<unsigned char>(event), overwrite);
        break;
    }
    return std::nullopt;
  }

 private:
  std::size_t Cells() const { return static_cast<std::size_t>(std::max(field.width, 0)); }

  // The right bound includes the cell behind the last one, so a click there can put the cursor
  // after the last visible character.
  bool OnField(int mouseRow, int mouseCol) const {
    return mouseRow == row_ && mouseCol >= column_ && mouseCol <= column_ + field.width;
  }

  int Escape() {
    field.text = initialText_;
    field.modified = false;
    // The selection handed to slot 2 must lie within the text given back.
    field.cursor = std::min(field.cursor, field.Length());
    field.anchor = std::min(field.anchor, field.Length());
    return kExitEsc;
  }

  // A press on the field sets cursor and anchor together and starts a drag. Elsewhere it ends the
  // editing with kExitMouse, or is ignored when only Enter and Esc may leave.
  std::optional<int> Press(int mouseRow, int mouseCol) {
    if (OnField(mouseRow, mouseCol)) {
      field.PointAt(mouseCol - column_);
      dragging_ = true;
      return std::nullopt;
    }
    if (mode_ != 0) return kExitMouse;
    return std::nullopt;
  }

  void Drag(int mouseRow, int mouseCol) {
    // A button pressed outside the field and then moved over it selects nothing.
    if (!dragging_) return;
    if (OnField(mouseRow, mouseCol)) {
      field.FollowPointer(mouseCol - column_);
    } else if (mouseCol < column_) {
      field.DragBeyondLeft();
    } else if (mouseCol > column_ + field.width) {
      field.DragBeyondRight();
    }
  }

  void TypeCharacter(unsigned char ch, bool overwrite) {
    // An empty allowed set admits every character.
    if (!allowed_.empty() && allowed_.find(static_cast<char>(ch)) == std::string_view::npos) {
      kit_.screen.ErrorSound();
      return;
    }
    field.Type(static_cast<char>(ch), overwrite);
  }

  // An empty selection leaves the clipboard as it was.
  void StoreInSlot1(std::string text) {
    if (!text.empty()) kit_.clipboard.Access(-1, text);
  }

  const Toolkit& kit_;
  std::string initialText_;
  std::string_view allowed_;
  int mode_;
  std::uint8_t attribute_;
  int row_;
  int column_;
  bool dragging_ = false;
};

}  // namespace

// exitCode is the mode on entry and the result on return, so a caller that loops must set it again
// before each call: after Enter it holds 0, which would lock the navigation keys in the next time.
std::string EditField(const Toolkit& kit, std::string_view text, std::string_view allowed,
                      int maxLength, int width, int& exitCode, int& shiftWatch, int& ctrlWatch,
                      int& altWatch, int& modified, std::uint8_t attribute, int& cursor,
                      int& anchor) {
  Screen& screen = kit.screen;
  FieldSession session(kit,
                       {.text = std::string(text),
                        .maxLength = maxLength,
                        .width = width,
                        .cursor = cursor,
                        .anchor = anchor},
                       allowed, exitCode, attribute);
  FieldState& field = session.field;
  field.Start();
  modified = 0;
  session.Clear();

  // Kept apart because GetEvent overwrites its arguments with modifier states; each round must
  // start again from the flags the caller asked to watch.
  const int watchShift = shiftWatch;
  const int watchCtrl = ctrlWatch;
  const int watchAlt = altWatch;
  int shift = 0;
  int ctrl = 0;
  int alt = 0;
  std::optional<int> code;
  while (!code) {
    // Needed every round and not just at the start, as Undo puts back the initial text at its full
    // length.
    field.CutToMaxLength();
    session.Draw();
    int mouseRow = 0;
    int mouseCol = 0;
    screen.MousePosition(mouseRow, mouseCol);
    shift = watchShift;
    ctrl = watchCtrl;
    alt = watchAlt;
    const int event = screen.GetEvent(mouseRow, mouseCol, shift, ctrl, alt, 0);
    int insert = 0, capsLock = 0, numLock = 0, scrollLock = 0;
    screen.LockKeyStates(insert, capsLock, numLock, scrollLock);
    // shift and insert are -1 when down or on, so they are compared with 0 and not with 1.
    code = session.Handle(event, mouseRow, mouseCol, shift != 0, insert != 0);
  }

  shiftWatch = shift;
  ctrlWatch = ctrl;
  altWatch = alt;
  exitCode = *code;
  // After Esc the caller's cursor keeps the value it had on entry.
  if (*code != kExitEsc) cursor = field.cursor;
  anchor = field.anchor;
  std::string selected = field.SelectedText();
  // Stored even when empty, so leaving without a selection clears slot 2, whereas slot 1 keeps its
  // text in that case.
  kit.clipboard.Access(-2, selected);
  modified = field.modified ? -1 : 0;
  return field.text;
}

}  // namespace vk
