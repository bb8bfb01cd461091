/*
 * Drives the word list editor with scripted keys and clicks, then compares the video buffer, the
 * list and the editor position with what is expected. A test builds an EditorRig, sets up its list
 * and position, queues any input on the scripted console and then calls Run, because the input
 * must be waiting before EditList asks for it. The result of Run is part of the check: true means
 * EditList handed control back, false means it was still editing when the input ran out. Moves,
 * clicks and shortcuts are tables of cases, with a fresh rig for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/scripted_console.h"
#include "tui/clipboard.h"
#include "tui/screen.h"
#include "tui/toolkit.h"
#include "wordlist/editor.h"

namespace vk::testing {
namespace {

// Positive codes are ASCII control characters; negative ones are PC keyboard scan codes with the
// sign turned, so Up, scan code 72, is -72.
constexpr int kEnter = 13, kEsc = 27, kTab = 9, kCtrlEnter = 10, kShiftTab = -15;
constexpr int kUp = -72, kDown = -80, kPgUp = -73, kPgDn = -81, kLeft = -75;
constexpr int kF1 = -59, kF2 = -60, kShiftF3 = -86, kShiftF5 = -88, kShiftF9 = -92;

// The last two numbers are the menu and item that EditList reports. The first is not the code the
// console receives: F2 arrives as -60 and is expected to give menu 1, item 2, the entry under 17,
// while Shift+F5 arrives as -88 and gives the entry under 30.
const std::vector<Shortcut> kShortcuts = {{17, 1, 2}, {18, 1, 5}, {30, 4, 1}, {49, 1, 8}};

// Exactly 62 characters long, so a tail of 18 fills the 80 columns. Tests that expect row 1 to be
// untouched compare these same 62 columns with blanks.
const std::string kMenuBar = "   Bestand  Bewerken  Afdrukken  Overhoren  Instellingen  Help";

// Cuts as well as fills, so the result has exactly the given width even for longer text.
std::string Pad(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// A list row as the window shows it: 37 characters of each cell around the bar.
std::string ListRow(const std::string& first, const std::string& second) {
  // 37 + 1 + 37 makes 75 characters, which is why rows are compared with Cells(row, 3, 75):
  // columns 3 to 39, the bar at 40, then 41 to 77.
  return Pad(first, 37) + '\xB3' + Pad(second, 37);
}

// A line of the window's frame: left end, 37 fill, middle, 37 fill, right end.
std::string FrameLine(char left, char fill, char middle, char right) {
  // Makes 77 characters for columns 2 to 78. The chain starts with a char plus a string, so each
  // further + joins text instead of adding character codes.
  return left + std::string(37, fill) + middle + std::string(37, fill) + right;
}

// The default for mods lets a plain key be written as {kUp}, while a shifted one names its
// modifier.
struct Stroke {
  int code;
  std::uint8_t mods = 0;
};

// The editor on a fresh desktop of the given height, with a help hook that
// records its topics.
struct EditorRig {
  // The settings are filled in before ResetDesktop, so the desktop is drawn with the values the
  // test asked for.
  explicit EditorRig(int capacity = 500, int rows = 25, bool shadow = true)
      : console(TerminalSize{rows, 80}), list(capacity) {
    settings.Regels = static_cast<std::int16_t>(rows);
    settings.Schaduw = shadow;
    settings.Muis = true;
    screen.ResetDesktop();
  }

  // Lines 1..count hold "w<n>" and "v<n>".
  void Fill(int count) {
    // Sets the cells and the count directly and leaves list.modified alone; tests that expect an
    // unmodified list after a key depend on that. The count must stay within the capacity given to
    // the rig.
    for (int n = 1; n <= count; ++n) {
      list.SetCell(n, 1, "w" + std::to_string(n));
      list.SetCell(n, 2, "v" + std::to_string(n));
    }
    list.count = count;
  }

  // Only queues the strokes; nothing reaches the editor until Run.
  void Script(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) console.Key(s.code, s.mods);
  }

  // True when the editor returned, false when the script ran out while it edited.
  bool Run() {
    // EditList keeps asking for input, so a test that stays in the editor ends by the console
    // throwing ScriptEnded. The list and position are members of the rig and can still be
    // inspected afterwards. Any other exception passes through and fails the test.
    try {
      EditList(kit, list, position, kShortcuts, menuNo, itemNo);
      return true;
    } catch (const ScriptedConsole::ScriptEnded&) {
      return false;
    }
  }

  // Rows and columns count from 1, as on the screen. The characters come back as raw single bytes,
  // so line-drawing characters compare equal to escapes such as \xB3.
  std::string Cells(int row, int col, int count) const {
    std::string text;
    for (int c = col; c < col + count; ++c) text += static_cast<char>(video.At(row, c).ch);
    return text;
  }
  std::uint8_t Attr(int row, int col) const { return video.At(row, col).attr; }
  std::uint8_t Role(ColourRole role) const { return settings.Colour(role); }

  // The order of these members matters: screen is built from console, video and settings, and kit
  // from screen and clipboard, so each must be declared after what it uses.
  ScriptedConsole console;
  VideoBuffer video;
  Settings settings;
  Screen screen{console, video, settings};
  Clipboard clipboard;
  std::vector<int> helpTopics;
  // The hook captures this, so a copied or moved rig would still record its topics in the old
  // object. Tests use the rig where it was built.
  Toolkit kit{screen, clipboard, [this](int topic) { helpTopics.push_back(topic); }};
  WordList list;
  EditorPosition position;
  int menuNo = 0;
  int itemNo = 0;
};

// ---------------------------------------------------------------------------
// The list window

TEST(EditorWindow, LayoutForEachScreenHeight) {
  for (const int rows : {25, 43, 50}) {
    SCOPED_TRACE(rows);
    EditorRig rig(500, rows);
    rig.Fill(rows - 6);  // one line more than the window shows
    rig.list.SetColumnName(1, "Frans");
    rig.list.SetColumnName(2, "Nederlands");
    // Leaving with Alt gives the field's row its window colour back. Had the script simply run
    // out, the open field would still have its own colour and the attribute loop below would fail.
    rig.console.AltTap();
    ASSERT_TRUE(rig.Run());

    EXPECT_EQ(rig.Cells(2, 2, 77), FrameLine('\xDA', '\xC4', '\xC2', '\xBF'));
    EXPECT_EQ(rig.Cells(4, 2, 77), FrameLine('\xC3', '\xC4', '\xC5', '\xB4'));
    EXPECT_EQ(rig.Cells(rows - 2, 2, 77), FrameLine('\xC0', '\xC4', '\xC1', '\xD9'));
    // "Frans" starts at 20 - 2, "Nederlands" at 60 - 5.
    EXPECT_EQ(rig.Cells(3, 2, 77), '\xB3' + Pad(std::string(15, ' ') + "Frans", 37) + '\xB3' +
                                       Pad(std::string(14, ' ') + "Nederlands", 37) + '\xB3');
    EXPECT_EQ(rig.Cells(5, 3, 75), ListRow("w1", "v1"));
    const int lastLine = rows - 7;
    EXPECT_EQ(rig.Cells(rows - 3, 2, 77),
              '\xB3' + ListRow("w" + std::to_string(lastLine), "v" + std::to_string(lastLine)) +
                  '\xB3');

    // ASSERT stops at the first wrong cell instead of reporting well over a thousand.
    for (int r = 2; r <= rows - 2; ++r) {
      for (int c = 2; c <= 78; ++c) {
        ASSERT_EQ(rig.Attr(r, c), rig.Role(ColourRole::PrimairVenster)) << r << "," << c;
      }
    }
    // The window covers columns 2 to 78 and rows 2 to rows - 2. Moved by two columns and one row,
    // what sticks out is this bottom row from column 4 and columns 79 and 80 from row 3.
    for (int c = 4; c <= 78; ++c) EXPECT_EQ(rig.Attr(rows - 1, c), 0) << c;
    for (int r = 3; r <= rows - 1; ++r) {
      EXPECT_EQ(rig.Attr(r, 79), 0) << r;
      EXPECT_EQ(rig.Attr(r, 80), 0) << r;
    }
    // The shadow falls one row down and two columns right, nowhere else.
    EXPECT_EQ(rig.Attr(rows - 1, 3), rig.Role(ColourRole::Achtergrond));
    EXPECT_EQ(rig.Attr(2, 79), rig.Role(ColourRole::Achtergrond));
    EXPECT_EQ(rig.Attr(rows - 1, 80), 0);
  }
}

TEST(EditorWindow, NoShadowWhenShadowsAreOff) {
  EditorRig rig(500, 25, false);
  rig.console.AltTap();
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Attr(24, 10), rig.Role(ColourRole::Achtergrond));
  EXPECT_EQ(rig.Attr(10, 79), rig.Role(ColourRole::Achtergrond));
  // Shows that the window was drawn at all; on a bare desktop the two checks above would pass as
  // well.
  EXPECT_EQ(rig.Cells(23, 40, 1), "\xC1");
}

TEST(EditorWindow, RowsShowThirtySevenCharactersAndNulAsBlank) {
  EditorRig rig;
  // 26 letters, 10 digits and 4 capitals; the cut at 37 makes "A" the last character shown.
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  rig.list.SetCell(1, 1, forty);  // the second cell was never written: all character 0
  rig.list.count = 1;
  rig.console.AltTap();
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Cells(5, 3, 75), ListRow(forty.substr(0, 37), ""));
  EXPECT_EQ(rig.Cells(6, 3, 75), ListRow("", ""));  // a line never written at all
}

TEST(EditorWindow, FrameIsDrawnOnlyWhenMissing) {
  EditorRig rig(3);
  rig.Fill(3);
  rig.list.SetColumnName(1, "Een");
  // This is the crossing that a drawn window has in the line under the column names. Finding it
  // there, the editor skips the frame but still writes names and rows, so row 2 below keeps the
  // desktop pattern.
  rig.screen.PutText("\xC5", 4, 40, 0x07);  // the window looks present
  rig.console.AltTap();
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Cells(2, 2, 3), "\xB0\xB0\xB0");
  // A name starts at 20 minus half its length, rounded down: 20 - 1 = 19 for "Een", so 16 blanks
  // from column 3.
  EXPECT_EQ(rig.Cells(3, 3, 37), Pad(std::string(16, ' ') + "Een", 37));
  EXPECT_EQ(rig.Cells(7, 3, 75), ListRow("w3", "v3"));
  // Rows past the capacity are blanked, not left as they were.
  EXPECT_EQ(rig.Cells(8, 3, 75), std::string(75, ' '));
  EXPECT_EQ(rig.Cells(22, 3, 75), std::string(75, ' '));
}

// ---------------------------------------------------------------------------
// Editing cells

TEST(EditorEditing, FirstDownOnAnEmptyListShowsEof) {
  EditorRig rig;
  rig.console.Key(kDown);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.position.currentLine, 1);
  EXPECT_EQ(rig.list.count, 0);
  EXPECT_FALSE(rig.list.modified);
  EXPECT_EQ(rig.Cells(25, 1, 80), EditorStatusLine(rig.list, 1));
  EXPECT_EQ(rig.Cells(25, 71, 10), "Regel: EOF");
  EXPECT_EQ(rig.Attr(25, 1), rig.Role(ColourRole::Statusbalk));
  EXPECT_EQ(rig.Cells(1, 1, 62), std::string(62, ' '));  // nothing changed: row 1 kept
}

TEST(EditorEditing, TypingOnTheLineAfterTheLastAppendsIt) {
  for (const bool clock : {true, false}) {
    SCOPED_TRACE(clock);
    EditorRig rig;
    rig.settings.Tijd = clock;
    rig.console.Type("huis").Key(kEnter);
    EXPECT_FALSE(rig.Run());
    EXPECT_EQ(rig.list.count, 1);
    EXPECT_EQ(rig.list.CellText(1, 1), "huis");
    EXPECT_TRUE(rig.list.modified);
    EXPECT_EQ(rig.position.currentLine, 2);
    EXPECT_EQ(rig.position.currentColumn, 1);
    EXPECT_EQ(rig.position.fieldCursor, 0);
    const std::string status = rig.Cells(25, 1, 80);
    EXPECT_NE(status.find("Naamloos (gewijzigd) \xB3 Lengte: 1 regel(s)"), std::string::npos)
        << status;
    EXPECT_EQ(status.substr(70), "Regel: EOF");
    // Both tails are 18 wide: with the clock on, 9 blanks, 8 characters of time and a closing
    // blank. The first change to the list is what makes the menu bar appear.
    const std::string tail =
        clock ? std::string(9, ' ') +
                    FormatClockTime(rig.console.GetClock().TimeOfDay()) + " "
              : std::string(18, ' ');
    EXPECT_EQ(rig.Cells(1, 1, 80), kMenuBar + tail);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(rig.Attr(1, c), rig.Role(ColourRole::Menu)) << c;
    EXPECT_EQ(rig.Cells(5, 3, 75), ListRow("huis", ""));
  }
}

TEST(EditorEditing, TypingInAListLineChangesItWithoutAppending) {
  EditorRig rig;
  rig.Fill(3);
  rig.list.modified = true;  // changed before: row 1 is left to the menu
  rig.position.currentLine = 2;
  rig.position.currentColumn = 2;
  // Behind both characters of "v2", so the typed x is added at the end.
  rig.position.fieldCursor = 2;
  rig.console.Type("x").Key(kEnter);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.list.count, 3);
  EXPECT_EQ(rig.list.CellText(2, 2), "v2x");
  EXPECT_TRUE(rig.list.modified);
  EXPECT_EQ(rig.Cells(1, 1, 62), std::string(62, ' '));
  EXPECT_EQ(rig.position.currentLine, 3);
  EXPECT_EQ(rig.position.currentColumn, 1);
  EXPECT_EQ(rig.Cells(6, 3, 75), ListRow("w2", "v2x"));
  // A line number is padded to four places, so this text is 11 wide and starts at column 70;
  // "Regel: EOF" is 10 wide and starts at 71.
  EXPECT_EQ(rig.Cells(25, 70, 11), "Regel: 3   ");
}

TEST(EditorEditing, EscOnTheLineAfterTheLastAddsNothing) {
  EditorRig rig;
  rig.Fill(2);
  rig.position.currentLine = 3;
  // Esc drops the typed text before it reaches the list, so the count, the modified flag and the
  // row on screen are all as before.
  rig.console.Type("huis").Key(kEsc);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.list.count, 2);
  EXPECT_EQ(rig.list.CellText(3, 1), "");
  EXPECT_FALSE(rig.list.modified);
  EXPECT_EQ(rig.position.currentLine, 3);
  EXPECT_EQ(rig.Cells(7, 3, 75), ListRow("", ""));
  EXPECT_EQ(rig.Cells(1, 1, 62), std::string(62, ' '));
  EXPECT_EQ(rig.Cells(25, 71, 10), "Regel: EOF");
}

TEST(EditorEditing, AFullListNeverGrows) {
  EditorRig rig(3);
  rig.Fill(3);
  rig.position.currentLine = 4;  // no line to stand on: the list is full
  rig.console.Type("x").Key(kEnter);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.list.count, 3);
  EXPECT_EQ(rig.position.currentLine, 4);
}

TEST(EditorEditing, TheBarCharacterIsRefused) {
  EditorRig rig;
  // The bar costs one bell and leaves no gap: the letters around it end up side by side.
  rig.console.Type("a|b").Key(kEnter);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.list.CellText(1, 1), "ab");
  EXPECT_EQ(rig.console.bells, 1);
}

TEST(EditorEditing, TheFieldEditsTheCurrentCellInItsColour) {
  EditorRig rig;
  rig.Fill(3);
  rig.position.currentLine = 2;
  rig.position.currentColumn = 2;
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.video.cursor.row, 6);
  EXPECT_EQ(rig.video.cursor.col, 41);
  EXPECT_TRUE(rig.video.cursor.shown);
  const std::uint8_t field = rig.Role(ColourRole::VeldPrimairVensterGeselecteerd);
  EXPECT_EQ(rig.Attr(6, 40), rig.Role(ColourRole::PrimairVenster));
  EXPECT_EQ(rig.Attr(6, 41), field);
  EXPECT_EQ(rig.Attr(6, 77), field);
  EXPECT_EQ(rig.Attr(6, 78), rig.Role(ColourRole::PrimairVenster));
  EXPECT_EQ(rig.Attr(6, 39), rig.Role(ColourRole::PrimairVenster));
}

// ---------------------------------------------------------------------------
// Moving between cells and lines

struct MoveCase {
  // The line may be count + 1, the empty line after the last, as long as the list has capacity for
  // it.
  const char* name;
  int rows;
  int capacity;
  int count;
  int top, line, column;
  std::vector<Stroke> keys;
  int wantTop, wantLine, wantColumn;
};

TEST(EditorMoves, KeysMoveWithinTheList) {
  // A page is rows - 8 lines, one less than the window shows: 17, 35 or 42. PgDn works only if the
  // new top is still a list line: from top 13 it reaches 30 of 30, from 14 it would be 31 and
  // nothing moves. The current line moves along but stops at the last one, so 20 + 17 becomes 30.
  // PgUp likewise needs a top of at least 1: 18 gives 1, while 17 would give 0 and is ignored.
  const std::vector<MoveCase> cases = {
      {"Enter goes to the next line, first column", 25, 500, 30, 1, 3, 2, {{kEnter}}, 1, 4, 1},
      {"Enter on the line after the last", 25, 500, 30, 20, 31, 2, {{kEnter}}, 20, 31, 1},
      {"Enter on the last line of a full list", 25, 30, 30, 20, 30, 1, {{kEnter}}, 20, 30, 1},
      {"Down onto the line after the last", 25, 500, 30, 20, 30, 1, {{kDown}}, 20, 31, 1},
      {"Down on the line after the last", 25, 500, 30, 20, 31, 1, {{kDown}}, 20, 31, 1},
      {"Up", 25, 500, 30, 1, 5, 2, {{kUp}}, 1, 4, 2},
      {"Up on line 1", 25, 500, 30, 1, 1, 1, {{kUp}}, 1, 1, 1},
      {"Ctrl+Enter", 25, 500, 30, 1, 5, 2, {{kCtrlEnter}}, 1, 4, 2},
      {"Ctrl+Enter on line 1", 25, 500, 30, 1, 1, 1, {{kCtrlEnter}}, 1, 1, 1},
      {"Tab to the second column", 25, 500, 30, 1, 3, 1, {{kTab}}, 1, 3, 2},
      {"Tab from the second column", 25, 500, 30, 1, 3, 2, {{kTab}}, 1, 4, 1},
      {"Tab in the second column of a full list's last line", 25, 3, 3, 1, 3, 2, {{kTab}}, 1,
       3, 1},
      {"Shift+Tab to the first column", 25, 500, 30, 1, 3, 2, {{kShiftTab, kShift}}, 1, 3, 1},
      {"Shift+Tab from the first column", 25, 500, 30, 1, 3, 1, {{kShiftTab, kShift}}, 1, 2, 2},
      {"Shift+Tab on line 1", 25, 500, 30, 1, 1, 1, {{kShiftTab, kShift}}, 1, 1, 2},
      {"Down past the last row scrolls", 25, 500, 30, 1, 18, 1, {{kDown}}, 2, 19, 1},
      {"Up above the top scrolls", 25, 500, 30, 5, 5, 1, {{kUp}}, 4, 4, 1},
      {"PgDn by 17", 25, 500, 40, 1, 5, 1, {{kPgDn}}, 18, 22, 1},
      {"PgDn stops at the last line", 25, 500, 30, 1, 20, 2, {{kPgDn}}, 18, 30, 2},
      {"PgDn to the last line as top", 25, 500, 30, 13, 14, 1, {{kPgDn}}, 30, 30, 1},
      {"PgDn beyond the list", 25, 500, 30, 14, 20, 1, {{kPgDn}}, 14, 20, 1},
      {"PgUp by 17", 25, 500, 40, 18, 22, 1, {{kPgUp}}, 1, 5, 1},
      {"PgUp before line 1", 25, 500, 40, 17, 22, 1, {{kPgUp}}, 17, 22, 1},
      {"PgDn by 35 with 43 rows", 43, 500, 100, 1, 1, 1, {{kPgDn}}, 36, 36, 1},
      {"PgUp by 42 with 50 rows", 50, 500, 100, 50, 60, 1, {{kPgUp}}, 8, 18, 1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig(c.capacity, c.rows);
    rig.Fill(c.count);
    rig.position = {.topLine = c.top,
                    .currentLine = c.line,
                    .currentColumn = c.column,
                    .fieldCursor = 1,
                    .fieldAnchor = 0};
    rig.Script(c.keys);
    EXPECT_FALSE(rig.Run());
    EXPECT_EQ(rig.position.topLine, c.wantTop);
    EXPECT_EQ(rig.position.currentLine, c.wantLine);
    EXPECT_EQ(rig.position.currentColumn, c.wantColumn);
    EXPECT_EQ(rig.position.fieldCursor, 0);
    EXPECT_EQ(rig.position.fieldAnchor, -1);
    EXPECT_EQ(rig.list.count, c.count);
    EXPECT_EQ(rig.video.cursor.row, c.wantLine - c.wantTop + 5);
  }
}

TEST(EditorMoves, ScrollingShiftsTheRowsByOne) {
  {
    EditorRig rig;
    rig.Fill(30);
    rig.position.currentLine = 18;
    rig.console.Key(kDown);
    EXPECT_FALSE(rig.Run());
    EXPECT_EQ(rig.Cells(5, 3, 75), ListRow("w2", "v2"));
    EXPECT_EQ(rig.Cells(21, 3, 75), ListRow("w18", "v18"));
    EXPECT_EQ(rig.Cells(22, 3, 37), Pad("w19", 37));
    EXPECT_EQ(rig.Cells(23, 2, 3), "\xC0\xC4\xC4");  // the frame stays
  }
  {
    EditorRig rig;
    rig.Fill(30);
    rig.position.topLine = 5;
    rig.position.currentLine = 5;
    rig.console.Key(kUp);
    EXPECT_FALSE(rig.Run());
    EXPECT_EQ(rig.Cells(5, 3, 37), Pad("w4", 37));
    EXPECT_EQ(rig.Cells(6, 3, 75), ListRow("w5", "v5"));
    EXPECT_EQ(rig.Cells(22, 3, 75), ListRow("w21", "v21"));
    EXPECT_EQ(rig.Cells(4, 40, 1), "\xC5");
  }
}

TEST(EditorMoves, PagesRedrawTheWindow) {
  EditorRig rig;
  rig.Fill(40);
  rig.console.Key(kPgDn);
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.Cells(5, 3, 75), ListRow("w18", "v18"));
  EXPECT_EQ(rig.Cells(22, 3, 75), ListRow("w35", "v35"));
}

// ---------------------------------------------------------------------------
// The mouse

struct ClickCase {
  const char* name;
  int capacity;
  int row, col;
  bool wantReturn;
  int wantLine, wantColumn, wantAnchor;
};

TEST(EditorMouse, ClicksChooseCellsOrOpenTheMenu) {
  // Five lines; the cursor on "w1" at 1 with the anchor at 0 before each click.
  const std::vector<ClickCase> cases = {
      {"frame left of the list", 500, 7, 2, false, 1, 1, 0},
      {"column separator", 500, 7, 40, false, 1, 1, 0},
      {"frame right of the list", 500, 7, 78, false, 3, 2, -1},
      {"second column", 500, 7, 41, false, 3, 2, -1},
      {"first column", 500, 7, 39, false, 3, 1, -1},
      {"line after the last", 500, 10, 50, false, 6, 2, -1},
      {"beyond the line after the last", 500, 11, 50, false, 1, 2, -1},
      {"beyond the capacity", 5, 10, 50, false, 1, 2, -1},
      {"shadow", 500, 7, 79, false, 1, 1, 0},
      {"frame bottom", 500, 23, 10, false, 1, 1, 0},
      {"column names", 500, 3, 10, false, 1, 1, 0},
      {"menu bar at 3", 500, 1, 3, true, 1, 1, 0},
      {"menu bar at 63", 500, 1, 63, true, 1, 1, 0},
      {"menu bar at 64", 500, 1, 64, false, 1, 1, 0},
      {"menu bar at 2", 500, 1, 2, false, 1, 1, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig(c.capacity);
    rig.Fill(5);
    rig.position.fieldCursor = 1;
    rig.position.fieldAnchor = 0;
    rig.console.Click(c.row, c.col);
    EXPECT_EQ(rig.Run(), c.wantReturn);
    EXPECT_EQ(rig.position.currentLine, c.wantLine);
    EXPECT_EQ(rig.position.currentColumn, c.wantColumn);
    EXPECT_EQ(rig.position.fieldAnchor, c.wantAnchor);
    // Unlike the keys that move, a click leaves the cursor position at 1.
    EXPECT_EQ(rig.position.fieldCursor, 1);
    EXPECT_EQ(rig.menuNo, 0);
    EXPECT_EQ(rig.itemNo, 0);
  }
}

// ---------------------------------------------------------------------------
// Returning to the main loop

struct ReturnCase {
  const char* name;
  Stroke key;
  bool wantReturn;
  int wantMenu, wantItem;
};

TEST(EditorReturns, ShortcutsAndMenuKeys) {
  // A return with menu 0 and item 0 asks for the menu itself, without a chosen item. A function
  // key that has no shortcut leaves the editor running, so Run gives false.
  const std::vector<ReturnCase> cases = {
      {"Shift+F5", {kShiftF5, kShift}, true, 4, 1},
      {"F2", {kF2}, true, 1, 2},
      {"Shift+F3 is no shortcut", {kShiftF3, kShift}, false, 0, 0},
      {"Shift+F9 opens the menu", {kShiftF9, kShift}, true, 0, 0},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    rig.Fill(3);
    rig.position.currentLine = 2;
    rig.Script({c.key});
    EXPECT_EQ(rig.Run(), c.wantReturn);
    EXPECT_EQ(rig.menuNo, c.wantMenu);
    EXPECT_EQ(rig.itemNo, c.wantItem);
    EXPECT_EQ(rig.position.currentLine, 2);
    // Left by a return, the field's row is back in the window's colour.
    if (c.wantReturn) {
      EXPECT_EQ(rig.Attr(6, 3), rig.Role(ColourRole::PrimairVenster));
    }
  }
}

TEST(EditorReturns, AltKeepsWhatWasTyped) {
  EditorRig rig;
  rig.console.Type("kat").AltTap();
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.menuNo, 0);
  EXPECT_EQ(rig.itemNo, 0);
  EXPECT_EQ(rig.list.count, 1);
  EXPECT_EQ(rig.list.CellText(1, 1), "kat");
  EXPECT_TRUE(rig.list.modified);
  EXPECT_EQ(rig.position.currentLine, 1);
  EXPECT_EQ(rig.position.fieldCursor, 3);
  EXPECT_EQ(rig.Cells(5, 3, 75), ListRow("kat", ""));
  EXPECT_EQ(rig.Attr(5, 3), rig.Role(ColourRole::PrimairVenster));
}

TEST(EditorHelp, F1OpensTopic32AndEditingGoesOnInTheSameCell) {
  EditorRig rig;
  rig.Fill(3);
  rig.position.currentLine = 2;
  rig.position.currentColumn = 2;
  rig.position.fieldCursor = 2;
  // Left takes the cursor from 2 to 1, and F1 must keep it there. X then goes in at 1 and moves
  // the cursor to 2, which is column 41 + 2 = 43.
  rig.console.Key(kLeft).Key(kF1).Type("X");
  EXPECT_FALSE(rig.Run());
  EXPECT_EQ(rig.helpTopics, std::vector<int>{32});
  // "v2" with the cursor left of "2" before the help: X goes in there.
  EXPECT_EQ(rig.Cells(6, 41, 37), Pad("vX2", 37));
  EXPECT_EQ(rig.Attr(6, 41), rig.Role(ColourRole::VeldPrimairVensterGeselecteerd));
  EXPECT_EQ(rig.video.cursor.row, 6);
  EXPECT_EQ(rig.video.cursor.col, 43);
}

}  // namespace
}  // namespace vk::testing
