// The working state of one text field and every edit it knows, apart from the
// screen: the text, the insertion point, the selection anchor and how far the
// view is scrolled. The field's screen code draws this state and feeds it keys.
#pragma once

#include <string>
#include <string_view>

namespace vk {

struct FieldState {
  std::string text;
  int maxLength = 0;
  int width = 0;     // screen cells of the field
  int cursor = 0;    // characters before the insertion point
  int scroll = 0;    // characters scrolled out to the left
  int anchor = -1;   // other end of the selection; -1 for none
  bool modified = false;

  int Length() const { return static_cast<int>(text.size()); }
  // An anchor on the cursor is an empty selection: it marks where dragging
  // started but holds no characters.
  bool HasSelection() const { return anchor >= 0 && anchor != cursor; }
  int SelectionStart() const;
  int SelectionEnd() const;
  std::string SelectedText() const;

  // Cursor and anchor clamped to the text, the view scrolled to the cursor.
  void Start();
  // The text never stays longer than maxLength; cursor and anchor follow.
  void CutToMaxLength();

  // Movement. SelectionRule comes first: Shift down keeps or starts a
  // selection at the cursor, Shift up drops it.
  void SelectionRule(bool shiftDown);
  void StepLeft();
  void StepRight();
  void Home();
  void End();
  void WordLeft();
  void WordRight();

  // False when there was nothing to delete (the caller sounds the error).
  bool Backspace();
  bool DeleteForward();
  void DeleteSelection();

  // Each returns the text for the clipboard, empty when nothing was selected.
  std::string CopySelection() const { return SelectedText(); }
  std::string CutSelection();
  std::string CutAll();
  std::string CutToEnd();
  void Paste(std::string_view pasted);
  // Back to the initial text, all of it selected, as if never changed.
  void Undo(std::string_view initialText);

  void Type(char ch, bool overwrite);

  // Mouse: offset is the pointer's cell counted from the field's first cell.
  void PointAt(int offset);
  void FollowPointer(int offset);
  void DragBeyondLeft();
  void DragBeyondRight();
};

}  // namespace vk
