/*
 * Runs the choice dialog on queued keys and mouse events and checks its marks, its focus and the
 * flags it gives back. Some tests end their script with a choice and compare the answer; others
 * let the script run out, catch ScriptEnded and look at the dialog still standing in video. flags
 * is both input and output: OK replaces the item kinds by -1 for on and 0 for off, so Items has to
 * set them again before another run.
 */
#include <functional>
#include <string>
#include <vector>

#include "dialogs/choice_dialog.h"
#include "dialogs/input_box.h"
#include "screen_fixture.h"

namespace vk::testing {
namespace {

constexpr int kTab = 9;
constexpr int kShiftTab = -15;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kEsc = 27;
constexpr int kF1 = -59;
constexpr int kUp = -72;
constexpr int kLeft = -75;
constexpr int kRight = -77;
constexpr int kDown = -80;

constexpr int kOption = ChoiceOption;
constexpr int kCheck = ChoiceCheck;
constexpr int kOn = ChoiceOn;
constexpr int kDisabled = ChoiceDisabled;
constexpr int kRule = ChoiceSeparator;

constexpr std::uint8_t kBody = 0xB0;             // role 8 by default
constexpr std::uint8_t kMark = 0x70;             // role 16
constexpr std::uint8_t kCurrentMark = 0xF0;      // role 17
constexpr std::uint8_t kFocusedButton = 0xF0;    // role 17
// Greying changes only the foreground: 0xB0, 0x70 and 0xF0 become 0xB8, 0x78 and 0xF8. The current
// item can therefore still be told apart when it is disabled.
constexpr std::uint8_t kGreyText = 0xB8;         // role 8 with role 18's foreground
constexpr std::uint8_t kGreyMark = 0x78;         // role 16 with role 18's foreground
constexpr std::uint8_t kGreyCurrentMark = 0xF8;  // role 17 with role 18's foreground

const std::string kOptionOn = "(\xFE)";

// Items with short texts give a window of 46 columns at column 17: marks at
// columns 19..21, texts from 23, item t on row top + t.
constexpr int kLeftCol = 17;
constexpr int kMarkCol = 19;
constexpr int kTextCol = 23;

class ChoiceDialogTest : public ScreenTest {
 protected:
  ChoiceDialogTest() { screen.ResetDesktop(); }

  // Items get the texts "Item 1", "Item 2", ... unless set.
  void Items(std::vector<int> itemFlags) {
    flags = std::move(itemFlags);
    texts.clear();
    for (std::size_t i = 1; i <= flags.size(); ++i) texts.push_back("Item " + std::to_string(i));
  }
  int Count() const { return static_cast<int>(flags.size()); }
  // The window has five rows besides its items and is centred on 25 rows, rounding down. Six items
  // give (25 - 6 - 5) / 2 = 7; item numbers start at 1, so item 1 is on row 8 and the buttons are
  // on row 7 + 6 + 2 = 15.
  int Top() const { return (25 - Count() - 5) / 2; }
  int ItemRow(int item) const { return Top() + item; }
  int ButtonRowNo() const { return Top() + Count() + 2; }
  // OK at column 18, Annuleren at 32, Help at 53.
  static constexpr int kOkCol = 18;
  // A button starts its neighbour's caption length plus 12 further on: 18 + 2 + 12 = 32, then 32 +
  // 9 + 12 = 53. This holds for the narrowest window only.
  static constexpr int kCancelCol = 32;
  static constexpr int kHelpCol = 53;

  // The answer is -1 for OK and 0 for a cancel; 21 is the topic that arrives in helpAsked. When
  // ScriptEnded cuts the run short, flags has not been written, so a test can call this again
  // without Items.
  int Choose() { return ChoiceDialog(kit, "Volgorde", texts, flags, Count(), 21); }

  std::string Mark(int item) const { return Cells(ItemRow(item), kMarkCol, 3); }
  std::uint8_t MarkAttr(int item) const { return video.At(ItemRow(item), kMarkCol).attr; }
  std::uint8_t Attr(int row, int col) const { return video.At(row, col).attr; }

  // clipboard must be declared before kit, whose initializer uses it, as members are built in
  // order of declaration. The help function looks at duringHelp only when help is opened, so a
  // test can set it later.
  Clipboard clipboard;
  std::vector<int> helpAsked;
  std::function<void()> duringHelp;
  Toolkit kit{screen, clipboard, [this](int topic) {
                helpAsked.push_back(topic);
                if (duringHelp) duringHelp();
              }};
  std::vector<std::string> texts;
  std::vector<int> flags;
};

struct GeometryCase {
  int items;
  std::size_t longestText;
  int top, left, width;
};

TEST_F(ChoiceDialogTest, WindowSizeFollowsItemsAndTexts) {
  // The inner width W is the longest text plus 5, but at least 44. The frame adds 2 and the window
  // starts at column (78 - W) / 2. A text of 60 gives W = 65, so width 67 and column 6; a text of
  // 39 just fits the minimum.
  const GeometryCase cases[] = {
      {14, 10, 3, 17, 46},  // W = 39 + 5, the narrowest
      {7, 39, 6, 17, 46},
      {7, 40, 6, 16, 47},  // (78 - 45) / 2
      {3, 60, 8, 6, 67},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.items << " items, " << c.longestText);
    screen.ResetDesktop();
    Items(std::vector<int>(static_cast<std::size_t>(c.items), kCheck));
    texts[1] = std::string(c.longestText, 'a');
    EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
    const int bottom = c.top + c.items + 4;
    const int right = c.left + c.width - 1;
    EXPECT_EQ(Cells(c.top, c.left, 3), "[-]");
    EXPECT_EQ(video.At(bottom, c.left).ch, 200);
    EXPECT_EQ(video.At(bottom, right).ch, 188);
    EXPECT_EQ(Attr(c.top + 1, right + 1), 0);  // shadow
    EXPECT_EQ(Cells(c.top + 1, c.left + 2, 3), "[ ]");
    // The three buttons span 14 + 21 + 8 = 43 columns, so they start 21 to the left of the middle.
    // In the narrowest window that is 17 + 22 - 21 = 18.
    EXPECT_EQ(Cells(c.top + c.items + 2, c.left + (c.width - 2) / 2 - 21, 6), "  OK  ");
  }
}

TEST_F(ChoiceDialogTest, ItemsMarksRulesAndColours) {
  Items(
      {kCheck | kOn, kCheck, kRule, kOption | kOn, kOption | kDisabled, kCheck | kOn | kDisabled});
  texts[0] = "Muis activeren";
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(Top(), 7);
  EXPECT_EQ(Cells(7, kLeftCol + 17, 10), " Volgorde ");  // (46 - 8) / 2 = 19: position 19
  EXPECT_EQ(Mark(1), "[X]");
  EXPECT_EQ(Mark(2), "[ ]");
  EXPECT_EQ(Mark(4), kOptionOn);
  EXPECT_EQ(Mark(5), "( )");
  EXPECT_EQ(Mark(6), "[X]");
  EXPECT_EQ(Cells(ItemRow(1), kTextCol, 14), "Muis activeren");
  EXPECT_EQ(Cells(ItemRow(1), kMarkCol + 3, 1), " ");
  EXPECT_EQ(Attr(ItemRow(1), kTextCol), kBody);
  EXPECT_EQ(Attr(ItemRow(5), kTextCol), kGreyText);
  EXPECT_EQ(MarkAttr(1), kCurrentMark);
  EXPECT_EQ(MarkAttr(2), kMark);
  EXPECT_EQ(MarkAttr(5), kGreyMark);
  EXPECT_EQ(MarkAttr(6), kGreyMark);
  EXPECT_EQ(Attr(ItemRow(2), kMarkCol + 2), kMark);
  // The rule joins the frame.
  EXPECT_EQ(video.At(ItemRow(3), kLeftCol).ch, 199);
  EXPECT_EQ(Cells(ItemRow(3), kLeftCol + 1, 44), std::string(44, '\xC4'));
  EXPECT_EQ(video.At(ItemRow(3), kLeftCol + 45).ch, 182);
  EXPECT_EQ(Attr(ItemRow(3), kLeftCol + 20), kBody);
  EXPECT_EQ(Cells(ButtonRowNo(), kOkCol, 6), "  OK  ");
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));
  EXPECT_EQ(Attr(25, 1), 0x87);
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_EQ(video.cursor.row, ItemRow(1));
  EXPECT_EQ(video.cursor.col, kMarkCol + 1);
}

TEST_F(ChoiceDialogTest, SevenOptionsDownWrapsAndEnterChoosesOne) {
  Items({kOption, kOption, kOption, kOption | kOn, kOption, kOption, kOption});
  console.Key(kUp).Key(kDown).Key(kDown);  // 1 -> 7 -> 1 -> 2
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(MarkAttr(2), kCurrentMark);
  EXPECT_EQ(MarkAttr(1), kMark);
  EXPECT_EQ(video.cursor.row, ItemRow(2));

  // The walk ends on item 2 again. Enter switches it on and so takes the choice away from item 4,
  // then Tab and Enter press OK. The list starts on item 1 even though item 4 is the option that
  // is on.
  console.Key(kUp).Key(kDown).Key(kDown).Key(kEnter).Key(kTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(flags, (std::vector<int>{0, -1, 0, 0, 0, 0, 0}));
}

struct SwitchCase {
  const char* name;
  std::vector<int> flags;
  std::vector<int> keys;  // then Tab and Enter: OK
  std::vector<int> answers;
};

TEST_F(ChoiceDialogTest, SwitchingByKeys) {
  // A group is a run of adjacent options, bounded by a rule, a check box or the end of the list,
  // and choosing one switches off the others in its run only. In the first case Enter on item 5
  // switches off 4, and Space on item 2 switches its check box on, which gives -1, -1, 0, 0, -1,
  // 0. A rule takes a place in the answers too, as 0.
  const SwitchCase cases[] = {
      {"the rule is skipped and the groups are apart",
       {kCheck | kOn, kCheck, kRule, kOption | kOn, kOption, kOption},
       {kDown, kDown, kDown, kEnter, kUp, kUp, kSpace},  // 2, 4 (past the rule), 5; 4, 2
       {-1, -1, 0, 0, -1, 0}},
      {"Up past the rule backwards",
       {kCheck, kRule, kOption, kOption | kOn},
       {kDown, kUp, kEnter},
       {-1, 0, 0, -1}},
      {"a check box ends a group",
       {kOption | kOn, kOption, kCheck, kOption | kOn, kOption},
       {kRight, kEnter},
       {0, -1, 0, -1, 0}},
      {"a check box ends a group going back",
       {kOption | kOn, kCheck | kOn, kOption, kOption | kOn},
       {kDown, kDown, kEnter},
       {-1, -1, -1, 0}},
      {"choosing an on option again keeps it on",
       {kOption | kOn, kOption},
       {kEnter, kSpace},
       {-1, 0}},
      {"check boxes invert",
       {kCheck | kOn, kCheck},
       {kSpace, kRight, kEnter, kLeft, kEnter},
       {-1, -1}},
      {"Left before item 1 goes to the last",
       {kOption, kOption, kOption},
       {kLeft, kEnter},
       {0, 0, -1}},
      {"a disabled option in the group is switched off too",
       {kOption | kOn | kDisabled, kOption},
       {kDown, kEnter},
       {0, -1}},
      {"nothing switched still writes every item",
       {kOption | kOn, kRule, kCheck | kOn},
       {},
       {-1, 0, -1}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen.ResetDesktop();
    Items(c.flags);
    for (int key : c.keys) console.Key(key);
    console.Key(kTab).Key(kEnter);
    EXPECT_EQ(Choose(), -1);
    EXPECT_EQ(flags, c.answers);
    // A bell would mean that a key was refused, and a script with input left that the dialog
    // closed too early.
    EXPECT_EQ(console.bells, 0);
    EXPECT_TRUE(console.ScriptUsedUp());
  }
}

TEST_F(ChoiceDialogTest, ADisabledItemCanBeCurrentButNotSwitched) {
  Items({kOption | kOn, kOption | kDisabled, kOption});
  console.Key(kDown);
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(MarkAttr(2), kGreyCurrentMark);
  EXPECT_EQ(Attr(ItemRow(2), kTextCol), kGreyText);

  screen.ResetDesktop();
  Items({kOption | kOn, kOption | kDisabled, kOption});
  // Enter, Space and the click each try to switch item 2 and each sounds the bell, while item 1
  // stays on. Being disabled only stops an item from being chosen: in a group it is still switched
  // off when another option is chosen.
  console.Key(kDown).Key(kEnter).Key(kSpace).Click(ItemRow(2), kMarkCol + 1);
  console.Key(kTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(console.bells, 3);
  EXPECT_EQ(flags, (std::vector<int>{-1, 0, 0}));
}

struct MouseCase {
  const char* name;
  std::function<void(ScriptedConsole&, int row3, int row5)> script;
  bool item3On;
  bool item5On;
};

TEST_F(ChoiceDialogTest, OnlyMarksReactAndTheSwitchComesOnRelease) {
  const MouseCase cases[] = {
      {"click on a mark", [](ScriptedConsole& c, int r3, int) { c.Click(r3, kMarkCol); }, true,
       false},
      {"click on the last column of a mark",
       [](ScriptedConsole& c, int r3, int) { c.Click(r3, kMarkCol + 2); }, true, false},
      {"press, hold and release on a mark",
       [](ScriptedConsole& c, int r3, int) {
         c.Press(r3, kMarkCol + 1).Wait(100).Release(r3, kMarkCol + 1);
       },
       true, false},
      {"click on the text", [](ScriptedConsole& c, int r3, int) { c.Click(r3, kTextCol + 1); },
       false, false},
      {"click just beside the mark",
       [](ScriptedConsole& c, int r3, int) { c.Click(r3, kMarkCol + 3); }, false, false},
      {"released off the mark",
       [](ScriptedConsole& c, int r3, int) {
         c.Press(r3, kMarkCol + 1).Drag(r3, kTextCol + 2).Release(r3, kTextCol + 2);
       },
       false, false},
      {"slid off and back on",
       [](ScriptedConsole& c, int r3, int) {
         c.Press(r3, kMarkCol + 1).Drag(r3, kTextCol + 2).Drag(r3, kMarkCol).Release(r3, kMarkCol);
       },
       true, false},
      {"the held button tracks the mark under it",
       [](ScriptedConsole& c, int r3, int r5) {
         c.Press(r3, kMarkCol + 1).Drag(r5, kMarkCol + 1).Release(r5, kMarkCol + 1);
       },
       false, true},
      // The held button counts as a press where it is now, as on the button row.
      {"a press on a text slid onto a mark",
       [](ScriptedConsole& c, int r3, int) {
         c.Press(r3, kTextCol).Drag(r3, kMarkCol).Release(r3, kMarkCol);
       },
       true, false},
      {"a press on a text released on it",
       [](ScriptedConsole& c, int r3, int) {
         c.Press(r3, kTextCol).Wait(100).Release(r3, kTextCol);
       },
       false, false},
      {"a click on a mark from the buttons",
       [](ScriptedConsole& c, int r3, int) { c.Key(kTab).Click(r3, kMarkCol + 1); }, true, false},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen.ResetDesktop();
    Items({kCheck, kCheck, kCheck, kCheck, kCheck});
    c.script(console, ItemRow(3), ItemRow(5));
    // Held long enough to reach the button row when the list has the focus.
    console.Wait(1000)
        .Press(ButtonRowNo(), kOkCol + 2)
        .Wait(100)
        .Release(ButtonRowNo(), kOkCol + 2);
    EXPECT_EQ(Choose(), -1);
    EXPECT_EQ(flags, (std::vector<int>{0, 0, c.item3On ? -1 : 0, 0, c.item5On ? -1 : 0}));
    EXPECT_TRUE(console.ScriptUsedUp());
  }
}

TEST_F(ChoiceDialogTest, APressOnAMarkMakesItCurrentAndHidesTheCursorWhileHeld) {
  Items({kCheck, kCheck, kCheck});
  // The script ends with the button still down, so the dialog is seen in its held state: the mark
  // is current, but the switch waits for the release.
  console.Press(ItemRow(3), kMarkCol + 1).Wait(100);
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(MarkAttr(3), kCurrentMark);
  EXPECT_EQ(MarkAttr(1), kMark);
  EXPECT_EQ(Mark(3), "[ ]");  // nothing switched yet
  EXPECT_FALSE(video.cursor.shown);
}

TEST_F(ChoiceDialogTest, APressOnATextGivesTheButtonsTheFocus) {
  Items({kCheck, kCheck});
  console.Click(ItemRow(2), kTextCol).Key(kEnter);  // Enter now chooses OK
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(flags, (std::vector<int>{0, 0}));
}

TEST_F(ChoiceDialogTest, TabAndShiftTabCycleBetweenListAndButtons) {
  // Tab to OK, Annuleren, Help, and past Help back into the list.
  Items({kCheck, kCheck});
  console.Key(kTab).Key(kTab).Key(kTab).Key(kTab).Key(kDown).Key(kEnter).Key(kTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(flags, (std::vector<int>{0, -1}));
  EXPECT_EQ(console.bells, 0);

  // Shift+Tab from the list goes to the buttons, Shift+Tab on OK back to the list.
  Items({kCheck, kCheck});
  // Shift+Tab from the list lands on OK, not on the last button. From Help, the second Shift+Tab
  // would go to Annuleren and Space would cancel with 0; here it returns to the list, where Space
  // switches item 1.
  console.Key(kShiftTab).Key(kShiftTab).Key(kSpace).Key(kShiftTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(flags, (std::vector<int>{-1, 0}));
}

TEST_F(ChoiceDialogTest, CancelLeavesTheFlagsAsPassed) {
  struct CancelCase {
    const char* name;
    std::function<void(ScriptedConsole&, int top, int buttonRow)> script;
  };
  const CancelCase cases[] = {
      {"Esc in the list", [](ScriptedConsole& c, int, int) { c.Key(kDown).Key(kEnter).Key(kEsc); }},
      {"Esc on the buttons",
       [](ScriptedConsole& c, int, int) { c.Key(kEnter).Key(kTab).Key(kEsc); }},
      {"Annuleren by keys",
       [](ScriptedConsole& c, int, int) { c.Key(kEnter).Key(kTab).Key(kTab).Key(kEnter); }},
      {"click on Annuleren", [](ScriptedConsole& c, int,
                                int row) { c.Key(kEnter).Key(kTab).Click(row, kCancelCol + 4); }},
      {"the close box",
       [](ScriptedConsole& c, int top, int) { c.Key(kEnter).Key(kTab).Click(top, kLeftCol + 1); }},
  };
  // Each script switches an item before it cancels, so flags written too early would show. In the
  // first, Down skips the rule to item 3 and Enter takes the choice from item 4, yet the caller
  // gets back the flags it passed, not -1 and 0.
  const std::vector<int> passed = {kCheck | kOn, kRule, kOption, kOption | kOn | kDisabled};
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen.ResetDesktop();
    const VideoBuffer before = video;
    Items(passed);
    c.script(console, Top(), ButtonRowNo());
    EXPECT_EQ(Choose(), 0);
    EXPECT_EQ(flags, passed);
    EXPECT_TRUE(console.ScriptUsedUp());
    // Row 25 is checked apart from the others: the dialog puts its status text there and blanks
    // the line on closing.
    for (int row = 1; row < 25; ++row) EXPECT_EQ(Row(row), RowText(before, row)) << row;
    EXPECT_EQ(Row(25), std::string(80, ' '));
    EXPECT_EQ(Attr(25, 80), 0x87);
  }
}

TEST_F(ChoiceDialogTest, ConfirmClosesTheWindowAndBlanksTheStatusLine) {
  const VideoBuffer before = video;
  Items({kOption | kOn, kOption});
  console.Key(kTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  for (int row = 1; row < 25; ++row) EXPECT_EQ(Row(row), RowText(before, row)) << row;
  EXPECT_EQ(Row(25), std::string(80, ' '));
}

TEST_F(ChoiceDialogTest, F1AndTheHelpButtonOpenTheTopic) {
  duringHelp = [this] { screen.PutText(std::string(80, '#'), 25, 1, 0x07); };
  Items({kCheck, kCheck});
  console.Key(kF1);
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(helpAsked, std::vector<int>{21});
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));

  helpAsked.clear();
  screen.ResetDesktop();
  // Three Tabs reach Help. Opening a topic does not end the dialog, so this run also stops at the
  // end of the script, with the focus still on that button.
  console.Key(kTab).Key(kTab).Key(kTab).Key(kEnter);
  EXPECT_THROW(Choose(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(helpAsked, std::vector<int>{21});
  EXPECT_EQ(Cells(25, 1, 80), std::string(kFieldDialogStatusText));
  EXPECT_EQ(Attr(ButtonRowNo(), kHelpCol), kFocusedButton);  // Help keeps the focus

  // After help the dialog goes on; Enter in the list still switches.
  helpAsked.clear();
  Items({kCheck, kCheck});
  console.Key(kF1).Key(kEnter).Key(kTab).Key(kEnter);
  EXPECT_EQ(Choose(), -1);
  EXPECT_EQ(flags, (std::vector<int>{-1, 0}));
  EXPECT_EQ(helpAsked, std::vector<int>{21});
}

}  // namespace
}  // namespace vk::testing
