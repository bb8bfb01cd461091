#include "screen_fixture.h"
#include "tui/message_box.h"

namespace vk::testing {
namespace {

class MessageBoxTest : public ScreenTest {
 protected:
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
  EXPECT_EQ(Row(9).substr(20, 33), std::string(14, ' ') + "Fout" + std::string(15, ' '));
  EXPECT_EQ(Row(9).substr(20, 3), "[-]");
  EXPECT_EQ(Row(11).substr(22, 10), "1234567890");
  EXPECT_EQ(video.At(11, 23).attr, settings.Colour(ColourRole::SecundairVenster));
  EXPECT_EQ(Row(25).substr(0, 58), std::string(kDialogStatusText));
  EXPECT_NE(Row(13).find("Ja"), std::string::npos);
  EXPECT_NE(Row(13).find("Nee"), std::string::npos);
}

TEST_F(MessageBoxTest, EnterEscAndF1WithoutHelp) {
  screen.ResetDesktop();
  const VideoBuffer before = video;
  console.Key(-59).Key(13);
  EXPECT_EQ(Show("Geen helpbestand", 0, "Fout", 0), "OK");
  EXPECT_TRUE(helpAsked.empty());
  EXPECT_EQ(RenderText(video).substr(0, 24 * 81), RenderText(before).substr(0, 24 * 81));
  EXPECT_EQ(Row(25), std::string(80, ' '));
  console.Key(27);
  EXPECT_EQ(Show("Geen helpbestand", 0, "Fout", 0), "ESCAPE");
}

TEST_F(MessageBoxTest, F1OpensTheTopicAndTheBoxGoesOn) {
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
  EXPECT_EQ(buttons & 0x300, 0x100);  // the focus is kept for the next call
}

TEST_F(MessageBoxTest, CloseBoxClickIsEscape) {
  // Set 0 with a one-line text: w = 15, the window at column 29, row 9.
  console.Press(9, 30).Release(9, 30);
  EXPECT_EQ(Show("abc", 0, "Fout", 0), "ESCAPE");
}

TEST_F(MessageBoxTest, AClickOutsideTheButtonsIsIgnored) {
  console.Click(2, 2).Key(13);
  EXPECT_EQ(Show("abc", 4, "Fout", 0), "JA");
}

}  // namespace
}  // namespace vk::testing
