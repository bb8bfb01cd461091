/*
 * Tests the drawing of single buttons and the running of a whole button row on a scripted console.
 * A test queues its keys and mouse events first and then makes the call, which reads them in
 * order. The outcome is checked in three places: the values RunRow hands back, the cells left in
 * video, and console.shown, which holds the picture from the time the row was waiting. Cases in a
 * loop share one console and screen, so a case has to use up its own input before the next begins.
 */
#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "screen_fixture.h"
#include "tui/buttons.h"

namespace vk::testing {
namespace {

constexpr int kTab = 9;
constexpr int kShiftTab = -15;
constexpr int kF1 = -59;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;

constexpr std::uint8_t kField = 0x70;         // role 16 by default
constexpr std::uint8_t kFieldFocused = 0xF0;  // role 17 by default
// A shadow over this body must come out as 0xB0, background kept and foreground 0; a foreground
// left in place would show as 0xB3.
constexpr std::uint8_t kDialog = 0xB3;        // a dialog body with a foreground to drop

// A dialog body from (5, 10) to (14, 70) with its button row on row 10 from
// column 20 and its close box at the top-left corner.
class ButtonsTest : public ScreenTest {
 protected:
  static constexpr int kRow = 10;
  static constexpr int kCol = 20;
  static constexpr int kCloseRow = 5;
  static constexpr int kCloseCol = 10;

  ButtonsTest() {
    for (int row = 5; row <= 14; ++row) screen.PutText(std::string(61, ' '), row, 10, kDialog);
  }

  struct RowResult {
    std::string result;
    int event;
    int buttons;
    int pointerRow;
    int pointerCol;
  };

  RowResult RunRow(int buttons) {
    // event starts at -1, which no test expects, so a call that leaves it unset cannot pass for
    // one that returned 0.
    RowResult r{"", -1, buttons, 0, 0};
    r.result = ButtonRow(screen, kRow, kCol, kCloseRow, kCloseCol, r.buttons, r.pointerRow,
                         r.pointerCol, r.event);
    return r;
  }

  // Where button `index` (from 0) of a set starts on the row.
  static int StartOf(int set, std::size_t index) {
    // A button takes its caption plus 12 columns: four blanks in the face, one column of shadow
    // and seven up to the next button. In set 3 Ja starts at 20, Nee at 20 + 2 + 12 = 34 and
    // Annuleren at 34 + 3 + 12 = 49.
    int start = kCol;
    for (std::size_t i = 0; i < index; ++i) {
      start += static_cast<int>(ButtonCaptions(set)[i].size()) + 12;
    }
    return start;
  }

  // The characters of `count` cells as UTF-8.
  std::string Cells(int row, int col, int count) const {
    // This version hides the one in ScreenTest, which returns raw CP437 bytes; the conversion lets
    // expectations spell out the shadow's block characters as literals.
    std::string text;
    for (int c = col; c < col + count; ++c) AppendUtf8(text, Cp437ToUnicode(video.At(row, c).ch));
    return text;
  }
  std::uint8_t Attr(int row, int col) const { return video.At(row, col).attr; }
  std::string Snapshot() const { return RenderText(video) + RenderAttributes(video); }

  void MovePointer(int row, int col) {
    // The drag is applied here and not read by a GetEvent call, so the pointer already stands on
    // the cell when a test calls DrawButton directly.
    console.Input().PushMouse(DecodedInput::Kind::MouseDrag, row, col);
    console.Input().ApplyNext();
  }
};

using ButtonRowTest = ButtonsTest;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// --- Captions and geometry ----------------------------------------------------

TEST(ButtonsSets, CaptionsAndRowWidths) {
  // The width is caption + 12 summed over the buttons, plus 1: set 4 gives 14 + 15 + 1 = 30 and
  // set 1 gives 14 + 21 + 16 + 1 = 52. Sets 7 and 255 get the same single OK as set 0.
  struct Case {
    int set;
    std::vector<std::string_view> captions;
    int width;
  } cases[] = {
      {0, {"OK"}, 15},
      {1, {"OK", "Annuleren", "Help"}, 52},
      {2, {"Afbreken", "Herhalen", "Negeren"}, 60},
      {3, {"Ja", "Nee", "Annuleren"}, 51},
      {4, {"Ja", "Nee"}, 30},
      {5, {"Herhalen", "Annuleren"}, 42},
      {6, {"OK", "Vorige"}, 33},
      {7, {"OK"}, 15},
      {255, {"OK"}, 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonCaptions(c.set), c.captions) << "set " << c.set;
    EXPECT_EQ(ButtonRowWidth(c.set), c.width) << "set " << c.set;
  }
}

// Every button of every set is chosen by a click on the last cell of its face and
// gives its caption in capitals; the cells just before and after the face lie
// outside the row and give the press back.
TEST_F(ButtonRowTest, ClickOnEachButtonOfEverySetChoosesItsCaption) {
  for (int set = 0; set <= 7; ++set) {
    const auto& captions = ButtonCaptions(set);
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const int start = StartOf(set, i);
      // Two blanks on each side of the caption belong to the face, so Nee starting at 34 covers 34
      // to 40. Column 41 holds its shadow and already counts as outside.
      const int last = start + static_cast<int>(captions[i].size()) + 3;
      SCOPED_TRACE("set " + std::to_string(set) + " button " + std::string(captions[i]));

      console.Click(kRow, last);
      RowResult chosen = RunRow(set);
      EXPECT_EQ(chosen.result, Upper(captions[i]));
      EXPECT_EQ(chosen.event, 0);
      EXPECT_EQ(chosen.buttons, set + (i == 1 ? kFocusSecond : i == 2 ? kFocusThird : 0));

      for (int outside : {start - 1, last + 1}) {
        console.Wait(400).Press(kRow, outside);  // apart enough not to be a double click
        RowResult missed = RunRow(set);
        EXPECT_EQ(missed.result, "") << "column " << outside;
        EXPECT_EQ(missed.event, MousePressed) << "column " << outside;
        // The row returned at the press, so the release is still to come. It has to be read before
        // the next round, because a row that starts with the button held takes that as a press.
        console.Release(kRow, outside);
        int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
        screen.GetEvent(row, col, shift, ctrl, alt, 0);  // the caller's release
      }
    }
  }
}

// --- DrawButton -----------------------------------------------------------------

TEST_F(ButtonsTest, ButtonFaceWithShadowTakenFromTheBackground) {
  // Nee fills columns 20 to 26. Its shadow lies one row down and one column to the right, at 21 to
  // 27, with one more half block beside the face at column 27.
  DrawButton(screen, kRow, kCol, "Nee", false, false);
  EXPECT_EQ(Cells(kRow, kCol, 7), "  Nee  ");
  for (int col = kCol; col < kCol + 7; ++col) EXPECT_EQ(Attr(kRow, col), kField) << col;
  EXPECT_EQ(Cells(kRow + 1, kCol + 1, 7), "▀▀▀▀▀▀▀");
  for (int col = kCol + 1; col <= kCol + 7; ++col) EXPECT_EQ(Attr(kRow + 1, col), 0xB0) << col;
  EXPECT_EQ(Cells(kRow + 1, kCol, 1), " ");
  EXPECT_EQ(Cells(kRow + 1, kCol + 8, 1), " ");
  EXPECT_EQ(Cells(kRow, kCol + 7, 1), "▄");
  EXPECT_EQ(Attr(kRow, kCol + 7), 0xB0);
  EXPECT_FALSE(video.cursor.shown);
}

TEST_F(ButtonsTest, ShadowSkipsTheCellUnderThePointerAndCanBeSwitchedOff) {
  // The two cells get different backgrounds to show which one gives the shadow its colour. Without
  // the pointer it is the first: 0x1F becomes 0x10.
  video.At(kRow + 1, kCol + 1).attr = 0x1F;
  video.At(kRow + 1, kCol + 2).attr = 0x4E;
  DrawButton(screen, kRow, kCol, "OK", false, false);
  EXPECT_EQ(Attr(kRow + 1, kCol + 1), 0x10);

  // The first draw has overwritten these attributes, so they are set again. With the pointer on
  // the first cell the second is used: 0x4E becomes 0x40.
  video.At(kRow + 1, kCol + 1).attr = 0x1F;
  video.At(kRow + 1, kCol + 2).attr = 0x4E;
  MovePointer(kRow + 1, kCol + 1);
  DrawButton(screen, kRow, kCol, "OK", false, false);
  EXPECT_EQ(Attr(kRow + 1, kCol + 1), 0x40);

  settings.Schaduw = false;
  const std::string before = Snapshot();
  DrawButton(screen, kRow + 2, kCol, "OK", false, false);
  EXPECT_EQ(Cells(kRow + 2, kCol, 6), "  OK  ");
  EXPECT_EQ(Cells(kRow + 2, kCol + 6, 1), " ");
  EXPECT_EQ(Attr(kRow + 2, kCol + 6), kDialog);
  EXPECT_EQ(RowText(video, kRow + 3), RowText(video, kRow + 4));
  EXPECT_EQ(Attr(kRow + 3, kCol + 1), kDialog);
}

TEST_F(ButtonsTest, FocusedButtonShowsTheCursorOnItsFirstLetter) {
  DrawButton(screen, kRow, kCol, "Ja", false, true);
  EXPECT_EQ(Cells(kRow, kCol, 6), "  Ja  ");
  for (int col = kCol; col < kCol + 6; ++col) EXPECT_EQ(Attr(kRow, col), kFieldFocused) << col;
  EXPECT_EQ(Cells(kRow + 1, kCol + 1, 6), "▀▀▀▀▀▀");
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_EQ(video.cursor.row, kRow);
  EXPECT_EQ(video.cursor.col, kCol + 2);
}

TEST_F(ButtonsTest, PressedButtonMovesRightWithoutShadowAndHidesTheCursor) {
  // A pushed button uncovers cells and colours them after neighbours that it does not draw on:
  // column 20 after column 19, and the former shadow on row 11 after the cell at column 20. Both
  // sources get a colour of their own here, so the result shows where it came from.
  video.At(kRow, kCol - 1).attr = 0x2A;
  video.At(kRow + 1, kCol).attr = 0x3C;
  DrawButton(screen, kRow, kCol, "Ja", false, true);  // first as it stood
  DrawButton(screen, kRow, kCol, "Ja", true, true);
  EXPECT_EQ(Cells(kRow, kCol, 8), "   Ja   ");
  EXPECT_EQ(Attr(kRow, kCol), 0x2A);
  for (int col = kCol + 1; col <= kCol + 6; ++col) {
    EXPECT_EQ(Attr(kRow, col), kFieldFocused) << col;
    EXPECT_EQ(Cells(kRow + 1, col, 1), " ") << col;
    EXPECT_EQ(Attr(kRow + 1, col), 0x3C) << col;
  }
  EXPECT_FALSE(video.cursor.shown);
}

TEST_F(ButtonsTest, PressedWithoutFocusAndEmptyCaptions) {
  // The pushed look needs the focus as well; without it the button is drawn in its normal place
  // with its shadow.
  DrawButton(screen, kRow, kCol, "OK", true, false);
  EXPECT_EQ(Cells(kRow, kCol, 7), "  OK  ▄");
  EXPECT_EQ(Attr(kRow, kCol), kField);

  const std::string before = Snapshot();
  DrawButton(screen, kRow + 2, kCol, "", true, true);
  EXPECT_EQ(Snapshot(), before);
}

// --- ButtonRow: keyboard ----------------------------------------------------------

TEST_F(ButtonRowTest, EnterAndSpaceChooseTheFocusedButtonAndTheFocusIsWrittenBack) {
  // Key 0 queues nothing, which works because the kDrawOnly case does not wait. That case also
  // shows that only the set and the focus are written back: kDrawOnly and 0x1000 are gone on
  // return. Set 9 keeps its number although it shows the single OK.
  struct Case {
    int buttons;
    int key;
    std::string result;
    int writtenBack;
  } cases[] = {
      {0, kEnter, "OK", 0},
      {1 | kFocusSecond, kSpace, "ANNULEREN", 1 | kFocusSecond},
      {2 | kFocusThird, kEnter, "NEGEREN", 2 | kFocusThird},
      {3 | kFocusSecond, kEnter, "NEE", 3 | kFocusSecond},
      {4, kSpace, "JA", 4},
      {5 | kFocusSecond, kEnter, "ANNULEREN", 5 | kFocusSecond},
      {6 | kFocusSecond, kEnter, "VORIGE", 6 | kFocusSecond},
      {9, kEnter, "OK", 9},
      {1 | kDrawOnly | kFocusSecond | 0x1000, 0, "", 1 | kFocusSecond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("buttons " + std::to_string(c.buttons));
    if (c.key != 0) console.Key(c.key);
    RowResult r = RunRow(c.buttons);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.event, 0);
    EXPECT_EQ(r.buttons, c.writtenBack);
    // The row is left unfocused and unpressed.
    const int set = c.buttons & 0xFF;
    for (std::size_t i = 0; i < ButtonCaptions(set).size(); ++i) {
      EXPECT_EQ(Attr(kRow, StartOf(set, i)), kField) << i;
      EXPECT_EQ(Cells(kRow, StartOf(set, i), 2), "  ") << i;
    }
  }
}

TEST_F(ButtonRowTest, TabMovesOnAndLeavesPastTheLastButtonWithFocusOnTheFirst) {
  // The first Tab goes from OK to Annuleren. In the second run the focus is already on the last
  // button, so the row ends with the key as its event, and the bare 1 puts the focus on the first
  // button for the next call.
  console.Key(kTab).Key(kEnter);
  EXPECT_EQ(RunRow(1).result, "ANNULEREN");

  console.Key(kTab);
  RowResult r = RunRow(1 | kFocusThird);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, kTab);
  EXPECT_EQ(r.buttons, 1);
}

TEST_F(ButtonRowTest, ShiftTabMovesBackAndLeavesOnTheFirstButtonWithFocusStaying) {
  // Here the focus goes from Annuleren back to Nee. On the first button the key is handed to the
  // caller, and unlike Tab past the end this does not move the focus.
  console.Key(kShiftTab, kShift).Key(kEnter);
  EXPECT_EQ(RunRow(3 | kFocusThird).result, "NEE");

  console.Key(kShiftTab, kShift);
  RowResult r = RunRow(1);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, kShiftTab);
  EXPECT_EQ(r.buttons, 1);
}

TEST_F(ButtonRowTest, F1AndEscLeaveWithTheirEventsAndKeepTheFocus) {
  console.Key(kF1);
  RowResult help = RunRow(3 | kFocusSecond);
  EXPECT_EQ(help.result, "");
  EXPECT_EQ(help.event, kF1);
  EXPECT_EQ(help.buttons, 3 | kFocusSecond);

  console.Key(kEsc);
  RowResult escape = RunRow(2 | kFocusThird);
  EXPECT_EQ(escape.result, "");
  EXPECT_EQ(escape.event, kEsc);
  EXPECT_EQ(escape.buttons, 2 | kFocusThird);
}

TEST_F(ButtonRowTest, UnexpectedKeySoundsTheErrorAndTheRowGoesOn) {
  console.Type("x").Key(-72).Key(kEnter);
  RowResult r = RunRow(4 | kFocusSecond);
  EXPECT_EQ(console.bells, 2);
  EXPECT_EQ(r.result, "NEE");
}

// A focus the set does not have leaves no button focused; Enter then only sounds.
TEST_F(ButtonRowTest, FocusOnAMissingButtonLeavesNothingToChoose) {
  // Set 4 has two buttons, so kFocusThird matches neither. Enter sounds the bell, Esc is needed to
  // get out, and the unmatched flag is dropped from buttons.
  console.Key(kEnter).Key(kEsc);
  RowResult r = RunRow(4 | kFocusThird);
  EXPECT_EQ(console.bells, 1);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, kEsc);
  EXPECT_EQ(r.buttons, 4);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Attr(kRow, StartOf(4, i)), kField);
}

// --- ButtonRow: mouse -------------------------------------------------------------

TEST_F(ButtonRowTest, SlidingWhileHeldDecidesWhatTheReleaseChooses) {
  const int ok = StartOf(1, 0) + 2;
  const int annuleren = StartOf(1, 1) + 2;
  struct Case {
    const char* name;
    std::vector<int> dragColumns;  // on row kRow; 0 slides off the row
    std::string result;
  } cases[] = {
      {"stay", {}, "OK"},
      {"slide off", {0}, ""},
      {"slide off and back", {0, ok}, "OK"},
      {"slide to the next", {annuleren}, "ANNULEREN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.Press(kRow, ok);
    int releaseRow = kRow, releaseCol = ok;
    // Column 0 stands for a cell three rows below the row; other values are columns on it. The
    // release is queued where the last drag ended, since the button under the pointer at that
    // moment is the one chosen.
    for (int col : c.dragColumns) {
      releaseRow = col == 0 ? kRow + 3 : kRow;
      releaseCol = col == 0 ? ok : col;
      console.Wait(40).Drag(releaseRow, releaseCol);
    }
    console.Wait(40).Release(releaseRow, releaseCol);
    if (c.result.empty()) console.Key(kEsc);  // the row is still waiting
    RowResult r = RunRow(1);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.event, c.result.empty() ? kEsc : 0);
  }
}

TEST_F(ButtonRowTest, PressedButtonLooksPushedWhileHeld) {
  const int ok = StartOf(1, 0);
  console.Press(kRow, ok + 1).Wait(40).Release(kRow, ok + 1);
  // The pushed look lasts only while the button is held, so it is read from console.shown; video
  // holds the picture after the row has returned.
  EXPECT_EQ(RunRow(1).result, "OK");
  // Shown while waiting for the release.
  EXPECT_EQ(console.shown.At(kRow, ok).ch, ' ');
  EXPECT_EQ(console.shown.At(kRow, ok).attr, kDialog);
  EXPECT_EQ(console.shown.At(kRow, ok + 1).attr, kFieldFocused);
  EXPECT_EQ(console.shown.At(kRow + 1, ok + 1).ch, ' ');
  EXPECT_FALSE(console.shown.cursor.shown);
}

TEST_F(ButtonRowTest, PressAndReleaseOnTheCloseBoxGivesEsc) {
  console.Press(kCloseRow, kCloseCol + 2).Wait(40).Release(kCloseRow, kCloseCol);
  RowResult r = RunRow(1 | kFocusSecond);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, kEsc);
  // Shown while held: the box has the focus, and the cursor hides under the pointer.
  EXPECT_EQ(console.shown.At(kCloseRow, kCloseCol).attr, kFieldFocused);
  EXPECT_EQ(console.shown.At(kCloseRow, kCloseCol + 2).attr, kFieldFocused);
  EXPECT_EQ(console.shown.At(kRow, StartOf(1, 1)).attr, kField);
  EXPECT_FALSE(console.shown.cursor.shown);
  // Afterwards the box is back in its plain colours.
  EXPECT_EQ(Cells(kCloseRow, kCloseCol, 3), "[-]");
  for (int col = kCloseCol; col < kCloseCol + 3; ++col) EXPECT_EQ(Attr(kCloseRow, col), kField);
}

TEST_F(ButtonRowTest, FocusedCloseBoxShowsTheCursorAwayFromThePointerAndTakesEnter) {
  // Released four rows down, the box is not chosen but keeps the focus, and the row waits for a
  // key. The picture checked below comes from that wait: with the pointer away, the cursor can
  // show on the middle cell of the box.
  console.Press(kCloseRow, kCloseCol).Release(kCloseRow + 4, kCloseCol).Wait(10).Key(kEnter);
  RowResult r = RunRow(1);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, kEsc);
  EXPECT_EQ(console.shown.At(kCloseRow, kCloseCol + 1).attr, kFieldFocused);
  EXPECT_TRUE(console.shown.cursor.shown);
  EXPECT_EQ(console.shown.cursor.row, kCloseRow);
  EXPECT_EQ(console.shown.cursor.col, kCloseCol + 1);
}

TEST_F(ButtonRowTest, TabKeysLeaveTheCloseBoxForTheButtons) {
  // Release away from the box: it keeps the focus.
  console.Press(kCloseRow, kCloseCol).Release(kCloseRow + 4, kCloseCol).Key(kShiftTab).Key(kEnter);
  EXPECT_EQ(RunRow(5).result, "ANNULEREN");

  // The wait keeps this press from joining the one before as a double click. Tab on the box ends
  // the row just as on the last button, whereas Shift+Tab above went to the last button.
  console.Wait(400).Press(kCloseRow, kCloseCol).Release(kCloseRow + 4, kCloseCol).Key(kTab);
  RowResult r = RunRow(5 | kFocusSecond);
  EXPECT_EQ(r.event, kTab);
  EXPECT_EQ(r.buttons, 5);
}

TEST_F(ButtonRowTest, PressOutsideTheRowReturnsThePressWithItsCell) {
  console.Press(17, 5);
  RowResult r = RunRow(3 | kFocusSecond);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, MousePressed);
  EXPECT_EQ(r.pointerRow, 17);
  EXPECT_EQ(r.pointerCol, 5);
  EXPECT_EQ(r.buttons, 3 | kFocusSecond);
}

// A row opened while the mouse button is still down takes the held button as a press.
TEST_F(ButtonRowTest, ButtonHeldOnEntryCountsAsAPress) {
  console.Press(17, 5).Wait(40).Release(17, 5);
  int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
  // This call takes the press out of the script, so the row finds no new press, only a button that
  // is still down at (17, 5). It has to report the press from that state.
  ASSERT_EQ(screen.GetEvent(row, col, shift, ctrl, alt, 0), MousePressed);
  RowResult r = RunRow(0);
  EXPECT_EQ(r.event, MousePressed);
  EXPECT_EQ(r.pointerRow, 17);
}

// --- ButtonRow: measuring and drawing only ------------------------------------------

TEST_F(ButtonRowTest, MeasureOnlyGivesTheWidthAndTouchesNothing) {
  // With kMeasureOnly, event carries the width and buttons comes back with its flags untouched,
  // unlike the other calls, which strip all but set and focus. Nothing is queued, as the call does
  // not wait.
  for (int set : {1, 4}) {
    const std::string before = Snapshot();
    RowResult r = RunRow(set | kMeasureOnly | kFocusSecond);
    EXPECT_EQ(r.result, "");
    EXPECT_EQ(r.event, ButtonRowWidth(set));
    EXPECT_EQ(r.buttons, set | kMeasureOnly | kFocusSecond);
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(RunRow(4 | kMeasureOnly).event, 30);
}

TEST_F(ButtonRowTest, DrawOnlyDrawsTheRowAndReturnsAtOnce) {
  RowResult r = RunRow(3 | kDrawOnly);  // an empty script: waiting would throw
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.event, 0);
  EXPECT_EQ(r.buttons, 3);
  const std::string gap(7, ' ');
  EXPECT_EQ(Cells(kRow, kCol, 43), "  Ja  ▄" + gap + "  Nee  ▄" + gap + "  Annuleren  ▄");
  EXPECT_EQ(Cells(kCloseRow, kCloseCol, 3), "[-]");
  EXPECT_EQ(Attr(kCloseRow, kCloseCol), kField);
  EXPECT_EQ(Attr(kRow, StartOf(3, 2)), kField);
}

}  // namespace
}  // namespace vk::testing
