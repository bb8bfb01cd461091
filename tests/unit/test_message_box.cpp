/*
 * Drives the modal message box from a scripted console. Each test queues its keys and mouse events
 * first and then calls Show, which uses them up until a button is chosen and returns that button's
 * name in capitals, or ESCAPE. If the script runs out while the box still waits, ScriptEnded is
 * thrown, and the geometry test relies on that to examine a box that is still open.
 */
#include "screen_fixture.h"
#include "tui/message_box.h"

namespace vk::testing {
namespace {

class MessageBoxTest : public ScreenTest {
 protected:
  // MessageBox writes the focused button back into the set, so the set is kept in a member that a
  // test can read afterwards. Assigning it first makes each call start from a fresh set.
  std::string Show(std::string_view text, int set, std::string_view title, int topic) {
    buttons = set;
    return MessageBox(kit, text, buttons, title, topic);
  }

  Clipboard clipboard;
  std::vector<int> helpAsked;
  Toolkit kit{screen, clipboard, [this](int topic) { helpAsked.push_back(topic); }};
  int buttons = 0;
};

TEST(MessageLines, SplitAtBarsWithoutATrailingEmptyLine) {
  EXPECT_EQ(MessageLines("een|twee"), (std::vector<std::string>{"een", "twee"}));
  EXPECT_EQ(MessageLines("een|"), (std::vector<std::string>{"een"}));
  EXPECT_EQ(MessageLines("een||drie"), (std::vector<std::string>{"een", "", "drie"}));
  EXPECT_TRUE(MessageLines("").empty());
}

TEST_F(MessageBoxTest, GeometryTitleTextAndStatusLine) {
  screen.ResetDesktop();
  EXPECT_THROW(Show("1234567890", 4, "Fout", 0), ScriptedConsole::ScriptEnded);
  // w = max(11, 30, 8) = 30: a window 33 wide at column (73 - 30) / 2 = 21,
  // row (25 - 1 - 6) / 2 = 9, 7 rows high.
  EXPECT_EQ(video.At(15, 21).ch, 200);
  EXPECT_EQ(video.At(15, 53).ch, 188);
  EXPECT_EQ(video.At(16, 54).attr, 0);  // shadow
  // Position 14 counts from 1 at the left border in column 21, so the title starts in column 34,
  // ten cells after column 24.
  EXPECT_EQ(Cells(9, 24, 29), std::string(10, ' ') + "Fout" + std::string(15, ' '));  // (33 - 4) / 2 = 14.5: position 14
  EXPECT_EQ(Cells(9, 21, 3), "[-]");
  EXPECT_EQ(Cells(11, 23, 10), "1234567890");
  EXPECT_EQ(video.At(11, 23).attr, settings.Colour(ColourRole::SecundairVenster));
  EXPECT_EQ(Cells(25, 1, 58), std::string(kDialogStatusText));
  // The buttons centred: column 21 + (30 - 30 + 9) / 2 = 25.
  EXPECT_EQ(Cells(13, 25, 6), "  Ja  ");
  EXPECT_EQ(Cells(13, 39, 7), "  Nee  ");
}

TEST_F(MessageBoxTest, EnterEscAndF1WithoutHelp) {
  screen.ResetDesktop();
  const VideoBuffer before = video;
  console.Key(-59).Key(13);
  EXPECT_EQ(Show("Geen helpbestand", 0, "Fout", 0), "OK");
  EXPECT_TRUE(helpAsked.empty());
  // The rows above the status line must come back exactly as they were; row 25 is checked apart
  // because it ends up blank.
  EXPECT_EQ(RenderText(video).substr(0, 24 * 81), RenderText(before).substr(0, 24 * 81));
  EXPECT_EQ(Row(25), std::string(80, ' '));
  console.Key(27);
  EXPECT_EQ(Show("Geen helpbestand", 0, "Fout", 0), "ESCAPE");
}

TEST_F(MessageBoxTest, F1OpensTheTopicAndTheBoxGoesOn) {
  // The keys after F1 still reach the box, so asking for help does not end it. Tab moves the focus
  // from Ja to Nee and Enter chooses it.
  console.Key(-59).Key(-77).Key(9).Key(13);
  EXPECT_EQ(Show("Het huidige bestand is gewijzigd.|Wil je het nu opslaan?", 3, "Gewijzigd", 35),
            "NEE");
  EXPECT_EQ(helpAsked, std::vector<int>{35});
}

TEST_F(MessageBoxTest, TabWrapsWithinTheRow) {
  console.Key(9).Key(9).Key(9).Key(13);  // OK -> Annuleren -> Help -> back to OK
  EXPECT_EQ(Show("x", 1, "t", 0), "OK");
  console.Key(-15).Key(13);  // Shift+Tab on OK stays on OK
  EXPECT_EQ(Show("x", 1, "t", 0), "OK");
  console.Key(9).Key(13);
  EXPECT_EQ(Show("x", 1, "t", 0), "ANNULEREN");
  // Bits 0x300 hold the focused button counted from 0, so Annuleren, the second one, gives 0x100.
  EXPECT_EQ(buttons & 0x300, 0x100);  // the focus is kept for the next call
}

TEST_F(MessageBoxTest, CloseBoxClickIsEscape) {
  // Set 0 with a one-line text: w = 15, the window at column 29, row 9.
  console.Press(9, 30).Release(9, 30);
  // Column 29 is (73 - 15) / 2, so the press and release in column 30 hit the middle of "[-]".
  EXPECT_EQ(Show("abc", 0, "Fout", 0), "ESCAPE");
}

TEST_F(MessageBoxTest, AClickOutsideTheButtonsIsIgnored) {
  console.Click(2, 2).Key(13);
  EXPECT_EQ(Show("abc", 4, "Fout", 0), "JA");
}

}  // namespace
}  // namespace vk::testing
