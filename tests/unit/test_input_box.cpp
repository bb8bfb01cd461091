/*
 * Checks InputBox as a user meets it: geometry, colours, editing, focus, help and return values.
 * Ask runs the box on input queued beforehand. If that input closes the box, Ask returns the text,
 * and resultCode holds 0 for confirm or 1 for cancel. If it runs out first, ScriptEnded is thrown
 * and the drawn box stays in the video buffer, where Cells and Attr can read it. The help callback
 * records topics in helpAsked and can run a hook.
 */
#include <functional>
#include <string>
#include <vector>

#include "dialogs/input_box.h"
#include "screen_fixture.h"

namespace vk::testing {
namespace {

constexpr int kTab = 9;
constexpr int kShiftTab = -15;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kF1 = -59;

constexpr std::uint8_t kBody = 0xB0;         // role 8 by default
constexpr std::uint8_t kField = 0x70;        // role 16
constexpr std::uint8_t kFieldEdited = 0xF0;  // role 17
constexpr std::uint8_t kStatus = 0x87;       // role 19

// The box most tests use: "Naam:" and a 15-column field give a window of 46
// columns and 9 rows at (8, 17); the field is at (10, 25), the buttons on row 14
// with OK at 18, Annuleren at 32 and Help at 53.
constexpr int kTop = 8;
constexpr int kLeft = 17;
constexpr int kFieldRow = 10;
constexpr int kFieldCol = 25;
constexpr int kButtonRow = 14;
constexpr int kOkCol = 18;
constexpr int kCancelCol = 32;

// Members are initialised in declaration order, so clipboard stands before kit, whose initialiser
// uses it. The callback looks at duringHelp when it is called, so a test may set the hook after
// construction.
class InputBoxTest : public ScreenTest {
 protected:
  InputBoxTest() { screen.ResetDesktop(); }

  std::string Ask(std::string_view initial,
                  std::string_view prompt = "Naam:", std::string_view allowed = "",
                  int maxLength = 15, int width = 15) {
    // -7 is neither 0 nor 1, so a test can tell that InputBox set the code itself.
    resultCode = -7;
    return InputBox(kit, "Kolomnaam", prompt, initial, allowed, maxLength, width, resultCode, 12);
  }

  std::uint8_t Attr(int row, int col) const { return video.At(row, col).attr; }

  Clipboard clipboard;
  std::vector<int> helpAsked;
  std::function<void()> duringHelp;
  Toolkit kit{screen, clipboard, [this](int topic) {
                helpAsked.push_back(topic);
                if (duringHelp) duringHelp();
              }};
  int resultCode = -7;
};

// The expected numbers follow from the prompt's parts, split at '|'. Each part adds a row to a
// base of 8, so "a|b|c" is 11 high. The top is 12 - height / 2 and the left 40 - width / 2 in
// whole numbers: width 57 gives 40 - 28 = 12.
struct GeometryCase {
  std::string prompt;
  int fieldWidth;
  int top, left, height, width;
};

TEST_F(InputBoxTest, WindowSizeFollowsPromptAndField) {
  const GeometryCase cases[] = {
      {"Naam:", 15, 8, 17, 9, 46},                          // W = 44, the minimum
      {"Zoeken naar:", 40, 8, 12, 9, 57},                   // W = 12 + 40 + 3
      {"Naam:|" + std::string(60, 'x'), 15, 7, 8, 10, 64},  // W = longest part + 2
      {"a|b|c", 10, 7, 17, 11, 46},                         // 12 - 11 / 2
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.prompt);
    screen.ResetDesktop();
    // No input is queued, so the box is drawn and its first wait throws, which leaves it on the
    // screen to inspect.
    EXPECT_THROW(InputBox(kit, "T", c.prompt, "", "", 40, c.fieldWidth, resultCode, 0),
                 ScriptedConsole::ScriptEnded);
    const int bottom = c.top + c.height - 1;
    const int right = c.left + c.width - 1;
    EXPECT_EQ(Cells(c.top, c.left, 3), "[-]");
    EXPECT_EQ(video.At(bottom, c.left).ch, 200);
    EXPECT_EQ(video.At(bottom, right).ch, 188);
    EXPECT_EQ(video.At(c.top + 1, right).ch, 186);
    EXPECT_EQ(Attr(bottom, c.left + 1), kBody);
    EXPECT_EQ(Attr(c.top + 1, right + 1), 0);  // shadow
    EXPECT_EQ(Attr(bottom + 1, c.left + 2), 0);
  }
}

TEST_F(InputBoxTest, LabelFieldButtonsAndStatusLine) {
  // The Tab takes the focus off the field, so its resting colour can be checked.
  console.Key(kTab);
  EXPECT_THROW(Ask("Engels"), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(Cells(kTop, kLeft + 16, 11), " Kolomnaam ");  // (46 - 9) / 2 = 18.5: position 18
  EXPECT_EQ(Attr(kTop, kLeft + 20), 0xF0);
  EXPECT_EQ(Cells(kFieldRow, kLeft + 2, 5), "Naam:");
  EXPECT_EQ(Attr(kFieldRow, kLeft + 2), kBody);
  // The buttons have the focus: the field shows its first cells in role 16.
  EXPECT_EQ(Cells(kFieldRow, kFieldCol, 15), "Engels         ");
  for (int col = kFieldCol; col < kFieldCol + 15; ++col) EXPECT_EQ(Attr(kFieldRow, col), kField);
  EXPECT_EQ(Attr(kFieldRow, kFieldCol - 1), kBody);
  EXPECT_EQ(Attr(kFieldRow, kFieldCol + 15), kBody);
  EXPECT_EQ(Cells(kButtonRow, kOkCol, 6), "  OK  ");
  EXPECT_EQ(Cells(kButtonRow, kCancelCol, 13), "  Annuleren  ");
  EXPECT_EQ(Cells(kButtonRow, 53, 8), "  Help  ");
  EXPECT_EQ(Attr(kButtonRow, kOkCol), kFieldEdited);  // OK has the focus
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));
  EXPECT_EQ(Attr(25, 1), kStatus);
}

TEST_F(InputBoxTest, TheFieldIsEditedInRole17FromItsStart) {
  // The text has 20 characters and the field 15 columns, so the first 15 show, with the blank
  // after "lange", and the cursor starts on the first of them.
  EXPECT_THROW(Ask("een heel lange tekst"), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(Cells(kFieldRow, kFieldCol, 15), "een heel lange ");
  EXPECT_EQ(Attr(kFieldRow, kFieldCol), kFieldEdited);
  EXPECT_EQ(Attr(kFieldRow, kFieldCol + 14), kFieldEdited);
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_EQ(video.cursor.row, kFieldRow);
  EXPECT_EQ(video.cursor.col, kFieldCol);
}

TEST_F(InputBoxTest, ThreePartPromptPlacesExplanationAndButtons) {
  const std::string prompt =
      "Naam:|Voer de naam in van de eerste kolom.|De naam mag maximaal 15 tekens lang zijn.";
  EXPECT_THROW(Ask("", prompt), ScriptedConsole::ScriptEnded);
  // The explanation begins at top + 4, below a blank row, and the buttons stay two rows above the
  // bottom edge: top + 8 against top + 10.
  const int top = 7;  // 12 - 11 / 2
  EXPECT_EQ(Cells(top + 2, kLeft + 2, 5), "Naam:");
  EXPECT_EQ(Cells(top + 3, kLeft + 1, 44), std::string(44, ' '));
  EXPECT_EQ(Cells(top + 4, kLeft + 2, 39), "Voer de naam in van de eerste kolom.   ");
  EXPECT_EQ(Cells(top + 5, kLeft + 2, 41), "De naam mag maximaal 15 tekens lang zijn.");
  EXPECT_EQ(Attr(top + 5, kLeft + 2), kBody);
  EXPECT_EQ(Cells(top + 8, kOkCol, 6), "  OK  ");
  EXPECT_EQ(video.At(top + 10, kLeft).ch, 200);
}

// The label's own blank counts. "Tijd: " takes 6 columns from kLeft + 2 and one gap column
// follows, so the field starts at kLeft + 9, where "Naam:" gives kLeft + 8.
TEST_F(InputBoxTest, LabelWithTrailingBlankMovesTheField) {
  EXPECT_THROW(
      Ask("2,00", "Tijd: |Voer in hoe lang|een woord op het scherm|moet staan (in seconden).",
          "0123456789,.", 5, 5),
      ScriptedConsole::ScriptEnded);
  const int top = 6;  // 12 - 12 / 2
  EXPECT_EQ(Cells(top + 2, kLeft + 2, 13), "Tijd:  2,00  ");
  EXPECT_EQ(Attr(top + 2, kLeft + 7), kBody);
  EXPECT_EQ(Attr(top + 2, kLeft + 8), kBody);
  EXPECT_EQ(Attr(top + 2, kLeft + 9), kFieldEdited);
  EXPECT_EQ(Cells(top + 6, kLeft + 2, 25), "moet staan (in seconden).");
  EXPECT_EQ(Cells(top + 9, kOkCol, 6), "  OK  ");
}

struct ReturnCase {
  const char* name;
  std::function<void(ScriptedConsole&)> script;
  std::string text;
  int code;
};

TEST_F(InputBoxTest, ConfirmAndCancelPaths) {
  // The initial text " Nederlands" starts with a blank that must survive. Typing inserts at the
  // cursor, which begins in front of the text, so "xy" gives "xy Nederlands"; with End (-79)
  // first, the z lands at the end.
  const ReturnCase cases[] = {
      {"Esc in the field", [](ScriptedConsole& c) { c.Type("xy").Key(kEsc); }, "", 1},
      {"Esc on the buttons", [](ScriptedConsole& c) { c.Key(kTab).Key(kEsc); }, "", 1},
      {"Annuleren by keys",
       [](ScriptedConsole& c) { c.Type("xy").Key(kTab).Key(kTab).Key(kEnter); }, "", 1},
      {"click on Annuleren",
       [](ScriptedConsole& c) { c.Key(kTab).Click(kButtonRow, kCancelCol + 3); }, "", 1},
      {"press on Annuleren from the field, held into the row",
       [](ScriptedConsole& c) {
         // No Tab comes first, so this press also has to move the focus to the buttons. The wait
         // lets held-button events follow before the release.
         c.Press(kButtonRow, kCancelCol + 3).Wait(100).Release(kButtonRow, kCancelCol + 3);
       },
       "", 1},
      {"close box", [](ScriptedConsole& c) { c.Key(kTab).Click(kTop, kLeft + 1); }, "", 1},
      {"Enter in the field", [](ScriptedConsole& c) { c.Type("xy").Key(kEnter); }, "xy Nederlands",
       0},
      {"OK by keys", [](ScriptedConsole& c) { c.Key(-79).Type("z").Key(kTab).Key(kEnter); },
       " Nederlandsz", 0},
      {"click on OK", [](ScriptedConsole& c) { c.Key(kTab).Click(kButtonRow, kOkCol + 2); },
       " Nederlands", 0},
      {"Space on OK", [](ScriptedConsole& c) { c.Key(-79).Type("  ").Key(kTab).Key(' '); },
       " Nederlands  ", 0},  // not trimmed
      {"Ctrl+Y empties, Enter confirms", [](ScriptedConsole& c) { c.Key(25).Key(kEnter); }, "", 0},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen.ResetDesktop();
    // Taken before the box opens, to show that it puts back the text it covered in rows 1 to 24.
    // Row 25 is checked apart, as it must end blank in the status colour.
    const VideoBuffer before = video;
    c.script(console);
    EXPECT_EQ(Ask(" Nederlands"), c.text);
    EXPECT_EQ(resultCode, c.code);
    EXPECT_TRUE(console.ScriptUsedUp());
    for (int row = 1; row < 25; ++row) EXPECT_EQ(Row(row), RowText(before, row)) << row;
    EXPECT_EQ(Row(25), std::string(80, ' '));
    EXPECT_EQ(Attr(25, 80), kStatus);
  }
}

TEST_F(InputBoxTest, AllowedCharactersAndMaxLengthReachTheField) {
  // The 5 goes in front of "2,00" and fills the field to its maximum of 5 characters. The x is
  // then refused with one bell.
  console.Type("5x").Key(kEnter);
  EXPECT_EQ(Ask("2,00", "Tijd: ", "0123456789,.", 5, 5), "52,00");
  EXPECT_EQ(console.bells, 1);
}

// Each Ask uses up the keys queued just before it and opens a new box with the cursor in front of
// the text. The letter turning up in the result shows that the focus was back in the field.
TEST_F(InputBoxTest, TabCyclesBetweenFieldAndButtons) {
  // Tab to OK, Annuleren, Help, then past Help back into the field.
  console.Key(kTab).Key(kTab).Key(kTab).Key(kTab).Type("z").Key(kEnter);
  EXPECT_EQ(Ask("ab"), "zab");
  EXPECT_EQ(resultCode, 0);
  EXPECT_EQ(console.bells, 0);
  // Shift+Tab goes to the buttons; Shift+Tab on OK comes back to the field.
  console.Key(kShiftTab).Key(kShiftTab).Type("q").Key(kEnter);
  EXPECT_EQ(Ask("ab"), "qab");
  // The cursor and its place in the text survive the trip to the buttons.
  console.Key(-77).Key(kTab).Key(kShiftTab).Type("!").Key(kEnter);
  // Right (-77) had put the cursor after the a before the focus moved away, so the ! lands between
  // the letters.
  EXPECT_EQ(Ask("ab"), "a!b");
}

TEST_F(InputBoxTest, AMousePressChoosesTheFocusByPosition) {
  struct ClickCase {
    int row, col;
    bool toField;
  };
  // The field covers columns 25..39 of row 10: strictly between 24 and 40.
  const ClickCase cases[] = {
      {kFieldRow, kFieldCol, true},          {kFieldRow, kFieldCol + 14, true},
      {kFieldRow, kFieldCol - 1, false},     {kFieldRow, kFieldCol + 15, false},
      {kFieldRow + 1, kFieldCol + 3, false}, {2, 2, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.col);
    console.bells = 0;
    // From the buttons: a press in the field gives it the focus back.
    console.Key(kTab).Click(c.row, c.col).Type("q").Key(kEnter);
    // Enter confirms both in the field and on OK, so the text shows where the q went.
    EXPECT_EQ(Ask("ab"), c.toField ? "qab" : "ab");
    EXPECT_EQ(resultCode, 0);
    EXPECT_EQ(console.bells, c.toField ? 0 : 1);  // "q" on the buttons
  }
}

// This press starts from the field, without a Tab. The colours must change places: the field falls
// back to role 16 and OK takes role 17.
TEST_F(InputBoxTest, APressOutsideTheFieldGivesTheButtonsTheFocus) {
  console.Click(2, 2).Type("q");
  EXPECT_THROW(Ask("ab"), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(console.bells, 1);
  EXPECT_EQ(Attr(kFieldRow, kFieldCol), kField);
  EXPECT_EQ(Attr(kButtonRow, kOkCol), kFieldEdited);
}

TEST_F(InputBoxTest, F1AndTheHelpButtonOpenTheTopicAndRestoreTheStatusLine) {
  // The hook overwrites row 25. Without a redraw after help, the # signs would still be there when
  // the row is read. It stays set for all three runs below.
  duringHelp = [this] { screen.PutText(std::string(80, '#'), 25, 1, 0x07); };
  console.Key(kF1);
  EXPECT_THROW(Ask("ab"), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(helpAsked, std::vector<int>{12});
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));
  EXPECT_EQ(Attr(kFieldRow, kFieldCol), kFieldEdited);  // back in the field

  // Both runs share one fixture, so the topic from the first must be cleared or the list would
  // hold 12 twice.
  helpAsked.clear();
  console.Key(kTab).Key(kTab).Key(kTab).Key(kEnter);
  EXPECT_THROW(Ask("ab"), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(helpAsked, std::vector<int>{12});
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));
  EXPECT_EQ(Attr(kButtonRow, 53), kFieldEdited);  // Help keeps the focus

  // F1 on the buttons, then the box goes on.
  helpAsked.clear();
  console.Key(kTab).Key(kF1).Key(kEnter);
  EXPECT_EQ(Ask("ab"), "ab");
  EXPECT_EQ(resultCode, 0);
  EXPECT_EQ(helpAsked, std::vector<int>{12});
}

}  // namespace
}  // namespace vk::testing
