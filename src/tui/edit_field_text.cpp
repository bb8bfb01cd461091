/*
 * Carries out the edits on a field's text while keeping cursor, anchor and scroll consistent. The
 * cursor stays between 0 and the text length and within scroll to scroll + width, and the anchor
 * is -1 or a place in the text. Cutting, pasting and typing all go through DeleteSelection, which
 * leaves the cursor where the selection began.
 */
#include "tui/edit_field_text.h"

#include <algorithm>

namespace vk {

int FieldState::SelectionStart() const { return anchor < 0 ? cursor : std::min(anchor, cursor); }

int FieldState::SelectionEnd() const { return anchor < 0 ? cursor : std::max(anchor, cursor); }

std::string FieldState::SelectedText() const {
  if (!HasSelection()) return {};
  return text.substr(static_cast<std::size_t>(SelectionStart()),
                     static_cast<std::size_t>(SelectionEnd() - SelectionStart()));
}

void FieldState::Start() {
  cursor = std::clamp(cursor, 0, Length());
  anchor = std::clamp(anchor, -1, Length());
  scroll = 0;
  // With width 10 and cursor 25 the view scrolls to 15, which puts the cursor just behind the last
  // cell.
  if (cursor > width + scroll) scroll = cursor - width;
}

void FieldState::CutToMaxLength() {
  const int limit = std::max(maxLength, 0);
  if (Length() <= limit) return;
  text.resize(static_cast<std::size_t>(limit));
  cursor = std::min(cursor, limit);
  anchor = std::min(anchor, limit);
  // With limit 20 and width 10, a cursor cut back from 40 to 20 moves scroll from 30 to 10, so the
  // end of the text shows.
  if (scroll > cursor) scroll = std::max(cursor - width, 0);
}

void FieldState::SelectionRule(bool shiftDown) {
  if (!shiftDown) {
    anchor = -1;
  } else if (anchor < 0) {
    anchor = cursor;
  }
}

void FieldState::StepLeft() {
  if (cursor > 0) --cursor;
  if (cursor < scroll) --scroll;
}

void FieldState::StepRight() {
  if (cursor < Length()) ++cursor;
  if (cursor > scroll + width) ++scroll;
}

void FieldState::Home() {
  cursor = 0;
  scroll = 0;
}

void FieldState::End() {
  cursor = Length();
  scroll = std::max(cursor - width, 0);
}

// Steps at least once, so a cursor at a word's start goes on to the previous word. In "one two" it
// goes from 7 to 4, then to 0.
void FieldState::WordLeft() {
  do {
    StepLeft();
  } while (cursor > 0 && text[static_cast<std::size_t>(cursor - 1)] != ' ');
}

void FieldState::WordRight() {
  do {
    StepRight();
  } while (cursor < Length() && text[static_cast<std::size_t>(cursor - 1)] != ' ');
}

bool FieldState::Backspace() {
  // Any selection is dropped, not deleted; only the character before the cursor goes.
  anchor = -1;
  if (cursor == 0) return false;
  text.erase(static_cast<std::size_t>(cursor - 1), 1);
  modified = true;
  StepLeft();
  return true;
}

bool FieldState::DeleteForward() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  anchor = -1;
  if (cursor >= Length()) return false;
  text.erase(static_cast<std::size_t>(cursor), 1);
  modified = true;
  return true;
}

void FieldState::DeleteSelection() {
  if (HasSelection()) {
    text.erase(static_cast<std::size_t>(SelectionStart()),
               static_cast<std::size_t>(SelectionEnd() - SelectionStart()));
    modified = true;
  }
  // Must come before the anchor is cleared, because SelectionStart reads it.
  cursor = SelectionStart();
  if (scroll > cursor) scroll = cursor;
  anchor = -1;
}

std::string FieldState::CutSelection() {
  std::string cut = SelectedText();
  DeleteSelection();
  return cut;
}

std::string FieldState::CutAll() {
  cursor = 0;
  scroll = 0;
  // On an empty text anchor and cursor are both 0, so nothing is cut.
  anchor = Length();
  return CutSelection();
}

std::string FieldState::CutToEnd() {
  anchor = Length();
  return CutSelection();
}

void FieldState::Paste(std::string_view pasted) {
  DeleteSelection();
  if (!pasted.empty()) {
    // The cursor stays in front of the pasted text. Overflow falls off the end: pasting "XY" at 1
    // in "abcd" with maxLength 5 gives "aXYbc".
    text.insert(static_cast<std::size_t>(cursor), pasted);
    modified = true;
  }
  CutToMaxLength();
}

void FieldState::Undo(std::string_view initialText) {
  text = initialText;
  cursor = 0;
  scroll = 0;
  anchor = Length();
  modified = false;
}

void FieldState::Type(char ch, bool overwrite) {
  DeleteSelection();
  // Taken after DeleteSelection, which may move the cursor.
  const auto at = static_cast<std::size_t>(cursor);
  if (cursor < Length() && overwrite) {
    if (text[at] != ch) modified = true;
    text[at] = ch;
  } else if (cursor < Length()) {
    text.insert(at, 1, ch);
    CutToMaxLength();  // a full text loses its last character
    modified = true;
  } else if (Length() < maxLength) {
    text.push_back(ch);
    modified = true;
  } else {
    return;  // at the end of a full text the character is dropped
  }
  StepRight();
}

void FieldState::PointAt(int offset) {
  FollowPointer(offset);
  anchor = cursor;
}

void FieldState::FollowPointer(int offset) {
  // A pointer beyond the end of the text leaves the cursor where it was.
  if (offset + scroll <= Length()) cursor = offset + scroll;
}

void FieldState::DragBeyondLeft() {
  if (scroll > 0) {
    // Moving scroll and cursor together keeps the cursor on the same cell while the fixed anchor
    // lets the selection grow.
    --scroll;
    --cursor;
  }
}

void FieldState::DragBeyondRight() {
  if (width + scroll < Length()) {
    ++scroll;
    ++cursor;
  }
}

}  // namespace vk
