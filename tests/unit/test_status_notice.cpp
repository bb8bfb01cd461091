/*
 * Checks the moving notice on the bottom row, both as a pure function of message and step and as a
 * timed wait on the fixture's virtual clock. NoticeLine gives the 80 characters for one step,
 * which the StatusNotice tests look for in row 25. The code variable goes in as the wait mode and
 * comes back as the key, or 0 when the time ran out.
 */
#include "screen_fixture.h"
#include "tui/status_notice.h"

namespace vk::testing {
namespace {

using StatusNoticeTest = ScreenTest;

TEST(NoticeLine, MovesRightAndWrapsPastColumn80) {
  std::string message;
  for (int i = 0; i < 77; ++i) message += static_cast<char>('A' + i % 26);
  EXPECT_EQ(NoticeLine(message, 1), message + "   ");
  EXPECT_EQ(NoticeLine(message, 4), "   " + message);  // fills the row exactly
  const std::string fifth = NoticeLine(message, 5);
  EXPECT_EQ(fifth.size(), 80u);
  EXPECT_EQ(fifth.substr(4, 76), message.substr(0, 76));
  EXPECT_EQ(fifth[0], message[76]);  // the last character wrapped to column 1
  EXPECT_EQ(fifth.substr(1, 3), "   ");
  // Step 79 puts 78 blanks before the text, so "x" stands in column 79 and one blank closes the
  // row.
  EXPECT_EQ(NoticeLine("x", 79), std::string(78, ' ') + "x ");
}

TEST_F(StatusNoticeTest, ReturnsAfterThreeSecondsWithoutInput) {
  const std::int64_t start = console.Virtual().MonotonicMs();
  int code = 0;
  StatusNotice(screen, code, "Klaar");
  EXPECT_EQ(code, 0);
  const std::int64_t elapsed = console.Virtual().MonotonicMs() - start;
  EXPECT_GE(elapsed, 3000);
  EXPECT_LT(elapsed, 3100);
  // It moved one column per 0.07 s: 43 steps in 3 s.
  EXPECT_EQ(Row(25).find("Klaar"), 42u);
  EXPECT_EQ(video.At(25, 1).attr, settings.Colour(ColourRole::Statusbalk));
}

TEST_F(StatusNoticeTest, AKeyEndsItEarlyAndIsReturned) {
  console.Wait(500).Type("q");
  int code = 0;
  StatusNotice(screen, code, "Klaar");
  EXPECT_EQ(code, 'q');
  EXPECT_LT(console.Virtual().MonotonicMs(), 600);
}

TEST_F(StatusNoticeTest, MinusOneWaitsForInputHoweverLong) {
  console.Wait(60000).Key(13);
  // The value on entry selects the mode: -1 switches off the three-second limit that the tests
  // starting with 0 run into.
  int code = -1;
  StatusNotice(screen, code, "");
  EXPECT_EQ(code, 13);
  EXPECT_GE(console.Virtual().MonotonicMs(), 60000);
  bool shown = false;  // the standard text, at whatever step it had reached
  for (int step = 1; step < 80; ++step) shown = shown || Row(25) == NoticeLine(kPressAnyKey, step);
  EXPECT_TRUE(shown) << Row(25);
}

}  // namespace
}  // namespace vk::testing
