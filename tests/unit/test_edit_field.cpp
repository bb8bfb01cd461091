/*
 * Runs the one-line text field against a scripted console and compares what comes back with what
 * is on the screen and in the clipboard. A test queues its keys and mouse events first, then calls
 * Edit on a FieldRig, which runs EditField until an event ends the editing. The script therefore
 * needs such an event, because the console throws when it runs out. One test works on FieldState
 * directly, without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "tui/clipboard.h"
#include "tui/edit_field.h"
#include "tui/edit_field_text.h"
#include "tui/screen.h"
#include "tui/toolkit.h"

namespace vk::testing {
namespace {

constexpr int kRow = 5;
constexpr int kCol = 11;
constexpr std::uint8_t kAttr = 0x1E;
// kAttr with its two halves swapped, so foreground and background change places. The two constants
// must be changed together.
constexpr std::uint8_t kInverse = 0xE1;

// Extended keys arrive as negated scan codes, which keeps them apart from characters: 75 is the
// letter K, -75 is Left.
constexpr int kLeft = -75, kRight = -77, kHome = -71, kEnd = -79, kUp = -72, kDown = -80;
constexpr int kPgUp = -73, kPgDn = -81, kIns = -82, kDel = -83, kCtrlLeft = -115;
constexpr int kCtrlRight = -116, kShiftTab = -15;
constexpr std::uint8_t kShiftCtrl = kShift | kCtrl;
// Control characters keep their ASCII codes, so in the key lists Ctrl with a letter is the
// letter's place in the alphabet: 19 is Ctrl+S, 22 is Ctrl+V, 26 is Ctrl+Z.
constexpr int kBackspace = 8, kTab = 9, kCtrlEnter = 10, kEnter = 13, kEsc = 27;

struct FieldCall {
  std::string text{};
  int cursor = 0;
  // -1 means no selection. An anchor equal to the cursor is a different state: a selection that
  // exists but is empty.
  int anchor = -1;
  int width = 10;
  int maxLength = 20;
  std::string allowed{};
  // With 0 the navigation keys and presses outside the field do not end the editing; with -1 they
  // do, and the exit code tells which it was.
  int mode = 0;
  // -1 watches the modifier and 0 does not. A watched modifier that is held ends the editing.
  int shiftWatch = 0;
  int ctrlWatch = 0;
  int altWatch = 0;
  int modified = 7;  // anything: the field must set it
};

struct FieldResult {
  std::string text;
  // Goes in as the mode and comes out as the reason for leaving.
  int code;
  int modified;
  int cursor;
  int anchor;
  int shift;
  int ctrl;
  int alt;
};

// A field at (kRow, kCol) on a fresh scripted screen with its own clipboard.
struct FieldRig {
  FieldRig() {
    // EditField is given no position: it draws from wherever the screen cursor stands, so the
    // cursor has to be placed before each call.
    screen.SetCursor(kRow, kCol, true);
    std::string old = "oud";
    // -1 stores the text in slot 1. Starting with known text there makes an unwanted write to the
    // clipboard visible in cases that should leave it alone.
    clipboard.Access(-1, old);
  }

  FieldResult Edit(const FieldCall& call) {
    // The arguments from code to anchor are both input and output, so they are copied out of the
    // call first. The FieldCall stays unchanged and can be used again.
    FieldResult r{};
    r.code = call.mode;
    r.shift = call.shiftWatch;
    r.ctrl = call.ctrlWatch;
    r.alt = call.altWatch;
    r.modified = call.modified;
    r.cursor = call.cursor;
    r.anchor = call.anchor;
    r.text = EditField(kit, call.text, call.allowed, call.maxLength, call.width, r.code, r.shift,
                       r.ctrl, r.alt, r.modified, kAttr, r.cursor, r.anchor);
    return r;
  }

  // The field's cells as CP437 characters.
  std::string Shown(int width) const {
    std::string cells;
    for (int c = kCol; c < kCol + width; ++c) cells += static_cast<char>(video.At(kRow, c).ch);
    return cells;
  }
  std::string ShownAttributes(int first, int last) const {
    std::string attrs;
    // Only the exact inverse attribute counts as selected. A dot means any other attribute, so it
    // does not prove that the cell has kAttr.
    for (int c = first; c <= last; ++c) attrs += video.At(kRow, c).attr == kInverse ? 'S' : '.';
    return attrs;
  }
  // The scroll the last drawing used, from where it put the cursor.
  int ShownScroll(int cursor) const { return cursor - (video.cursor.col - kCol); }

  ScriptedConsole console;
  VideoBuffer video;
  Settings settings;
  // Members are built in the order they are declared, so the console, buffer and settings must
  // stand above the screen, and the screen and clipboard above the toolkit.
  Screen screen{console, video, settings};
  Clipboard clipboard;
  Toolkit kit{screen, clipboard, {}};
};

struct Stroke {
  int code;
  std::uint8_t mods = 0;
};

void Script(ScriptedConsole& console, const std::vector<Stroke>& strokes) {
  for (const Stroke& s : strokes) console.Key(s.code, s.mods);
}

// The cells a field should show: the text from scroll on, cut or blank-padded to the width. The
// test against the size keeps substr from throwing when the scroll lies past the end. Sixteen
// letters at scroll 7 and width 5 give "hijkl".
std::string Visible(const std::string& text, int scroll, int width) {
  std::string part = scroll < static_cast<int>(text.size()) ? text.substr(scroll, width) : "";
  part.resize(static_cast<std::size_t>(width), ' ');
  return part;
}

// ---------------------------------------------------------------------------
// Keys and what they do to the text, the cursor, the anchor, the scroll and the
// clipboard. Slot 1 holds "oud" before every case; every case ends with Enter.

struct KeyCase {
  const char* name;
  std::string text;
  int cursor;
  int anchor;
  int width;
  int maxLength;
  std::vector<Stroke> keys;
  std::string wantText;
  int wantCursor;
  int wantAnchor;
  int wantScroll;
  // -1 when the final text differs from the one given, 0 when it does not, even if keys were
  // pressed.
  int wantModified;
  // The slot that cutting and copying write and that Ctrl+V inserts.
  std::string wantSlot1;
  // Holds the text that is selected when Enter ends the editing, or nothing without a selection.
  std::string wantSlot2;
  int wantBells;
};

const std::string kAbc = "abcdef";
const std::string kLong = "abcdefghijklmnopqrst";  // 20
const std::string kWords = "een twee drie";        // 13
const std::string kSixteen = "abcdefghijklmnop";

void RunKeyCases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for every case, so neither the clipboard nor the overwrite state can leak into the
    // next one.
    FieldRig rig;
    Script(rig.console, c.keys);
    rig.console.Key(kEnter);
    FieldCall call;
    call.text = c.text;
    call.cursor = c.cursor;
    call.anchor = c.anchor;
    call.width = c.width;
    call.maxLength = c.maxLength;
    const FieldResult r = rig.Edit(call);
    EXPECT_EQ(r.code, kExitEnter);
    EXPECT_EQ(r.text, c.wantText);
    EXPECT_EQ(r.cursor, c.wantCursor);
    EXPECT_EQ(r.anchor, c.wantAnchor);
    // The scroll is worked out from the cursor's column alone. Comparing the cells at that same
    // scroll afterwards catches a cursor that is right over text that was drawn wrongly.
    EXPECT_EQ(rig.ShownScroll(r.cursor), c.wantScroll);
    EXPECT_EQ(rig.Shown(c.width), Visible(c.wantText, c.wantScroll, c.width));
    EXPECT_EQ(r.modified, c.wantModified);
    EXPECT_EQ(rig.clipboard.Slot1(), c.wantSlot1);
    EXPECT_EQ(rig.clipboard.Slot2(), c.wantSlot2);
    EXPECT_EQ(rig.console.bells, c.wantBells);
    EXPECT_TRUE(rig.video.cursor.shown);
    EXPECT_EQ(rig.video.cursor.row, kRow);
  }
}

// The view moves only when the cursor would leave it, and the cursor may also stand on the cell
// just after the field. At width 5, index 5 still fits with scroll 0, while index 6 needs scroll
// 1. Going back, the view stays put until the cursor passes its left edge: from scroll 5, six
// steps left of 10 end at 4 with scroll 4.
TEST(EditFieldKeys, Movement) {
  RunKeyCases({
      {"Left", kAbc, 3, -1, 10, 20, {{kLeft}}, kAbc, 2, -1, 0, 0, "oud", "", 0},
      {"Left at the start", kAbc, 0, -1, 10, 20, {{kLeft}}, kAbc, 0, -1, 0, 0, "oud", "", 0},
      {"Ctrl+S", kAbc, 3, -1, 10, 20, {{19}}, kAbc, 2, -1, 0, 0, "oud", "", 0},
      {"Right", kAbc, 3, -1, 10, 20, {{kRight}}, kAbc, 4, -1, 0, 0, "oud", "", 0},
      {"Right at the end", kAbc, 6, -1, 10, 20, {{kRight}}, kAbc, 6, -1, 0, 0, "oud", "", 0},
      {"Ctrl+D", kAbc, 3, -1, 10, 20, {{4}}, kAbc, 4, -1, 0, 0, "oud", "", 0},
      {"Home", kLong, 15, -1, 10, 20, {{kHome}}, kLong, 0, -1, 0, 0, "oud", "", 0},
      {"Ctrl+A", kLong, 15, -1, 10, 20, {{1}}, kLong, 0, -1, 0, 0, "oud", "", 0},
      {"End scrolls", kLong, 0, -1, 10, 20, {{kEnd}}, kLong, 20, -1, 10, 0, "oud", "", 0},
      {"Ctrl+F", kLong, 0, -1, 10, 20, {{6}}, kLong, 20, -1, 10, 0, "oud", "", 0},
      {"End in a short text", kAbc, 0, -1, 10, 20, {{kEnd}}, kAbc, 6, -1, 0, 0, "oud", "", 0},
      {"Right onto the cell after the field", kSixteen, 4, -1, 5, 20, {{kRight}}, kSixteen, 5, -1,
       0, 0, "oud", "", 0},
      {"Right scrolls past the field", kSixteen, 5, -1, 5, 20, {{kRight}}, kSixteen, 6, -1, 1, 0,
       "oud", "", 0},
      {"Left scrolls back",
       kSixteen, 10, -1, 5, 20,
       {{kLeft}, {kLeft}, {kLeft}, {kLeft}, {kLeft}, {kLeft}},
       kSixteen, 4, -1, 4, 0, "oud", "", 0},
      {"start scrolls to the cursor", kSixteen, 12, -1, 5, 20, {}, kSixteen, 12, -1, 7, 0, "oud",
       "", 0},
      {"cursor may sit just after the field", kSixteen, 5, -1, 5, 20, {}, kSixteen, 5, -1, 0, 0,
       "oud", "", 0},
  });
}

// Ctrl+Left goes to the nearest earlier position that follows a blank, or to 0. That need not be
// the start of a word: in "ab  cd" it goes from 4 to 3, between the two blanks. Ctrl+Right goes
// just past the next blank, or to the end of the text.
TEST(EditFieldKeys, WordSteps) {
  RunKeyCases({
      {"Ctrl+Left from the end", kWords, 13, -1, 20, 20, {{kCtrlLeft}}, kWords, 9, -1, 0, 0,
       "oud", "", 0},
      {"Ctrl+Left twice", kWords, 13, -1, 20, 20, {{kCtrlLeft}, {kCtrlLeft}}, kWords, 4, -1, 0, 0,
       "oud", "", 0},
      {"Ctrl+Left inside a word", kWords, 6, -1, 20, 20, {{kCtrlLeft}}, kWords, 4, -1, 0, 0, "oud",
       "", 0},
      {"Ctrl+Left from the first word", kWords, 4, -1, 20, 20, {{kCtrlLeft}}, kWords, 0, -1, 0, 0,
       "oud", "", 0},
      {"Ctrl+Left stops after any blank", "ab  cd", 4, -1, 20, 20, {{kCtrlLeft}}, "ab  cd", 3, -1,
       0, 0, "oud", "", 0},
      {"Ctrl+Right", kWords, 0, -1, 20, 20, {{kCtrlRight}}, kWords, 4, -1, 0, 0, "oud", "", 0},
      {"Ctrl+Right to the last word", kWords, 4, -1, 20, 20, {{kCtrlRight}}, kWords, 9, -1, 0, 0,
       "oud", "", 0},
      {"Ctrl+Right to the end", kWords, 9, -1, 20, 20, {{kCtrlRight}}, kWords, 13, -1, 0, 0, "oud",
       "", 0},
      {"Ctrl+Right scrolls", kWords, 0, -1, 3, 20, {{kCtrlRight}}, kWords, 4, -1, 1, 0, "oud", "",
       0},
  });
}

// The first shifted movement puts the anchor where the cursor was; later ones keep it, and a
// movement without Shift clears it to -1. The selection runs from the lower index up to, but not
// including, the higher one: cursor 2 and anchor 3 select "c".
TEST(EditFieldKeys, ShiftSelects) {
  RunKeyCases({
      {"Shift+Left starts a selection", kAbc, 3, -1, 10, 20, {{kLeft, kShift}}, kAbc, 2, 3, 0, 0,
       "oud", "c", 0},
      {"Shift+Right extends it",
       kAbc, 1, -1, 10, 20,
       {{kRight, kShift}, {kRight, kShift}},
       kAbc, 3, 1, 0, 0, "oud", "bc", 0},
      {"Shift keeps a given anchor", kAbc, 3, 1, 10, 20, {{kRight, kShift}}, kAbc, 4, 1, 0, 0,
       "oud", "bcd", 0},
      {"a plain movement drops the selection", kAbc, 3, 1, 10, 20, {{kLeft}}, kAbc, 2, -1, 0, 0,
       "oud", "", 0},
      {"Shift+Home", kAbc, 4, -1, 10, 20, {{kHome, kShift}}, kAbc, 0, 4, 0, 0, "oud", "abcd", 0},
      {"Shift+Ctrl+Right selects a word", kWords, 0, -1, 20, 20,
       {{kCtrlRight, kShiftCtrl}}, kWords, 4, 0, 0, 0, "oud", "een ", 0},
  });
}

// Backspace and Del treat a selection differently: Backspace drops it and removes the one
// character before the cursor, while Del removes all of it. With nothing to remove, both sound the
// bell and leave the text unmodified. When cursor 12 (scroll 7) falls back to 2 after a deletion,
// the scroll must follow to 2, or the cursor would lie left of the view.
TEST(EditFieldKeys, Deleting) {
  RunKeyCases({
      {"Backspace", kAbc, 3, -1, 10, 20, {{kBackspace}}, "abdef", 2, -1, 0, -1, "oud", "", 0},
      {"Backspace drops the selection and deletes one", kAbc, 3, 1, 10, 20, {{kBackspace}},
       "abdef", 2, -1, 0, -1, "oud", "", 0},
      {"Backspace at the start", kAbc, 0, -1, 10, 20, {{kBackspace}}, kAbc, 0, -1, 0, 0, "oud", "",
       1},
      {"Backspace scrolls back",
       kSixteen, 10, -1, 5, 20,
       {{kLeft}, {kLeft}, {kLeft}, {kLeft}, {kLeft}, {kBackspace}},
       "abcdfghijklmnop", 4, -1, 4, -1, "oud", "", 0},
      {"Del", kAbc, 3, -1, 10, 20, {{kDel}}, "abcef", 3, -1, 0, -1, "oud", "", 0},
      {"character 127", kAbc, 3, -1, 10, 20, {{127}}, "abcef", 3, -1, 0, -1, "oud", "", 0},
      {"Del at the end", kAbc, 6, -1, 10, 20, {{kDel}}, kAbc, 6, -1, 0, 0, "oud", "", 1},
      {"Del removes the selection", kAbc, 4, 1, 10, 20, {{kDel}}, "aef", 1, -1, 0, -1, "oud", "",
       0},
      {"Del removes a selection made backwards", kAbc, 1, 4, 10, 20, {{kDel}}, "aef", 1, -1, 0, -1,
       "oud", "", 0},
      {"Del with an empty selection deletes the next character", kAbc, 2, 2, 10, 20, {{kDel}},
       "abdef", 2, -1, 0, -1, "oud", "", 0},
      {"deleting a selection pulls the scroll back", kSixteen, 12, 2, 5, 20, {{kDel}}, "abmnop", 2,
       -1, 2, -1, "oud", "", 0},
  });
}

// A paste leaves the cursor in front of the inserted text, so "oud" put in at 2 keeps the cursor
// at 2. Cutting to maxLength shortens the field's text but not slot 1. Ctrl+T with nothing after
// the cursor must not write an empty text to slot 1, and so keeps what was there.
TEST(EditFieldKeys, Clipboard) {
  RunKeyCases({
      {"Ctrl+C copies", kAbc, 3, 1, 10, 20, {{3}}, kAbc, 3, 1, 0, 0, "bc", "bc", 0},
      {"Ctrl+C without a selection", kAbc, 3, -1, 10, 20, {{3}}, kAbc, 3, -1, 0, 0, "oud", "", 0},
      {"Ctrl+X cuts", kAbc, 3, 1, 10, 20, {{24}}, "adef", 1, -1, 0, -1, "bc", "", 0},
      {"Ctrl+Y cuts the whole text", kAbc, 3, -1, 10, 20, {{25}}, "", 0, -1, 0, -1, kAbc, "", 0},
      {"Ctrl+Y scrolls home", kLong, 20, -1, 10, 20, {{25}}, "", 0, -1, 0, -1, kLong, "", 0},
      {"Ctrl+T cuts to the end", kAbc, 2, -1, 10, 20, {{20}}, "ab", 2, -1, 0, -1, "cdef", "", 0},
      {"Ctrl+T at the end keeps the clipboard", kAbc, 6, -1, 10, 20, {{20}}, kAbc, 6, -1, 0, 0,
       "oud", "", 0},
      {"Ctrl+V inserts before the cursor", kAbc, 2, -1, 10, 20, {{22}}, "aboudcdef", 2, -1, 0, -1,
       "oud", "", 0},
      {"Ctrl+V replaces the selection", kAbc, 3, 1, 10, 20, {{22}}, "aouddef", 1, -1, 0, -1, "oud",
       "", 0},
      {"Ctrl+V is cut to maxLength", kAbc, 6, -1, 10, 8, {{22}}, "abcdefou", 6, -1, 0, -1, "oud",
       "", 0},
      {"Ctrl+X then Ctrl+V moves text",
       kAbc, 2, 0, 10, 20,
       {{24}, {kEnd}, {22}},
       "cdefab", 4, -1, 0, -1, "ab", "", 0},
  });
}

// Editing starts in insert mode. In a full text an insertion pushes the last character out: X at 1
// in "abcde" gives "aXbcd". At the very end there is no room, and the key is ignored without a
// bell. When overwriting, the selection goes first and the typed character then replaces the next
// one: "abcdef" without "bc" is "adef", and X over the d gives "aXef".
TEST(EditFieldKeys, Typing) {
  RunKeyCases({
      {"insert", kAbc, 2, -1, 10, 20, {{'X'}}, "abXcdef", 3, -1, 0, -1, "oud", "", 0},
      {"overwrite", kAbc, 2, -1, 10, 20, {{kIns}, {'X'}}, "abXdef", 3, -1, 0, -1, "oud", "", 0},
      {"overwrite with the same character changes nothing", kAbc, 2, -1, 10, 20,
       {{kIns}, {'c'}}, kAbc, 3, -1, 0, 0, "oud", "", 0},
      {"Ins twice is insert again", kAbc, 2, -1, 10, 20, {{kIns}, {kIns}, {'X'}}, "abXcdef", 3, -1,
       0, -1, "oud", "", 0},
      {"overwrite at the end appends", "abc", 3, -1, 10, 20, {{kIns}, {'X'}}, "abcX", 4, -1, 0, -1,
       "oud", "", 0},
      {"overwrite at the end of a full text", "abc", 3, -1, 10, 3, {{kIns}, {'X'}}, "abc", 3, -1,
       0, 0, "oud", "", 0},
      {"insert into a full text drops the last character", "abcde", 1, -1, 10, 5, {{'X'}},
       "aXbcd", 2, -1, 0, -1, "oud", "", 0},
      {"insert at the end of a full text is ignored", "abcde", 5, -1, 10, 5, {{'X'}}, "abcde", 5,
       -1, 0, 0, "oud", "", 0},
      {"a character replaces the selection", kAbc, 4, 1, 10, 20, {{'X'}}, "aXef", 2, -1, 0, -1,
       "oud", "", 0},
      {"overwriting a selection also replaces the next character", kAbc, 3, 1, 10, 20,
       {{kIns}, {'X'}}, "aXef", 2, -1, 0, -1, "oud", "", 0},
      {"typing scrolls", "abcde", 5, -1, 5, 20, {{'X'}}, "abcdeX", 6, -1, 1, -1, "oud", "", 0},
      {"a CP437 character", kAbc, 0, -1, 10, 20, {{130}}, "\x82" "abcdef", 1, -1, 0, -1, "oud", "",
       0},
      {"control characters are ignored", kAbc, 3, -1, 10, 20, {{2}, {7}}, kAbc, 3, -1, 0, 0,
       "oud", "", 0},
  });
}

// ---------------------------------------------------------------------------
// The keys that end the editing.

struct ExitCase {
  int key;
  int code;          // in mode -1
  bool soundsInMode0;
};

// The function keys are sampled at the ends of their ranges, where the code rises by one per key:
// -59 to -68 give 16 to 25, and the Shift, Ctrl and Alt sets follow on up to 55.
const ExitCase kExitKeys[] = {
    {kCtrlEnter, kExitCtrlEnter, false}, {kShiftTab, kExitShiftTab, true},
    {kTab, kExitTab, true},              {kPgUp, kExitPgUp, false},
    {kPgDn, kExitPgDn, false},           {kUp, kExitUp, true},
    {kDown, kExitDown, true},            {-59, 16, false},
    {-68, 25, false},                    {-84, 26, false},
    {-93, 35, false},                    {-94, 36, false},
    {-103, 45, false},                   {-104, 46, false},
    {-113, 55, false},
};

TEST(EditFieldExit, NavigationKeysLeaveInModeMinusOne) {
  for (const ExitCase& c : kExitKeys) {
    SCOPED_TRACE(c.key);
    FieldRig rig;
    // The step to the right moves the cursor to 1, which shows that leaving by a navigation key
    // hands the working cursor back.
    rig.console.Key(kRight).Key(c.key);
    FieldCall call{.text = "abc", .mode = -1};
    const FieldResult r = rig.Edit(call);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.text, "abc");
    EXPECT_EQ(r.cursor, 1);
    EXPECT_EQ(rig.console.bells, 0);
  }
}

TEST(EditFieldExit, NavigationKeysInModeZeroKeepEditing) {
  for (const ExitCase& c : kExitKeys) {
    SCOPED_TRACE(c.key);
    FieldRig rig;
    // The z after the key proves that editing went on and that the key did not move the cursor: it
    // lands at 1, giving "azbc".
    rig.console.Key(kRight).Key(c.key).Type("z").Key(kEnter);
    FieldCall call{.text = "abc", .mode = 0};
    const FieldResult r = rig.Edit(call);
    EXPECT_EQ(r.code, kExitEnter);
    EXPECT_EQ(r.text, "azbc");
    EXPECT_EQ(rig.console.bells, c.soundsInMode0 ? 1 : 0);
  }
}

TEST(EditFieldExit, OtherExtendedKeysAreIgnoredInEveryMode) {
  // Codes just outside the function key ranges: -58 and -69 lie on either side of the plain set,
  // and -114 follows the last Alt key. A range test that is one too wide would leave here instead
  // of reaching the z.
  for (int key : {-58, -69, -114, -117}) {
    SCOPED_TRACE(key);
    FieldRig rig;
    rig.console.Key(key).Type("z").Key(kEnter);
    FieldCall call{.text = "abc", .mode = -1};
    const FieldResult r = rig.Edit(call);
    EXPECT_EQ(r.code, kExitEnter);
    EXPECT_EQ(r.text, "zabc");
  }
}

TEST(EditFieldExit, EscRestoresTheTextAndLeavesTheCallersCursor) {
  FieldRig rig;
  rig.console.Type("XY").Key(kDel).Key(kEsc);
  FieldCall call{.text = "Hond", .cursor = 2};
  const FieldResult r = rig.Edit(call);
  EXPECT_EQ(r.code, kExitEsc);
  EXPECT_EQ(r.text, "Hond");
  EXPECT_EQ(r.modified, 0);
  EXPECT_EQ(r.cursor, 2);  // the working cursor was at 4
}

TEST(EditFieldExit, EnterReportsTheChange) {
  FieldRig rig;
  rig.console.Type("s").Key(kEnter);
  const FieldResult changed = rig.Edit({.text = "Hond", .cursor = 4});
  EXPECT_EQ(changed.text, "Honds");
  EXPECT_EQ(changed.modified, -1);

  // The first call left the screen cursor inside the field, after "Honds". Without this the second
  // field would be drawn from that column.
  rig.screen.SetCursor(kRow, kCol);
  rig.console.Key(kLeft).Key(kEnter);
  // Passing -1 in shows that the field clears an old value when nothing changes.
  const FieldResult same = rig.Edit({.text = "Hond", .cursor = 4, .modified = -1});
  EXPECT_EQ(same.modified, 0);
  EXPECT_EQ(same.cursor, 3);
}

TEST(EditFieldExit, UndoSelectsTheInitialTextAndEnterHandsItToSlotTwo) {
  FieldRig rig;
  // The text goes from "Hond" to "Hondje" and "ondje" before Ctrl+Z brings "Hond" back. There is
  // no Enter, so the script runs out while the restored field is still on the screen.
  rig.console.Key(kEnd).Type("je").Key(kHome).Key(kDel).Key(26);
  // Check the drawing before Enter: the restored text, all of it selected.
  FieldCall call{.text = "Hond", .cursor = 1};
  try {
    rig.Edit(call);
    // Reached only if Edit returns normally; FAIL also leaves the test at once.
    FAIL() << "the field returned without Enter";
  } catch (const ScriptedConsole::ScriptEnded&) {
  }
  EXPECT_EQ(rig.Shown(10), "Hond      ");
  EXPECT_EQ(rig.ShownAttributes(kCol, kCol + 9), "SSSS......");
  // The cursor is at the start and the anchor at the end, so the selection is a backward one.
  EXPECT_EQ(rig.video.cursor.col, kCol);

  FieldRig again;
  again.console.Key(kEnd).Type("je").Key(kHome).Key(kDel).Key(26).Key(kEnter);
  const FieldResult r = again.Edit(call);
  EXPECT_EQ(r.text, "Hond");
  EXPECT_EQ(r.modified, 0);
  EXPECT_EQ(r.cursor, 0);
  EXPECT_EQ(r.anchor, 4);
  EXPECT_EQ(again.clipboard.Slot2(), "Hond");
}

// A watched modifier ends the editing in mode 0 too, where the navigation keys do not. It is
// tested before the key is handled, so the b is not typed.
TEST(EditFieldExit, WatchedModifierLeavesWith46InEveryMode) {
  for (int mode : {0, -1}) {
    FieldRig rig;
    rig.console.Type("a").Key('b', kAlt);
    const FieldResult r = rig.Edit({.text = "x", .cursor = 1, .mode = mode, .altWatch = -1});
    EXPECT_EQ(r.code, kExitModifier);
    EXPECT_EQ(r.text, "xa");  // the Alt+B key itself is left for the caller
    EXPECT_EQ(r.alt, -1);
    EXPECT_EQ(r.shift, 0);
  }
}

// The watch arguments are overwritten with the modifier states, whether watched or not. A caller
// that edits again must set them anew, or the last state would decide what is watched.
TEST(EditFieldExit, WatchArgumentsComeBackWithTheLastModifierStates) {
  FieldRig rig;
  rig.console.Key(kShiftTab, kShift);
  const FieldResult r = rig.Edit({.text = "ab", .mode = -1, .altWatch = -1});
  EXPECT_EQ(r.code, kExitShiftTab);
  EXPECT_EQ(r.shift, -1);  // held with the key, though not watched
  EXPECT_EQ(r.alt, 0);     // watched, but up
}

TEST(EditFieldExit, UnwatchedModifiersDoNotLeave) {
  FieldRig rig;
  rig.console.Key(kLeft, kShift).Key(kEnter);
  const FieldResult r = rig.Edit({.text = "ab", .cursor = 2, .ctrlWatch = -1});
  EXPECT_EQ(r.code, kExitEnter);
  EXPECT_EQ(r.anchor, 2);
  EXPECT_EQ(r.cursor, 1);
  EXPECT_EQ(r.ctrl, 0);
}

// ---------------------------------------------------------------------------
// Start, drawing and limits.

TEST(EditFieldStart, CursorAndAnchorBeyondTheTextAreClamped) {
  FieldRig rig;
  rig.console.Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abc", .cursor = 10, .anchor = 12});
  EXPECT_EQ(r.cursor, 3);
  // The clamped anchor meets the cursor and stays a selection, though an empty one; it does not
  // turn into -1.
  EXPECT_EQ(r.anchor, 3);
  EXPECT_EQ(rig.video.cursor.col, kCol + 3);
}

TEST(EditFieldStart, DrawsAtTheCursorPositionOnlyOverItsWidth) {
  FieldRig rig;
  // Filling the row with another character and attribute shows any cell the field wrongly touches.
  rig.screen.PutText(std::string(80, 'x'), kRow, 1, 0x07);
  rig.screen.SetCursor(kRow, kCol, true);
  rig.console.Key(kEnter);
  rig.Edit({.text = "abc", .cursor = 1, .width = 8});
  // Columns count from 1 and string indexes from 0, so index kCol - 2 is the column left of the
  // field. The ten characters are one old x, the eight cells of the field and one old x.
  EXPECT_EQ(RowText(rig.video, kRow).substr(kCol - 2, 10), "xabc     x");
  EXPECT_EQ(rig.video.At(kRow, kCol - 1).attr, 0x07);
  EXPECT_EQ(rig.video.At(kRow, kCol).attr, kAttr);
  EXPECT_EQ(rig.video.At(kRow, kCol + 7).attr, kAttr);
  EXPECT_EQ(rig.video.At(kRow, kCol + 8).attr, 0x07);
  EXPECT_EQ(rig.video.cursor.col, kCol + 1);
  EXPECT_TRUE(rig.video.cursor.shown);
}

TEST(EditFieldStart, SelectionIsShownInverseWhereVisible) {
  struct Case {
    int cursor;
    int anchor;
    const char* marks;  // the field's five cells
  } cases[] = {
      {12, 0, "SSSSS"},   // scrolled: only the visible part is marked
      {2, 20, "..SSS"},   // the selection runs on past the field
      {1, 3, ".SS.."},
      {2, 2, "....."},    // an empty selection shows nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    FieldRig rig;
    rig.console.Key(kEnter);
    // With the cursor at 12 the scroll is 12 - 5 = 7, so cells 7 to 11 are visible and all lie
    // inside the selection from 0 to 12.
    rig.Edit({.text = kLong, .cursor = c.cursor, .anchor = c.anchor, .width = 5});
    EXPECT_EQ(rig.ShownAttributes(kCol, kCol + 4), c.marks);
    // The cell after the field can hold the cursor but is never marked, even where the selection
    // runs on past it.
    EXPECT_EQ(rig.ShownAttributes(kCol + 5, kCol + 5), ".");
  }
}

TEST(EditFieldStart, ATextLongerThanMaxLengthIsCut) {
  FieldRig rig;
  rig.console.Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abcdefgh", .cursor = 8, .anchor = 7, .maxLength = 5});
  EXPECT_EQ(r.text, "abcde");
  EXPECT_EQ(r.cursor, 5);
  EXPECT_EQ(r.anchor, 5);

  // A cursor scrolled far beyond the cut comes back with the text before it in view.
  FieldRig scrolled;
  scrolled.console.Key(kEnter);
  const FieldResult s =
      scrolled.Edit({.text = kLong, .cursor = 20, .width = 5, .maxLength = 10});
  EXPECT_EQ(s.text, "abcdefghij");
  EXPECT_EQ(s.cursor, 10);
  EXPECT_EQ(scrolled.ShownScroll(s.cursor), 5);
  EXPECT_EQ(scrolled.Shown(5), "fghij");
}

TEST(EditFieldLimits, PastingPastMaxLengthCuts) {
  FieldRig rig;
  const std::string forty(40, 'a');
  std::string fifty(50, 'b');
  rig.clipboard.Access(-1, fifty);
  rig.console.Key(22).Key(kEnter);
  const FieldResult r = rig.Edit({.text = forty, .cursor = 40, .width = 30, .maxLength = 68});
  // 68 - 40 leaves room for 28 of the 50 pasted characters.
  EXPECT_EQ(r.text, forty + std::string(28, 'b'));
  EXPECT_EQ(r.cursor, 40);
  EXPECT_EQ(r.modified, -1);
}

TEST(EditFieldLimits, TypingIntoAFullTextInInsertMode) {
  FieldRig rig;
  // X pushes out the e and gives "abXcd". After End the cursor is at 5, the maximum, so the Y is
  // ignored silently.
  rig.console.Type("X").Key(kEnd).Type("Y").Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abcde", .cursor = 2, .maxLength = 5});
  EXPECT_EQ(r.text, "abXcd");
  EXPECT_EQ(r.cursor, 5);
  EXPECT_EQ(rig.console.bells, 0);
}

TEST(EditFieldLimits, AllowedCharactersRefuseOthersWithTheErrorSound) {
  FieldRig rig;
  rig.console.Type("a,5").Type(" ").Key(kEnter);
  const FieldResult r = rig.Edit({.text = "12", .cursor = 2, .allowed = "0123456789,."});
  EXPECT_EQ(r.text, "12,5");
  // One bell for the letter and one for the blank; the comma and the 5 are in the allowed set.
  EXPECT_EQ(rig.console.bells, 2);
}

// The check on allowed characters must come before the selection is removed. Here the selection
// covers the whole text, so the other order would empty the field on a refused key.
TEST(EditFieldLimits, RefusedLetterChangesNothing) {
  FieldRig rig;
  rig.console.Type("a").Key(kEnter);
  const FieldResult r =
      rig.Edit({.text = "3", .cursor = 0, .anchor = 1, .allowed = "0123456789,."});
  EXPECT_EQ(r.text, "3");
  EXPECT_EQ(r.anchor, 1);  // not even the selection is touched
  EXPECT_EQ(r.modified, 0);
  EXPECT_EQ(rig.console.bells, 1);
}

TEST(EditFieldLimits, ShiftEndSelectsAndATypedCharacterReplacesIt) {
  FieldRig selecting;
  selecting.console.Key(kEnd, kShift).Key(kEnter);
  const FieldResult s = selecting.Edit({.text = "kat en hond", .cursor = 4});
  EXPECT_EQ(s.cursor, 11);
  EXPECT_EQ(s.anchor, 4);
  // A selection made with the keyboard reaches slot 2 on Enter without a copy key; slot 1 plays no
  // part.
  EXPECT_EQ(selecting.clipboard.Slot2(), "en hond");

  FieldRig typing;
  typing.console.Key(kEnd, kShift).Type("X").Key(kEnter);
  const FieldResult t = typing.Edit({.text = "kat en hond", .cursor = 4});
  EXPECT_EQ(t.text, "kat X");
  EXPECT_EQ(t.cursor, 5);
  EXPECT_EQ(t.anchor, -1);
}

TEST(EditFieldState, EditsNeverLeaveTheTextLongerThanMaxLength) {
  FieldState typed{.text = "abcde", .maxLength = 5, .width = 10, .cursor = 1};
  // The second argument is the overwrite state; false inserts.
  typed.Type('X', false);
  EXPECT_EQ(typed.text, "aXbcd");
  EXPECT_EQ(typed.cursor, 2);

  FieldState pasted{.text = "abcde", .maxLength = 6, .width = 10, .cursor = 2};
  pasted.Paste("123");
  // "ab", "123" and "cde" make eight characters, cut to six from the end.
  EXPECT_EQ(pasted.text, "ab123c");
  EXPECT_EQ(pasted.cursor, 2);
  EXPECT_TRUE(pasted.modified);
}

// ---------------------------------------------------------------------------
// The mouse.

TEST(EditFieldMouse, PressAndDragSelect) {
  FieldRig rig;
  // The press sets both anchor and cursor to 2, and the drag moves only the cursor, to 5. The
  // character under the pointer at the end is not included, so "cde" is selected.
  rig.console.Press(kRow, kCol + 2).Drag(kRow, kCol + 5).Release(kRow, kCol + 5).Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abcdefghij", .cursor = 8, .width = 20});
  EXPECT_EQ(r.code, kExitEnter);
  EXPECT_EQ(r.cursor, 5);
  EXPECT_EQ(r.anchor, 2);
  EXPECT_EQ(rig.clipboard.Slot2(), "cde");
  EXPECT_EQ(rig.ShownAttributes(kCol, kCol + 7), "..SSS...");
}

TEST(EditFieldMouse, DraggingBackwardsSelectsToThePress) {
  FieldRig rig;
  rig.console.Press(kRow, kCol + 6).Drag(kRow, kCol + 1).Release(kRow, kCol + 1).Key(kDel).Key(
      kEnter);
  const FieldResult r = rig.Edit({.text = "abcdefghij", .width = 20});
  // The anchor at 6 lies after the cursor at 1. Del removes 1 up to 6, "bcdef", and leaves the
  // cursor at the lower end.
  EXPECT_EQ(r.text, "aghij");
  EXPECT_EQ(r.cursor, 1);
}

// The clicked index is the scroll plus the offset: cursor 15 in a field of 10 gives scroll 5, so
// offset 2 is index 7. A click beyond the end of the text leaves the cursor where it was, but
// still starts an empty selection there.
TEST(EditFieldMouse, AClickPlacesTheCursorAndAnEmptySelection) {
  struct Case {
    const char* name;
    std::string text;
    int cursor;
    int clickOffset;  // from the field's first cell
    int wantCursor;
  } cases[] = {
      {"inside the text", "abcdef", 0, 2, 2},
      {"just after the last character", "abc", 1, 3, 3},
      {"beyond the end of a short text", "abc", 1, 8, 1},
      {"on the cell after the field", kLong, 0, 10, 10},
      {"in a scrolled text", kLong, 15, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldRig rig;
    rig.console.Click(kRow, kCol + c.clickOffset).Key(kEnter);
    const FieldResult r = rig.Edit({.text = c.text, .cursor = c.cursor, .mode = -1});
    EXPECT_EQ(r.code, kExitEnter);
    EXPECT_EQ(r.cursor, c.wantCursor);
    EXPECT_EQ(r.anchor, c.wantCursor);
    EXPECT_EQ(rig.clipboard.Slot2(), "");
  }
}

TEST(EditFieldMouse, PressOutsideLeavesWithNineInModeMinusOne) {
  struct Case {
    int row;
    int col;
  } outside[] = {{kRow, kCol - 1}, {kRow, kCol + 11}, {kRow + 1, kCol + 2}};
  // The cell just after the field, offset 10, still belongs to it, so the first column outside on
  // the right is offset 11.
  for (const Case& c : outside) {
    SCOPED_TRACE(c.col);
    FieldRig rig;
    rig.console.Key(kRight).Press(c.row, c.col).Release(c.row, c.col);
    const FieldResult r = rig.Edit({.text = "abc", .mode = -1});
    EXPECT_EQ(r.code, kExitMouse);
    EXPECT_EQ(r.cursor, 1);
  }
}

TEST(EditFieldMouse, PressOutsideIsIgnoredInModeZero) {
  FieldRig rig;
  // The drag onto the field must not select: the press did not start in it.
  rig.console.Press(kRow + 3, kCol + 2)
      .Drag(kRow, kCol + 1)
      .Release(kRow, kCol + 1)
      .Type("z")
      .Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abc", .cursor = 3});
  EXPECT_EQ(r.code, kExitEnter);
  EXPECT_EQ(r.text, "abcz");
  EXPECT_EQ(r.anchor, -1);
  EXPECT_EQ(rig.console.bells, 0);
}

TEST(EditFieldMouse, ReleasingTheButtonEndsTheDrag) {
  FieldRig rig;
  // The click starts a drag inside the field, and its release must end it. Otherwise the later
  // drag, which began outside, would still carry the cursor to 4.
  rig.console.Click(kRow, kCol + 1)
      .Press(kRow + 3, kCol + 2)
      .Drag(kRow, kCol + 4)
      .Release(kRow, kCol + 4)
      .Key(kEnter);
  const FieldResult r = rig.Edit({.text = "abcdef"});
  EXPECT_EQ(r.cursor, 1);
  EXPECT_EQ(r.anchor, 1);
}

TEST(EditFieldMouse, DraggingBeyondTheFieldScrolls) {
  // Each held-button report beyond an edge scrolls one character; only the
  // pointer's column counts, so a hand drifting off the row still scrolls.
  FieldRig left;
  // One drag event makes one step. The release at the same spot adds none, or the cursor would end
  // at 8.
  left.console.Press(kRow, kCol + 5).Drag(kRow - 1, 2).Release(kRow - 1, 2).Key(kEnter);
  const FieldResult l = left.Edit({.text = kLong, .cursor = 15, .width = 10});
  EXPECT_EQ(l.anchor, 10);  // scroll 5 at the press
  // View and cursor move together, so the cursor keeps its cell instead of jumping to the edge: 10
  // - 5 and 9 - 4 are both offset 5.
  EXPECT_EQ(l.cursor, 9);
  EXPECT_EQ(left.ShownScroll(l.cursor), 4);

  FieldRig right;
  right.console.Press(kRow, kCol + 2).Drag(kRow + 2, 60).Release(kRow + 2, 60).Key(kEnter);
  const FieldResult r = right.Edit({.text = kLong, .width = 10});
  EXPECT_EQ(r.anchor, 2);
  EXPECT_EQ(r.cursor, 3);
  EXPECT_EQ(right.ShownScroll(r.cursor), 1);
  EXPECT_EQ(right.clipboard.Slot2(), "c");
}

// Beyond an edge the cursor moves only along with the view. Once the view cannot scroll further,
// the cursor stays at 3 and does not run on to the start or end of the text.
TEST(EditFieldMouse, DraggingStopsAtTheEndsOfTheText) {
  FieldRig left;
  left.console.Press(kRow, kCol + 3).Drag(kRow, 2).Release(kRow, 2).Key(kEnter);
  const FieldResult l = left.Edit({.text = kLong, .width = 10});
  EXPECT_EQ(l.cursor, 3);  // nothing scrolled out to the left

  FieldRig right;
  right.console.Press(kRow, kCol + 3).Drag(kRow, 70).Release(kRow, 70).Key(kEnter);
  const FieldResult r = right.Edit({.text = kAbc, .width = 10});
  EXPECT_EQ(r.cursor, 3);  // the whole text is in view
}

}  // namespace
}  // namespace vk::testing
