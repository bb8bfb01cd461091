#include <string>
#include <vector>

#include "screen_fixture.h"

namespace vk::testing {
namespace {

using ScreenVideo = ScreenTest;

TEST_F(ScreenVideo, PutTextWrapsOntoFollowingRows) {
  screen.PutText(std::string(160, 'x'), 2, 1, 0x1F);
  EXPECT_EQ(Row(2), std::string(80, 'x'));
  EXPECT_EQ(Row(3), std::string(80, 'x'));
  EXPECT_EQ(video.At(4, 1).ch, ' ');
  EXPECT_EQ(video.At(3, 80).attr, 0x1F);
}

TEST_F(ScreenVideo, EmptyTextWritesNothingAndLeavesPointerAlone) {
  screen.MouseShow();
  const VideoBuffer before = video;
  screen.PutText("", 1, 1, 0x70);
  EXPECT_EQ(RenderAttributes(video), RenderAttributes(before));
  EXPECT_FALSE(screen.PointerHidden());
}

TEST_F(ScreenVideo, PointerIsShownAgainAfterWritingUnderIt) {
  screen.MouseShow();
  console.Press(3, 10);
  console.Pump();
  console.Input().ApplyNext();
  screen.PutText("abc", 3, 9, 7);
  EXPECT_FALSE(screen.PointerHidden());
  EXPECT_EQ(Row(3).substr(8, 3), "abc");
}

TEST_F(ScreenVideo, TextPastTheLastRowIsCutOff) {
  screen.PutText(std::string(200, 'y'), 25, 1, 7);
  EXPECT_EQ(Row(25), std::string(80, 'y'));
}

TEST_F(ScreenVideo, ScrollByBoxHeightBlanksInTopLeftAttribute) {
  for (int r = 5; r <= 8; ++r) screen.PutText("abcdef", r, 10, static_cast<std::uint8_t>(0x10 + r));
  screen.ScrollBoxUp(5, 10, 4, 6, 0x00, 4);
  for (int r = 5; r <= 8; ++r) {
    EXPECT_EQ(Row(r).substr(9, 6), "      ") << r;
    for (int c = 10; c <= 15; ++c) EXPECT_EQ(video.At(r, c).attr, 0x15);
  }
}

TEST_F(ScreenVideo, ScrollMovesRowsInsideTheBoxOnly) {
  screen.PutText("1111", 5, 1, 0x21);
  screen.PutText("2222", 6, 1, 0x22);
  screen.PutText("3333", 7, 1, 0x23);
  screen.ScrollBoxUp(5, 1, 3, 3, 0, 1);
  EXPECT_EQ(Row(5).substr(0, 4), "2221");
  EXPECT_EQ(Row(6).substr(0, 4), "3332");
  EXPECT_EQ(Row(7).substr(0, 4), "   3");
  EXPECT_EQ(video.At(7, 1).attr, 0x21);  // blank in the old top-left attribute
  screen.ScrollBoxDown(5, 1, 3, 3, 0, 2);
  EXPECT_EQ(Row(5).substr(0, 4), "   1");
  EXPECT_EQ(Row(7).substr(0, 4), "2223");
}

TEST_F(ScreenVideo, CopyRoundTripAndPaint) {
  screen.PutText("hello", 10, 20, 0x4E);
  std::vector<std::uint8_t> saved;
  screen.CopyScreenToBuffer(saved, 10, 20, 11, 24);
  ASSERT_EQ(saved.size(), 20u);
  EXPECT_EQ(saved[0], 'h');
  EXPECT_EQ(saved[1], 0x4E);
  screen.PaintAttributes(10, 20, 1, 5, 0x07);
  EXPECT_EQ(screen.CellAttribute(10, 22), 0x07);
  screen.PutText("xxxxx", 10, 20, 0x07);
  screen.CopyBufferToScreen(saved, 10, 20, 11, 24);
  EXPECT_EQ(Row(10).substr(19, 5), "hello");
  EXPECT_EQ(screen.CellAttribute(10, 24), 0x4E);
}

TEST_F(ScreenVideo, ResetDesktopDrawsMenuBarPatternAndStatusBar) {
  settings.Regels = 43;
  screen.ResetDesktop();
  ASSERT_EQ(video.Rows(), 43);
  EXPECT_EQ(Row(1).substr(71, 8), "12:00:00");
  EXPECT_EQ(video.At(1, 1).attr, settings.Colour(ColourRole::Menu));
  for (int r = 2; r <= 42; ++r) {
    EXPECT_EQ(video.At(r, 1).ch, 176);
    EXPECT_EQ(video.At(r, 80).attr, settings.Colour(ColourRole::Achtergrond));
  }
  EXPECT_EQ(Row(43), std::string(80, ' '));
  EXPECT_EQ(video.At(43, 40).attr, settings.Colour(ColourRole::Statusbalk));
  EXPECT_EQ(screen.CursorShown(), 0);
  EXPECT_FALSE(video.blinking);
}

TEST(ClockText, RoundsHundredthsAndWrapsAtMidnight) {
  struct Case {
    double t;
    const char* text;
  } cases[] = {
      {0.0, "00:00:00"},          {3661.49, "01:01:01"}, {3661.50, "01:01:02"},
      {86399.49, "23:59:59"},     {86399.5, "00:00:00"}, {45296.0, "12:34:56"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatClockTime(c.t), c.text) << c.t;
}

}  // namespace
}  // namespace vk::testing
