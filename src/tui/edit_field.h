// A one-line text field of fixed width that scrolls sideways, with insert and
// overwrite, selection, the clipboard, undo, allowed characters and a maximum
// length. It returns when a key ends the editing; exitCode tells which.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/toolkit.h"

namespace vk {

// exitCode on entry: 0 = only Enter and Esc leave the field; anything else also
// lets the navigation keys leave it. On return, the key that ended the editing.
enum FieldExit : int {
  kExitEnter = 0,
  kExitEsc = 1,
  kExitCtrlEnter = 2,
  kExitShiftTab = 3,
  kExitTab = 4,
  kExitPgUp = 5,
  kExitPgDn = 6,
  kExitUp = 7,
  kExitDown = 8,
  kExitMouse = 9,
  kExitF1 = 16,        // F1..F10: 16..25
  kExitShiftF1 = 26,   // 26..35
  kExitCtrlF1 = 36,    // 36..45
  kExitAltF1 = 46,     // 46..55
  kExitModifier = 46,  // a watched modifier key went down
};

// The field starts at the text cursor's position, which the caller places and
// shows. cursor and anchor are in/out (anchor -1: no selection); modified is set
// to -1 when the text changed; the watch flags are passed to GetEvent and come
// back with the modifier states of the last event.
std::string EditField(const Toolkit& kit, std::string_view text, std::string_view allowed,
                      int maxLength, int width, int& exitCode, int& shiftWatch, int& ctrlWatch,
                      int& altWatch, int& modified, std::uint8_t attribute, int& cursor,
                      int& anchor);

}  // namespace vk
