/*
 * Tests how scripted keys and mouse actions become event codes. Each test queues input on the
 * fixture's console and then calls Event, which gives one event per call with position and
 * modifier state. Time is virtual, so waits and clock ticks come out exact. What a call leaves
 * behind, such as a pending release, the last event or the Insert state, shapes the next one, so
 * the order of calls matters.
 */
#include "screen_fixture.h"

namespace vk::testing {
namespace {

using GetEvent = ScreenTest;

TEST_F(GetEvent, KeysComeAsTheirCodesAndKeepTheCallersPosition) {
  console.Type("a").Key(-72).Key(130);
  EventResult e = Event();
  EXPECT_EQ(e.code, 'a');
  EXPECT_EQ(e.row, 0);  // not a mouse event: row and col stay as passed
  EXPECT_EQ(Event().code, -72);
  EXPECT_EQ(Event().code, 130);
}

TEST_F(GetEvent, NegativeTimeoutRequeuesThePreviousEvent) {
  console.Key(-75, kShift).Press(7, 33).Release(7, 33);
  EventResult first = Event();
  ASSERT_EQ(first.code, -75);
  EXPECT_EQ(first.shift, -1);
  EventResult mouse = Event();
  ASSERT_EQ(mouse.code, MousePressed);
  // This call delivers nothing itself. It puts the last event back, so the next call returns the
  // same press, position included, ahead of the waiting release.
  EXPECT_EQ(Event(-1).code, 0);
  EventResult again = Event();  // no waiting: the script is not consulted
  EXPECT_EQ(again.code, MousePressed);
  EXPECT_EQ(again.row, 7);
  EXPECT_EQ(again.col, 33);
  EXPECT_EQ(again.shift, 0);
  EXPECT_EQ(Event().code, MouseReleased);
}

// The limit is inclusive: a wait of 300 ms still gives a double click, 310 ms a plain press. The
// releases are reported either way.
TEST_F(GetEvent, DoubleClickWithinThreeTenthsOfASecond) {
  struct Case {
    int gapMs;
    int secondPress;
  } cases[] = {{300, MouseDoubleClick}, {310, MousePressed}, {0, MouseDoubleClick}};
  for (const Case& c : cases) {
    // Each case has its own console and Screen, so the last press of one case cannot pair with the
    // first press of the next.
    ScriptedConsole fresh;
    VideoBuffer buffer;
    Screen s(fresh, buffer, settings);
    fresh.Press(2, 2).Release(2, 2).Wait(c.gapMs).Press(2, 2).Release(2, 2);
    int codes[4];
    for (int& code : codes) {
      int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
      code = s.GetEvent(row, col, shift, ctrl, alt, 0);
    }
    EXPECT_EQ(codes[0], MousePressed) << c.gapMs;
    EXPECT_EQ(codes[1], MouseReleased) << c.gapMs;
    EXPECT_EQ(codes[2], c.secondPress) << c.gapMs;
    EXPECT_EQ(codes[3], MouseReleased) << c.gapMs;
  }
}

TEST_F(GetEvent, HeldButtonRepeatsPacedUntilReleased) {
  // The drag gives no code of its own: it arrives among the MouseHeld events, and the release then
  // carries column 9.
  console.Press(4, 5).Wait(100).Drag(4, 9).Wait(100).Release(4, 9);
  ASSERT_EQ(Event().code, MousePressed);
  const std::int64_t start = console.Virtual().MonotonicMs();
  int held = 0;
  EventResult e{};
  while ((e = Event()).code == MouseHeld) ++held;
  EXPECT_EQ(e.code, MouseReleased);
  EXPECT_EQ(e.col, 9);
  // 200 ms of holding at one event per 30 ms at most.
  EXPECT_GE(held, 5);
  // 200 / 30 lies between 6 and 7, so the range of 5 to 8 leaves room at both ends.
  EXPECT_LE(held, 8);
  EXPECT_GE(console.Virtual().MonotonicMs() - start, 200);
}

TEST_F(GetEvent, WithATimeoutOnlyPressesAreReported) {
  console.Press(3, 3).Release(3, 3);
  EXPECT_EQ(Event(1.0f).code, MousePressed);
  EXPECT_EQ(Event(1.0f).code, 0);  // the release waits for a call without time-out
  EXPECT_EQ(Event().code, MouseReleased);
}

TEST_F(GetEvent, TimeoutReturnsNothingAfterItsVirtualTime) {
  const std::int64_t start = console.Virtual().MonotonicMs();
  EXPECT_EQ(Event(2.0f).code, 0);
  EXPECT_EQ(console.Virtual().MonotonicMs() - start, 2000);
}

TEST_F(GetEvent, WatchedModifierGivesDownAndUpEvents) {
  // With Alt watched (the last argument of Event), this one key takes three calls: modifier down,
  // the key, modifier up.
  console.Key(-48, kAlt);
  EventResult down = Event(0, false, false, true);
  EXPECT_EQ(down.code, ModifierDown);
  EXPECT_EQ(down.alt, -1);
  EventResult key = Event(0, false, false, true);
  EXPECT_EQ(key.code, -48);
  EXPECT_EQ(key.alt, -1);
  EventResult up = Event(0, false, false, true);
  EXPECT_EQ(up.code, ModifierUp);
  EXPECT_EQ(up.alt, 0);
}

TEST_F(GetEvent, UnwatchedModifierIsOnlyReportedAsState) {
  console.Key(-107, kAlt).Type("x");
  EventResult key = Event();
  EXPECT_EQ(key.code, -107);
  EXPECT_EQ(key.alt, -1);
  EventResult next = Event();
  EXPECT_EQ(next.code, 'x');
  EXPECT_EQ(next.alt, 0);
}

TEST_F(GetEvent, AltTapIsAnAltPressAndRelease) {
  console.AltTap();
  EXPECT_EQ(Event(0, false, false, true).code, ModifierDown);
  EXPECT_EQ(Event(0, false, false, true).code, ModifierUp);
  EXPECT_TRUE(console.ScriptUsedUp());
}

TEST_F(GetEvent, InsertToggleSwitchesTheCursorShape) {
  screen.SetCursor(5, 6, true, 12, 13);
  console.Key(-82).Key(-82);
  EXPECT_EQ(Event().code, -82);
  EXPECT_EQ(video.cursor.start, 0);
  EXPECT_EQ(video.cursor.stop, 14);
  int insert = 0, caps = 0, num = 0, scroll = 0;
  screen.LockKeyStates(insert, caps, num, scroll);
  EXPECT_EQ(insert, -1);
  EXPECT_EQ(Event().code, -82);
  EXPECT_EQ(video.cursor.start, 12);
  EXPECT_EQ(video.cursor.stop, 13);
  EXPECT_EQ(video.cursor.row, 5);
  EXPECT_TRUE(video.cursor.shown);
}

TEST_F(GetEvent, RefusedCharacterSoundsTheErrorAndIsSkipped) {
  console.Refuse().Type("q");
  EXPECT_EQ(Event().code, 'q');
  EXPECT_EQ(console.bells, 1);
  settings.Pieptoon = false;
  // With Pieptoon off the refused input is still skipped, but silently, so the count stays at 1.
  console.Refuse().Type("r");
  EXPECT_EQ(Event().code, 'r');
  EXPECT_EQ(console.bells, 1);
}

TEST_F(GetEvent, MouseIsIgnoredWhenNotInUse) {
  settings.Muis = false;
  console.Click(3, 3).Type("k");
  EXPECT_EQ(Event().code, 'k');
}

TEST_F(GetEvent, ClockTicksWhileWaitingAndPresentsBeforeBlocking) {
  screen.ResetDesktop();
  screen.StartClock();
  console.Wait(3000);
  // This call waits without a limit and no event comes, so the exception is the expected way out
  // once the 3000 ms are used up.
  EXPECT_THROW(Event(), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(RowText(console.shown, 1).substr(71, 8), "12:00:03");
  EXPECT_GE(console.presents, 4);
}

TEST_F(GetEvent, ScriptEndedWhenWaitingForeverWithNothingLeft) {
  EXPECT_THROW(Event(), ScriptedConsole::ScriptEnded);
}

}  // namespace
}  // namespace vk::testing
