/*
 * Exercises the menu bar and its pull-down lists in two parts: the item record and the geometry
 * functions as plain calls, then the whole engine on a scripted console. An engine test first
 * queues keys or mouse input, next reads the opening event as the editor would, and only then
 * starts the menu on what is left in the script. The result is either the chosen title and item,
 * or, when the script runs dry, the screen as the waiting menu left it. Tests that run several
 * menus share one console and one screen, so an event left unread reaches the next run.
 */
#include <functional>
#include <vector>

#include "dialogs/menu.h"
#include "dialogs/menu_geometry.h"
#include "platform/key_codes.h"
#include "screen_fixture.h"
#include "tui/status_line.h"

namespace vk::testing {
namespace {

constexpr int kEnter = 13, kEsc = 27;
// Keys that give no character have negative codes, so they cannot be mistaken for typed
// characters.
constexpr int kF1 = -59, kF10 = -68;
constexpr int kUp = -72, kDown = -80, kLeft = -75, kRight = -77;
// Negated scan codes, the form AltLetter() takes: -30 gives 'A', while a plain 30 gives 0.
constexpr int kAltA = -30, kAltB = -48, kAltH = -35, kAltK = -37, kAltW = -17;
// The character that fills the empty desktop. Finding it where a list's frame or inside would be
// shows that no list is drawn there.
constexpr std::uint8_t kDesktop = 176;

// The high byte of a title's flags holds the number of item slots and the low byte the real flags:
// 2 items and disabled gives 512 + MenuItemDisabled. The number must cover the slots filled with
// SetItem(), separators included, because the engine takes the list's length from it.
void SetTitle(MenuTable& table, int m, const char* text, int items, bool disabled = false) {
  MenuItem& title = table[m][0];
  title.SetText(text);
  title.flags = static_cast<std::uint16_t>(items * 256 + (disabled ? MenuItemDisabled : 0));
  title.SetStatusText(" F1=Help  Enter=Menu openen  Esc=Annuleren");
  title.helpTopic = 48;
}

// The status text carries the cell's own indices, such as "1.2", so comparing the status line with
// StatusOf(m, i) tells which cell is highlighted. A null text returns early and leaves text,
// status and topic as the table was initialised.
void SetItem(MenuTable& table, int m, int i, const char* text, int topic, std::uint16_t flags = 0) {
  MenuItem& item = table[m][i];
  item.flags = flags;
  if (text == nullptr) return;  // a separator
  item.SetText(text);
  item.SetStatusText(std::string(" F1=Help \xB3 item ") + std::to_string(m) + "." +
                     std::to_string(i));
  item.helpTopic = static_cast<std::int16_t>(topic);
}

// Six titles as the program has them; "Be&werken" holds a checked and a disabled
// item, "&Afdrukken" is disabled, "&Help" is the last title near the right edge.
MenuTable FixtureTable() {
  MenuTable t{};
  // Cell (0, 0) is no title: its status text shows while no title is highlighted, and is put back
  // when the menu ends.
  t[0][0].SetStatusText(" vokatrix test");
  SetTitle(t, 1, "&Bestand", 4);
  SetItem(t, 1, 1, "&Nieuw", 1);
  // The blanks before the shortcut name matter: without the mark this text and the one of
  // "&Afsluiten" are both 23 wide, and the widest text sets the width of the list. Changing them
  // moves the columns expected further down.
  SetItem(t, 1, 2, "&Openen...            F2", 2);
  SetItem(t, 1, 3, nullptr, 0, MenuItemSeparator);
  SetItem(t, 1, 4, "&Afsluiten        ALT+F4", 5);
  SetTitle(t, 2, "Be&werken", 5);
  SetItem(t, 2, 1, "Regel &verwijderen         F7", 6, MenuItemChecked);
  // 0x89 is an e with diaeresis in code page 437. The escape ends there because the "r" after it
  // is not a hexadecimal digit.
  SetItem(t, 2, 2, "Regel &kopi\x89ren            F8", 7, MenuItemDisabled);
  SetItem(t, 2, 3, nullptr, 0, MenuItemSeparator);
  SetItem(t, 2, 4, "&Sorteren...               F9", 8);
  SetItem(t, 2, 5, "&Zoeken               Ctrl+F2", 33);
  SetTitle(t, 3, "&Afdrukken", 2, true);
  SetItem(t, 3, 1, "&Alles afdrukken...", 10);
  SetItem(t, 3, 2, "&Fouten afdrukken...  F5", 11);
  SetTitle(t, 4, "&Overhoren", 2);
  SetItem(t, 4, 1, "&Eerste kolom overhoren           Shift+F5", 12);
  SetItem(t, 4, 2, "&Tweede kolom overhoren            Ctrl+F5", 13);
  SetTitle(t, 5, "&Instellingen", 2);
  SetItem(t, 5, 1, "&Kleuren...", 16);
  SetItem(t, 5, 2, "&Instellingen...", 17);
  SetTitle(t, 6, "&Help", 5);
  SetItem(t, 6, 1, "&Help gebruiken...       Shift+F1", 22);
  SetItem(t, 6, 2, "&Algemene informatie...", 52);
  SetItem(t, 6, 3, "Inde&x...                 Ctrl+F1", 23);
  SetItem(t, 6, 4, nullptr, 0, MenuItemSeparator);
  SetItem(t, 6, 5, "&Info...", 24);
  return t;
}

// ---- The record and the pure geometry -----------------------------------------

TEST(MenuItemRecord, TextsArePaddedCutAndTrimmed) {
  // The text field holds 49 characters padded with blanks, so 60 are cut to 49 and trailing blanks
  // cannot be told from padding. StatusLine() keeps its padding and stays 80 wide, a full screen
  // row: 9 characters and 71 blanks here.
  MenuItem item;
  EXPECT_EQ(item.Text(), "");
  EXPECT_EQ(item.StatusLine(), std::string(80, ' '));
  item.SetText("&Nieuw   ");
  EXPECT_EQ(item.text[48], ' ');
  EXPECT_EQ(item.Text(), "&Nieuw");
  item.SetText(std::string(60, 'x'));
  EXPECT_EQ(item.Text(), std::string(49, 'x'));
  item.SetStatusText(" Regel: 1");
  EXPECT_EQ(item.StatusLine(), " Regel: 1" + std::string(71, ' '));
  item.flags = 5 * 256 + MenuItemDisabled;
  EXPECT_EQ(item.ItemCount(), 5);
  EXPECT_TRUE(item.Disabled());
}

TEST(MenuGeometry, TitlesStandSideBySideWithABlankEachSide) {
  const MenuTable t = FixtureTable();
  // Each title takes its text without the mark plus two blanks, and the next follows directly: 3 +
  // 7 + 2 = 12 for the second, 12 + 8 + 2 = 22 for the third. The last one covers columns 58 to
  // 63.
  const int starts[] = {3, 12, 22, 33, 44, 58};
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(TitleStart(t, m, 3), starts[m - 1]) << m;
  EXPECT_EQ(TitleWidth(t, 1), 9);
  struct Case {
    int column, title;
  } cases[] = {{2, 0}, {3, 1}, {11, 1}, {12, 2}, {21, 2}, {22, 3}, {63, 6}, {64, 0}, {80, 0}};
  // The columns are chosen at the borders: 11 is the last of title 1 and 12 the first of title 2,
  // while 2 and 64 lie just outside the bar.
  for (const Case& c : cases) EXPECT_EQ(TitleAt(t, 6, 3, c.column), c.title) << c.column;
  EXPECT_EQ(TitleAt(t, 5, 3, 60), 0);  // only the titles counted
}

TEST(MenuGeometry, ListWidthAndLeftColumn) {
  MenuTable t = FixtureTable();
  auto place = [&t](int m) {
    const ListPlacement p = PlaceList(t, m, 3);
    // The left column is the title's start less 1, or 75 - w if that is smaller, so that the right
    // frame, at left + w + 3, does not pass column 78. For the second title: 12 - 1 = 11.
    return std::vector<int>{p.items, p.width, p.left};
  };
  // The 4 is the number of slots and includes the separator in slot 3; only the width passes over
  // it.
  EXPECT_EQ(place(1), (std::vector<int>{4, 23, 2}));   // separators do not count
  EXPECT_EQ(place(2), (std::vector<int>{5, 28, 11}));
  EXPECT_EQ(place(4), (std::vector<int>{2, 41, 32}));  // ends at column 32 + 41 + 3 = 76
  EXPECT_EQ(place(6), (std::vector<int>{5, 32, 43}));  // moved left: 75 - 32
  // Under "&Help" (L0 = 57): w = 18 still ends at column 78; w = 19 would not.
  SetTitle(t, 6, "&Help", 1);
  SetItem(t, 6, 1, "&123456789012345678", 1);
  EXPECT_EQ(place(6), (std::vector<int>{1, 18, 57}));
  SetItem(t, 6, 1, "&1234567890123456789", 1);
  EXPECT_EQ(place(6), (std::vector<int>{1, 19, 56}));
  SetTitle(t, 6, "&Help", 40);  // more items than the table holds
  // Slot 0 of each row is the title itself, so one slot fewer is left for items. Without this
  // limit a count of 40 would lead past the end of the row.
  EXPECT_EQ(PlaceList(t, 6, 3).items, kMenuItemSlots - 1);
}

TEST(MenuGeometry, HotLetters) {
  // Positions count from 1, which leaves 0 free to mean "no hot letter". A mark at the very end
  // has no letter after it and counts as none too.
  EXPECT_EQ(HotMarkPosition("Be&werken"), 3);
  EXPECT_EQ(HotMarkPosition("&Nieuw"), 1);
  EXPECT_EQ(HotMarkPosition("Geen"), 0);
  EXPECT_EQ(HotMarkPosition("Eind&"), 0);
  EXPECT_EQ(WithoutHotMark("Op&slaan              F3"), "Opslaan              F3");
  // The letter comes back in upper case, so a typed letter matches whichever case the text uses.
  EXPECT_EQ(HotLetter("Be&werken"), 'W');
  EXPECT_EQ(HotLetter("Inde&x..."), 'X');
  EXPECT_EQ(HotLetter("&9 keer"), '9');
  EXPECT_EQ(HotLetter("Geen"), 0);
}

TEST(MenuGeometry, AltLetterTableGivesTheLetterOfEachScanCode) {
  for (int k = 0; k < 26; ++k) {
    EXPECT_EQ(AltLetter(-keycodes::kLetterScan[static_cast<std::size_t>(k)]), 'A' + k) << k;
  }
  // Function keys, zero and positive codes must give 0: 30 is the scan code of A without its minus
  // sign, and 66 is the character 'B' itself.
  for (int code : {-59, -68, -107, -120, -15, 0, 30, 66}) EXPECT_EQ(AltLetter(code), 0) << code;
}

// ---- The engine on a scripted screen ------------------------------------------

struct Choice {
  // Both fields 0 mean that the menu was left with nothing chosen. On the way in, -1 in either
  // field asks for drawing only.
  int menu;
  int item;
  bool operator==(const Choice&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failure prints "(1, 2)" and not the raw
// bytes of the struct.
void PrintTo(const Choice& c, std::ostream* os) { *os << "(" << c.menu << ", " << c.item << ")"; }

// Adds a menu table, a help recorder and a toolkit to the scripted screen. GoogleTest builds a new
// fixture for each test, so a test may change the table's flags or texts freely, but within one
// test the screen, script and table carry over from run to run.
class MenuTest : public ScreenTest {
 protected:
  MenuTest() {
    screen.ResetDesktop();
    // Text to the right of the titles, in columns 72 to 79, lets tests see that drawing the bar
    // leaves the rest of its row alone.
    screen.PutText("12:34:56", 1, 72, settings.Colour(ColourRole::Menu));
  }

  Choice Run(int menu = 0, int item = 0, int barRow = 1) {
    // RunMenu() reports its choice through the same two variables that pass in the start position,
    // hence the local copies returned afterwards. The 6 is the number of titles and the 3 the
    // column of the first one.
    RunMenu(kit, table, 6, menu, item, barRow, 3);
    return {menu, item};
  }
  // The event that makes the editor hand over, read as the editor does (watching Alt).
  int HandOver() { return Event(0, false, false, true).code; }
  // Reads what the menu left unread, such as the Alt release after a choice.
  void DrainInput() {
    while (!console.ScriptUsedUp()) HandOver();
  }
  // Mouse input after a pause, so that a press is not taken for a double click.
  ScriptedConsole& Mouse() { return console.Wait(1000); }
  // Runs until the script is used up; the screen then shows the menu waiting.
  void RunUntilScriptEnds(int barRow = 1) {
    // The exception leaves RunMenu() while it asks for an event that is not there, so the open
    // list stays on the screen. A later run in the same test therefore starts on top of it.
    EXPECT_THROW(Run(0, 0, barRow), ScriptedConsole::ScriptEnded);
  }

  std::uint8_t Attr(int row, int col) const { return video.At(row, col).attr; }
  std::uint8_t Ch(int row, int col) const { return video.At(row, col).ch; }
  std::uint8_t Role(ColourRole role) const { return settings.Colour(role); }
  std::uint8_t DisabledOn(ColourRole role) const { return settings.DisabledColour(role); }
  // Reads all 80 cells of the bottom row, blanks included, so it can be compared directly with the
  // padded text of StatusOf().
  std::string StatusLine() const { return Cells(25, 1, 80); }
  std::string StatusOf(int m, int i) const { return table[m][i].StatusLine(); }
  // Each attribute of count cells from (row, col).
  void ExpectAttrs(int row, int col, int count, std::uint8_t attr) const {
    for (int c = col; c < col + count; ++c) EXPECT_EQ(Attr(row, c), attr) << row << "," << c;
  }
  // Characters and attributes of rows fromRow..toRow.
  std::string Snapshot(int fromRow, int toRow) const {
    // RenderAttributes() gives two characters a cell and a line end, 80 * 2 + 1 = 161 characters a
    // row, so row 2 starts at offset 161.
    const std::string attrs = RenderAttributes(video);
    std::string rows;
    for (int r = fromRow; r <= toRow; ++r) rows += Row(r) + "\n";
    for (int r = fromRow; r <= toRow; ++r) {
      rows += attrs.substr(static_cast<std::size_t>(r - 1) * 161, 161);
    }
    return rows;
  }

  static constexpr ColourRole kMenu = ColourRole::Menu;
  static constexpr ColourRole kHot = ColourRole::MenutekstGeaccentueerd;
  static constexpr ColourRole kSelected = ColourRole::MenutekstGeselecteerd;
  static constexpr ColourRole kSelectedHot = ColourRole::MenutekstGeselecteerdGeaccentueerd;

  MenuTable table = FixtureTable();
  Clipboard clipboard;
  std::vector<int> helpAsked;
  // Runs while the help window would be up. Tests use it to spoil the screen, so that correct
  // colours afterwards can only come from the menu drawing them again.
  std::function<void()> whileHelpShows;
  // Members are initialised in the order of their declaration, so the clipboard must stay above
  // the kit that is built from it.
  Toolkit kit{screen, clipboard, [this](int topic) {
                helpAsked.push_back(topic);
                if (whileHelpShows) whileHelpShows();
              }};
};

// Draw-only mode.

TEST_F(MenuTest, DrawOnlyDrawsTitlesAndStatusLineAndReadsNoEvent) {
  const std::string barEnd = Cells(1, 64, 17);
  screen.SetCursor(10, 10, true);
  // This Enter must still be unread at the end; a menu that asked for input would have taken it.
  console.Key(kEnter);
  // A -1 in one of the two fields is enough, and both fields must come back unchanged.
  for (Choice start : {Choice{-1, -1}, Choice{2, -1}, Choice{-1, 3}}) {
    EXPECT_EQ(Run(start.menu, start.item), start);
  }
  EXPECT_EQ(Cells(1, 3, 61), " Bestand  Bewerken  Afdrukken  Overhoren  Instellingen  Help ");
  ExpectAttrs(1, 3, 19, Role(kMenu));  // no hot letter stands out
  ExpectAttrs(1, 22, 11, DisabledOn(kMenu));
  // A disabled cell takes its foreground, the low four bits, from the disabled text colour.
  EXPECT_EQ(Attr(1, 22) & 0x0F, Role(ColourRole::TekstUitgeschakeld) & 0x0F);
  ExpectAttrs(1, 33, 31, Role(kMenu));
  EXPECT_EQ(Cells(1, 64, 17), barEnd);
  EXPECT_EQ(StatusLine(), StatusOf(0, 0));
  EXPECT_EQ(Attr(25, 1), Role(ColourRole::Statusbalk));
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_EQ(Event().code, kEnter);  // still waiting for the caller
}

// Alt: a bare tap, Alt+letter, Alt shortcuts that belong to the caller.

TEST_F(MenuTest, AltTapActivatesTheFirstTitleWithHotLettersMarked) {
  console.AltTap();
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  ExpectAttrs(1, 3, 1, Role(kSelected));
  EXPECT_EQ(Attr(1, 4), Role(kSelectedHot));
  ExpectAttrs(1, 5, 7, Role(kSelected));
  EXPECT_EQ(Attr(1, 12), Role(kMenu));
  // A hot letter stands at the title's start plus the position of its mark: 12 + 3 = 15 for
  // "Be&werken", 33 + 1 = 34 for "&Overhoren".
  for (int hotColumn : {15, 34, 45, 59}) EXPECT_EQ(Attr(1, hotColumn), Role(kHot)) << hotColumn;
  EXPECT_EQ(Attr(1, 23), DisabledOn(kMenu));  // a disabled title marks no hot letter
  EXPECT_EQ(Ch(2, 5), kDesktop);              // no list
  EXPECT_EQ(StatusLine(), StatusOf(1, 0));
  EXPECT_FALSE(video.cursor.shown);
  EXPECT_EQ(console.bells, 0);
}

TEST_F(MenuTest, SecondAltTapLeavesWithNothingChosen) {
  const std::string before = Snapshot(2, 24);
  // HandOver() takes only the press of the first tap. Its release activates the bar, and the
  // second tap leaves it; the script must then be empty, so that no stray Alt release reaches the
  // caller.
  console.AltTap().AltTap();
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{0, 0}));
  EXPECT_EQ(StatusLine(), StatusOf(0, 0));
  EXPECT_EQ(Snapshot(2, 24), before);
  EXPECT_TRUE(console.ScriptUsedUp());
}

TEST_F(MenuTest, AltLetterOpensItsListAndTheAltReleaseKeepsItOpen) {
  console.Key(kAltB, kAlt);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  // 218, 191 and 192 are the corners of the frame. Its top is in row 2 and item i in row 2 + i, so
  // four slots put the bottom in row 7; the right side is at 2 + 23 + 3 = 28.
  EXPECT_EQ(Ch(2, 2), 218);
  EXPECT_EQ(Ch(2, 28), 191);
  EXPECT_EQ(Ch(7, 2), 192);
  EXPECT_EQ(Cells(3, 3, 8), " Nieuw  ");
  ExpectAttrs(3, 3, 1, Role(kSelected));
  EXPECT_EQ(Attr(3, 4), Role(kSelectedHot));
  ExpectAttrs(3, 5, 23, Role(kSelected));
  EXPECT_EQ(Attr(3, 28), Role(kMenu));  // the frame
  EXPECT_EQ(Attr(4, 4), Role(kHot));
  // The rule joins the frame at both sides and spans the inside, which is the list's width plus a
  // blank on each side: 23 + 2 = 25.
  EXPECT_EQ(Cells(5, 2, 27), "\xC3" + std::string(25, '\xC4') + "\xB4");
  // With a list open the bar's hot letters do not stand out, the open title's included.
  ExpectAttrs(1, 3, 9, Role(kSelected));
  EXPECT_EQ(Attr(1, 15), Role(kMenu));
  EXPECT_EQ(StatusLine(), StatusOf(1, 1));
}

TEST_F(MenuTest, ChoosingClosesTheListAndRestoresStatusLineAndCursor) {
  screen.SetCursor(5, 7, true);
  const std::string before = Snapshot(2, 24);
  console.Key(kAltB, kAlt).Key(kDown).Key(kEnter);
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{1, 2}));
  EXPECT_EQ(Snapshot(2, 24), before);
  EXPECT_EQ(StatusLine(), StatusOf(0, 0));
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_EQ(video.cursor.row, 5);
  EXPECT_EQ(video.cursor.col, 7);

  // The second half starts with a hidden cursor: the menu must put back the state it found, not
  // simply show the cursor.
  screen.SetCursor(std::nullopt, std::nullopt, false);
  console.AltTap().Key(kEnter).Key(kEnter);
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{1, 1}));
  EXPECT_FALSE(video.cursor.shown);
}

TEST_F(MenuTest, AltShortcutsHeldFromEntryGoBackToTheCaller) {
  struct Case {
    int code;
    int callerGetsNext;
  } cases[] = {
      {-104, -104}, {-107, -107}, {-113, -113}, {128, 128}, {200, 200},
      // Not the caller's: the code does nothing, the Alt release then leaves.
      {-103, 'x'}, {-114, 'x'}, {127, 'x'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    console.Key(c.code, kAlt).Key('x');
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), (Choice{0, 0}));
    // Key(code, kAlt) scripts Alt down, the key and Alt up, and HandOver() has taken the first. A
    // code meant for the caller, such as -107, is handed back, and the Alt release and the 'x'
    // follow it. For another code the menu uses up both key and release, so 'x' comes next.
    EXPECT_EQ(HandOver(), c.callerGetsNext);
    if (c.callerGetsNext != 'x') {
      EXPECT_EQ(HandOver(), ModifierUp);
      EXPECT_EQ(HandOver(), 'x');
    }
  }
}

// Keys.

TEST_F(MenuTest, UpAndDownWrapAndSkipSeparators) {
  struct Case {
    std::vector<int> keys;
    int item;
  } cases[] = {
      {{kUp}, 4}, {{kUp, kDown}, 1}, {{kDown, kDown}, 4}, {{kDown, kDown, kUp}, 2},
      {{kDown, kDown, kDown}, 1},
  };
  for (const Case& c : cases) {
    // The list opens on item 1 and slot 3 is a separator, so Down, Down, Up goes 1, 2, 4, 2, and a
    // single Up wraps from 1 to 4.
    console.Key(kAltB, kAlt);
    for (int key : c.keys) console.Key(key);
    console.Key(kEnter);
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), (Choice{1, c.item})) << ::testing::PrintToString(c.keys);
  }
  for (int key : {kUp, kDown}) {  // from the bar both open the list on its first item
    console.AltTap().Key(key).Key(kEnter);
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), (Choice{1, 1})) << key;
  }
}

TEST_F(MenuTest, LeftAndRightWrapAndCarryTheOpenList) {
  // Left wraps from the first title to the sixth; one Enter then opens the list and the other
  // chooses.
  console.AltTap().Key(kLeft).Key(kEnter).Key(kEnter);
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{6, 1}));
  // With a list open, Right wraps to title 1 and opens its list at once, on item 1, so a single
  // Down reaches item 2.
  console.Key(kAltH, kAlt).Key(kRight).Key(kDown).Key(kEnter);
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{1, 2}));
}

TEST_F(MenuTest, EscF10AndAltReleaseGoFromTheListToTheBarThenOut) {
  // Calling a closer only adds input to the script, so the same three can be queued once, to get
  // back to the bar, or twice, to leave the menu.
  const std::function<void()> closers[] = {
      [this] { console.Key(kEsc); }, [this] { console.Key(kF10); }, [this] { console.AltTap(); }};
  for (std::size_t k = 0; k < std::size(closers); ++k) {
    SCOPED_TRACE(k);
    console.Key(kAltW, kAlt);
    closers[k]();
    console.Key(kEnter).Key(kEnter);  // the bar stayed on the title: open again, choose
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), (Choice{2, 1}));

    console.Key(kAltW, kAlt);
    closers[k]();
    closers[k]();
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), (Choice{0, 0}));
    EXPECT_TRUE(console.ScriptUsedUp());
  }
}

TEST_F(MenuTest, AStartWithAnItemOpensTheListAtOnce) {
  // No event is handed over first, since the start position alone opens the list. From item 1 the
  // keys go to 2 and, past the separator, to 4; had the passed item 4 been current, they would
  // have ended on 1.
  console.Key(kDown).Key(kDown).Key(kEnter);
  EXPECT_EQ(Run(2, 4), (Choice{2, 4}));  // the first item is current, not the one passed
}

TEST_F(MenuTest, AStartOnMenuZeroIsTheFirstTitle) {
  console.Key(kEnter);
  EXPECT_EQ(Run(0, 1), (Choice{1, 1}));
}

TEST_F(MenuTest, StatusLineShowsTheHighlightedCell) {
  struct Case {
    std::vector<int> keys;
    int menu, item;
  } cases[] = {
      {{}, 1, 1}, {{kDown}, 1, 2}, {{kEsc}, 1, 0}, {{kEsc, kRight}, 2, 0}, {{kRight}, 2, 1},
  };
  for (const Case& c : cases) {
    console.Key(kAltB, kAlt);
    for (int key : c.keys) console.Key(key);
    ASSERT_EQ(HandOver(), ModifierDown);
    // Each case leaves its list on the screen, so only the status line, which is redrawn, is
    // compared here.
    RunUntilScriptEnds();
    EXPECT_EQ(StatusLine(), StatusOf(c.menu, c.item)) << ::testing::PrintToString(c.keys);
  }
}

// Disabled titles and items.

TEST_F(MenuTest, ADisabledTitleCanBeHighlightedButOpensNothing) {
  console.AltTap().Type("a").Key(kUp).Key(kDown).Key(kEnter);  // "a" is its hot key
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  // One bell for each of the four keys: the hot letter still moves the highlight to the title, but
  // neither it nor Up, Down or Enter can open the list.
  EXPECT_EQ(console.bells, 4);
  ExpectAttrs(1, 22, 11, DisabledOn(kSelected));
  EXPECT_EQ(Attr(1, 22) & 0x0F, Role(ColourRole::TekstUitgeschakeld) & 0x0F);
  ExpectAttrs(1, 3, 1, Role(kMenu));
  EXPECT_EQ(Attr(1, 4), Role(kHot));
  // Columns 21 and 23 are the frame and the inside of the list that would hang under this title,
  // whose start is 22.
  EXPECT_EQ(Ch(2, 21), kDesktop);
  EXPECT_EQ(Ch(2, 23), kDesktop);
  EXPECT_EQ(StatusLine(), StatusOf(3, 0));
}

TEST_F(MenuTest, MovingOntoADisabledTitleClosesTheListAndLeftRightThenOpenNone) {
  console.Key(kAltW, kAlt).Key(kRight);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 11), kDesktop);
  ExpectAttrs(1, 22, 11, DisabledOn(kSelected));
  EXPECT_EQ(Attr(1, 15), Role(kHot));  // back in the bar: hot letters stand out
  EXPECT_EQ(StatusLine(), StatusOf(3, 0));

  // Had Right opened the next list, Down would pick its second item.
  console.Key(kAltW, kAlt).Key(kRight).Key(kRight).Key(kDown).Key(kEnter);
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{4, 1}));
  // Moving onto a disabled title is silent; only an attempt to open it sounds the bell.
  EXPECT_EQ(console.bells, 0);
}

TEST_F(MenuTest, ItemsAreDrawnPlainCheckedDisabledOrAsARule) {
  // Disabled and checked at once, to show that the disabled look wins and the check mark is left
  // out.
  table[2][5].flags = MenuItemDisabled | MenuItemChecked;
  console.Key(kAltW, kAlt);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(Cells(3, 12, 19), "\xFBRegel verwijderen ");
  EXPECT_EQ(Attr(3, 19), Role(kSelectedHot));  // L0 + 1 + p = 11 + 1 + 7
  EXPECT_EQ(Cells(4, 12, 16), " Regel kopi\x89ren ");
  // The highlight covers the whole inside of the frame, 28 + 2 = 30 cells from column 12.
  ExpectAttrs(4, 12, 30, DisabledOn(kMenu));  // greyed, no hot letter
  EXPECT_EQ(Cells(5, 11, 32), "\xC3" + std::string(30, '\xC4') + "\xB4");
  EXPECT_EQ(Cells(6, 12, 12), " Sorteren...");
  EXPECT_EQ(Attr(6, 13), Role(kHot));
  EXPECT_EQ(Attr(6, 14), Role(kMenu));
  EXPECT_EQ(Cells(7, 12, 8), " Zoeken ");  // disabled and checked: no check mark
  ExpectAttrs(7, 12, 30, DisabledOn(kMenu));
}

TEST_F(MenuTest, ADisabledItemCanBeHighlightedButNotChosen) {
  console.Key(kAltW, kAlt).Key(kDown).Key(kEnter).Type("k").Press(4, 15).Release(4, 15);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  // One bell each for Enter, the hot letter and the mouse click. Row 4 is item 2, the disabled
  // one, and none of the three may close the list.
  EXPECT_EQ(console.bells, 3);
  EXPECT_EQ(Ch(2, 11), 218);  // still open
  ExpectAttrs(4, 12, 30, DisabledOn(kSelected));
  EXPECT_EQ(Attr(4, 12) & 0x0F, Role(ColourRole::TekstUitgeschakeld) & 0x0F);
  EXPECT_EQ(StatusLine(), StatusOf(2, 2));
}

// Hot keys.

TEST_F(MenuTest, ALetterWithoutAMatchIsQuietOnTheBarAndSoundsInAList) {
  console.AltTap().Type("q");
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(console.bells, 0);
  EXPECT_EQ(Ch(2, 2), kDesktop);
  EXPECT_EQ(Attr(1, 4), Role(kSelectedHot));

  // In a list the same letter does sound the bell, and list and highlight stay as they were.
  console.Key(kAltB, kAlt).Type("q");
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(console.bells, 1);
  EXPECT_EQ(Ch(2, 2), 218);
  EXPECT_EQ(StatusLine(), StatusOf(1, 1));
}

TEST_F(MenuTest, HotKeysOpenTitlesAndChooseItems) {
  struct Case {
    std::function<void()> script;
    Choice chosen;
  } cases[] = {
      {[this] { console.AltTap().Type("iI"); }, {5, 2}},
      {[this] { console.AltTap().Type("W").Key(kEnter); }, {2, 1}},
      {[this] { console.Key(kAltB, kAlt).Type("a"); }, {1, 4}},
      {[this] { console.Key(kAltB, kAlt).Key(kAltA, kAlt); }, {1, 4}},  // Alt+A in a list
      {[this] { console.Key(kAltH, kAlt).Type("X"); }, {6, 3}},
  };
  for (const Case& c : cases) {
    c.script();
    ASSERT_EQ(HandOver(), ModifierDown);
    EXPECT_EQ(Run(), c.chosen);
    // A choice made with Alt+A ends the menu before Alt is released. Left unread, that release
    // would be the first event of the next case and fail its HandOver() check.
    DrainInput();
  }
  EXPECT_EQ(console.bells, 0);
}

TEST_F(MenuTest, TheFirstEnabledMatchIsChosenAndOtherwiseTheLastMatchStaysLit) {
  // The new text is also 28 wide, so the list keeps the width that the colour checks below count
  // on.
  table[2][5].SetText("&Kolommen omwisselen  Ctrl+F8");
  console.Key(kAltW, kAlt).Key(kAltK, kAlt);  // item 2 matches first but is disabled
  ASSERT_EQ(HandOver(), ModifierDown);
  EXPECT_EQ(Run(), (Choice{2, 5}));
  EXPECT_EQ(console.bells, 0);
  DrainInput();

  // With both matches disabled the search runs to the end: one bell, and the highlight stays on
  // item 5 in row 7, not on item 2 in row 4.
  table[2][5].flags = MenuItemDisabled;
  console.Key(kAltW, kAlt).Type("k");
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(console.bells, 1);
  ExpectAttrs(7, 12, 30, DisabledOn(kSelected));
  ExpectAttrs(4, 12, 30, DisabledOn(kMenu));
}

// Geometry on the screen.

TEST_F(MenuTest, AListNearTheRightEdgeIsMovedLeft) {
  const std::string barEnd = Cells(1, 64, 17) + RenderAttributes(video).substr(63 * 2, 17 * 2);
  console.Key(kAltH, kAlt);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  // The left side is at 75 - 32 = 43 and the right side at 43 + 32 + 3 = 78; five slots put the
  // bottom in row 8.
  EXPECT_EQ(Ch(2, 43), 218);
  EXPECT_EQ(Ch(2, 78), 191);
  EXPECT_EQ(Ch(8, 43), 192);
  EXPECT_EQ(Ch(8, 78), 217);
  EXPECT_EQ(Attr(3, 79), 0);  // the shadow
  EXPECT_EQ(Attr(9, 80), 0);
  EXPECT_EQ(Attr(9, 45), 0);
  EXPECT_EQ(Cells(3, 45, 8), "Help geb");
  // Item 3, "Inde&x...", has its mark at position 5, so the hot letter is at 43 + 1 + 5 = 49.
  EXPECT_EQ(Ch(5, 49), 'x');
  EXPECT_EQ(Attr(5, 49), Role(kHot));
  EXPECT_EQ(Cells(1, 64, 17) + RenderAttributes(video).substr(63 * 2, 17 * 2), barEnd);
}

// The mouse.

TEST_F(MenuTest, PressAndReleaseOnATitleOpenItsListOnTheFirstItem) {
  Mouse().Press(1, 14).Release(1, 14);
  ASSERT_EQ(Event().code, MousePressed);  // the editor read the press and handed over
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 11), 218);
  ExpectAttrs(3, 12, 7, Role(kSelected));
  EXPECT_EQ(Attr(3, 19), Role(kSelectedHot));
  ExpectAttrs(3, 20, 22, Role(kSelected));
  ExpectAttrs(1, 12, 10, Role(kSelected));
  EXPECT_EQ(StatusLine(), StatusOf(2, 1));
}

TEST_F(MenuTest, ThePressThatMadeTheCallerHandOverIsReadFirst) {
  Mouse().Press(1, 14);  // still held
  ASSERT_EQ(Event().code, MousePressed);
  // Event() has already read the only press in the script, so the list can open only if RunMenu()
  // acts on that press before it asks for another event.
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 11), 218);
}

TEST_F(MenuTest, ReleasingOnAnItemChoosesIt) {
  const std::string before = Snapshot(2, 24);
  // Row 4 holds item 2, so one press, drag and release both opens the list and chooses from it.
  Mouse().Press(1, 5).Drag(4, 6).Release(4, 6);
  ASSERT_EQ(Event().code, MousePressed);
  EXPECT_EQ(Run(), (Choice{1, 2}));
  EXPECT_EQ(Snapshot(2, 24), before);

  Mouse().Click(1, 5).Click(6, 6);
  ASSERT_EQ(Event().code, MousePressed);
  EXPECT_EQ(Run(), (Choice{1, 4}));
}

TEST_F(MenuTest, ReleasingOnASeparatorOrOutsideTheListClosesIt) {
  const std::string before = Snapshot(2, 24);
  struct Cell {
    int row, col;
  } cells[] = {{5, 6}, {7, 6}, {3, 28}, {10, 40}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.col);
    Mouse().Press(1, 5).Drag(3, 6).Release(c.row, c.col);
    ASSERT_EQ(Event().code, MousePressed);
    EXPECT_EQ(Run(), (Choice{0, 0}));
    EXPECT_EQ(Snapshot(2, 24), before);
  }
}

TEST_F(MenuTest, ClickingTheTitleOfTheOpenListClosesIt) {
  const std::string before = Snapshot(2, 24);
  // Column 10 still belongs to the first title, which covers 3 to 11. The first click leaves the
  // list open after its release; the second closes it and ends the menu.
  Mouse().Click(1, 5).Click(1, 10);
  ASSERT_EQ(Event().code, MousePressed);
  EXPECT_EQ(Run(), (Choice{0, 0}));
  EXPECT_EQ(Snapshot(2, 24), before);

  Mouse().Click(1, 5).Click(1, 14);  // another title: its list opens
  ASSERT_EQ(Event().code, MousePressed);
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 11), 218);
  EXPECT_EQ(Ch(2, 2), kDesktop);
}

TEST_F(MenuTest, DraggingAlongTheBarOpensEachListAndSkipsDisabledTitles) {
  Mouse().Press(1, 5).Drag(1, 14).Release(1, 14);
  ASSERT_EQ(Event().code, MousePressed);
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 11), 218);
  EXPECT_EQ(Attr(3, 19), Role(kSelectedHot));

  Mouse().Press(1, 5).Drag(1, 25);
  ASSERT_EQ(Event().code, MousePressed);
  RunUntilScriptEnds();
  EXPECT_EQ(Ch(2, 2), kDesktop);
  ExpectAttrs(1, 22, 11, DisabledOn(kMenu));  // not highlighted
  ExpectAttrs(1, 3, 1, Role(kMenu));
  // The run above ended with the button still held. The release is read here so that the next
  // press starts from a button that is up.
  console.Release(1, 25);
  ASSERT_EQ(Event().code, MouseReleased);

  Mouse().Press(1, 5).Drag(1, 25).Release(1, 25);
  ASSERT_EQ(Event().code, MousePressed);
  EXPECT_EQ(Run(), (Choice{0, 0}));
}

TEST_F(MenuTest, DraggingAboveTheBarClosesTheListWithNoTitleLit) {
  Mouse().Press(2, 5).Drag(1, 5);
  ASSERT_EQ(Event().code, MousePressed);
  // The bar is placed in row 2 so that there is a row above it to drag to; the list then starts in
  // row 3.
  RunUntilScriptEnds(2);
  EXPECT_EQ(Ch(3, 3), kDesktop);
  ExpectAttrs(2, 3, 1, Role(kMenu));
  EXPECT_EQ(Attr(2, 4), Role(kHot));
  ExpectAttrs(2, 5, 7, Role(kMenu));
  EXPECT_EQ(StatusLine(), StatusOf(0, 0));
  console.Release(1, 5);
  ASSERT_EQ(Event().code, MouseReleased);

  Mouse().Press(2, 5).Drag(1, 5).Release(1, 5);
  ASSERT_EQ(Event().code, MousePressed);
  EXPECT_EQ(Run(0, 0, 2), (Choice{0, 0}));
}

TEST_F(MenuTest, APressOffTheTitlesWithNoListOpenLeaves) {
  struct Cell {
    int row, col;
  } cells[] = {{10, 10}, {25, 1}, {1, 2}, {1, 64}, {1, 75}};
  for (const Cell& c : cells) {
    Mouse().Click(c.row, c.col);
    ASSERT_EQ(Event().code, MousePressed);
    EXPECT_EQ(Run(), (Choice{0, 0})) << c.row << "," << c.col;
    EXPECT_EQ(Event().code, MouseReleased);  // the release is the caller's again
  }
  EXPECT_EQ(console.bells, 0);
}

// Help.

TEST_F(MenuTest, F1ShowsTheItemsTopicAndRedrawsItsHighlightAndStatusLine) {
  whileHelpShows = [this] {
    // Only the attributes are painted over, so the colours checked below prove that the menu
    // highlighted its cell again after the help call returned.
    screen.PaintAttributes(1, 1, 24, 80, 0x07);
    PutStatusLine(screen, " Help");
  };
  console.Key(kAltB, kAlt).Key(kDown).Key(kF1);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  EXPECT_EQ(helpAsked, std::vector<int>{2});
  ExpectAttrs(4, 3, 1, Role(kSelected));
  EXPECT_EQ(Attr(4, 4), Role(kSelectedHot));
  EXPECT_EQ(StatusLine(), StatusOf(1, 2));
}

TEST_F(MenuTest, F1OnTheBarShowsTheTitlesTopic) {
  whileHelpShows = [this] {
    screen.PaintAttributes(1, 1, 1, 80, 0x07);
    PutStatusLine(screen, " Help");
  };
  console.AltTap().Key(kRight).Key(kF1);
  ASSERT_EQ(HandOver(), ModifierDown);
  RunUntilScriptEnds();
  // Every title in this table has topic 48, so the status line below is what shows that the second
  // title is still current.
  EXPECT_EQ(helpAsked, std::vector<int>{48});
  ExpectAttrs(1, 12, 3, Role(kSelected));
  EXPECT_EQ(Attr(1, 15), Role(kSelectedHot));
  EXPECT_EQ(StatusLine(), StatusOf(2, 0));
}

}  // namespace
}  // namespace vk::testing
