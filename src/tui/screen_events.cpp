// GetEvent and the keyboard and mouse state behind it.
#include <algorithm>
#include <cmath>

#include "tui/screen.h"

namespace vk {

namespace {
constexpr std::int64_t kDoubleClickMs = 300;
// Held-button loops call GetEvent back to back; pace them so they do not burn the CPU.
constexpr std::int64_t kHeldPacingMs = 30;
}  // namespace

int Screen::MouseReset() {
  pointerHides_ = 1;
  return console_.MouseAvailable() ? 3 : 0;
}

void Screen::MousePosition(int& row, int& col) const {
  const InputState& in = console_.Input().State();
  row = in.row;
  col = in.col;
}

// Flags here are -1 for true and 0 for false. The right button is reported as up at all times.
void Screen::MouseButtons(int& left, int& right) const {
  left = console_.Input().State().leftDown ? -1 : 0;
  right = 0;
}

void Screen::MouseRange(int, int, int, int) {
  // The pointer cannot leave the terminal; reports outside the screen are clipped there.
}

void Screen::LockKeyStates(int& insert, int& capsLock, int& numLock, int& scrollLock) const {
  insert = console_.Input().State().insert ? -1 : 0;
  capsLock = numLock = scrollLock = 0;
}

void Screen::ShiftKeyStates(int& leftShift, int& rightShift, int& ctrl, int& alt) const {
  const std::uint8_t mods = console_.Input().State().mods;
  leftShift = (mods & kShift) ? -1 : 0;  // a terminal does not tell left from right
  rightShift = 0;
  ctrl = (mods & kCtrl) ? -1 : 0;
  alt = (mods & kAlt) ? -1 : 0;
}

// Waits until 30 ms after the last MouseHeld report, unless input is already pending. With that
// report at 1000 and the time now 1010, it waits until 1030 at the latest.
void Screen::PaceHeldButton() {
  Clock& clock = console_.GetClock();
  console_.Pump();
  const std::int64_t due = events_.lastHeldMs + kHeldPacingMs;
  if (!console_.Input().Pending() && clock.MonotonicMs() < due) WaitUntil(due, false);
}

// A positive timeout waits at most that many seconds, 0 waits until something happens, and a
// negative one returns 0 and makes the next call repeat the last event. On entry a nonzero shift,
// ctrl or alt asks for changes of that key to be reported as events; on return they hold its
// state. Row and col change only with a mouse event or a repeated one.
int Screen::GetEvent(int& row, int& col, int& shift, int& ctrl, int& alt, float timeout) {
  EventState& st = events_;
  if (st.requeue) {
    st.requeue = false;
    // Undoes the packing col * 128 + row: 1541 gives row 5 and column 12.
    row = st.lastPosition % 128;
    col = st.lastPosition / 128;
    shift = st.shiftBit ? -1 : 0;
    ctrl = st.ctrlBit ? -1 : 0;
    alt = st.altBit ? -1 : 0;
    return st.lastEvent;
  }
  if (timeout < 0) {
    st.requeue = true;
    return 0;
  }

  const bool watchShift = shift != 0;
  const bool watchCtrl = ctrl != 0;
  const bool watchAlt = alt != 0;
  Clock& clock = console_.GetClock();
  InputQueue& input = console_.Input();
  const std::int64_t deadline =
      timeout > 0 ? clock.MonotonicMs() + static_cast<std::int64_t>(std::lround(timeout * 1000.0f))
                  : 0;
  if (timeout == 0 && st.heldBit && MouseInUse()) PaceHeldButton();

  int event = 0;
  int leftShift = 0, rightShift = 0, ctrlNow = 0, altNow = 0;
  for (;;) {
    console_.Pump();
    input.ApplyNext();
    const std::int64_t now = clock.MonotonicMs();

    if (MouseInUse()) {
      int left = 0, right = 0;
      MouseButtons(left, right);
      if (!st.heldBit && left) {
        event = MousePressed;
        MousePosition(row, col);
        // Each press restarts the interval, so presses at 1000, 1250 and 1500 ms give one
        // MousePressed and then two MouseDoubleClick events.
        if (st.lastPressMs && now - *st.lastPressMs <= kDoubleClickMs) event = MouseDoubleClick;
        st.lastPressMs = now;
        st.heldBit = true;
      } else if (st.heldBit && timeout == 0 && left) {
        event = MouseHeld;
        MousePosition(row, col);
        st.lastHeldMs = now;
      } else if (st.heldBit && timeout == 0) {
        // Held and released are reported only with timeout 0. After a press, heldBit stays set
        // through calls with a positive timeout, until a call with timeout 0 sees the button up.
        event = MouseReleased;
        MousePosition(row, col);
        st.heldBit = false;
      }
    }

    ShiftKeyStates(leftShift, rightShift, ctrlNow, altNow);
    const bool shiftNow = leftShift || rightShift;

    int insert = 0, caps = 0, num = 0, scroll = 0;
    LockKeyStates(insert, caps, num, scroll);
    // The cursor shape is set only when the insert state flips, so other calls leave a shape
    // chosen elsewhere alone.
    if ((insert != 0) != st.lastInsert) {
      st.lastInsert = insert != 0;
      if (st.lastInsert) {
        SetCursor(std::nullopt, std::nullopt, std::nullopt, 0, 14);
      } else {
        SetCursor(std::nullopt, std::nullopt, std::nullopt, 12, 13);
      }
    }

    // Compares the key with the state kept in its bit and reports only a difference. A later watch
    // in the same pass overwrites the event of an earlier one.
    auto watch = [&event](bool watched, bool& bit, bool down) {
      if (!watched) return;
      if (!bit && down) {
        bit = true;
        event = ModifierDown;
      } else if (bit && !down) {
        bit = false;
        event = ModifierUp;
      }
    };
    watch(watchShift, st.shiftBit, shiftNow);
    watch(watchCtrl, st.ctrlBit, ctrlNow != 0);
    watch(watchAlt, st.altBit, altNow != 0);

    if (input.TakeRefused()) ErrorSound();
    // Taken last, so a key wins over a mouse or modifier event found in the same pass.
    if (const int key = input.TakeKey()) event = key;

    if (event != 0) break;
    if (timeout > 0 && now >= deadline) break;
    // Work off input that is already queued before going to sleep.
    if (input.Pending()) continue;
    // With timeout 0 the wake time is a day away; if nothing has happened by then, the loop simply
    // waits again.
    std::int64_t wake = timeout > 0 ? deadline : now + 24 * 3600 * 1000;
    WaitUntil(wake, timeout > 0);
  }

  shift = (leftShift || rightShift) ? -1 : 0;
  ctrl = ctrlNow;
  alt = altNow;
  // Stored for unwatched keys too, so a later call that does watch one reports only what changed
  // after this return.
  st.shiftBit = shift != 0;
  st.ctrlBit = ctrl != 0;
  st.altBit = alt != 0;
  st.lastPosition = col * 128 + row;
  st.lastEvent = event;
  return event;
}

// May return before wakeAtMs, on input or when the clock must tick, so a caller with a deadline
// has to check it again. The screen is presented before blocking; otherwise changes drawn so far
// would stay unseen during the wait.
void Screen::WaitUntil(std::int64_t wakeAtMs, bool programDeadline) {
  Clock& clock = console_.GetClock();
  TickIfSecondChanged();
  std::int64_t wake = wakeAtMs;
  if (clockRunning_) {
    // Wake at the next change of second for the clock on row 1.
    const double t = clock.TimeOfDay();
    // At 100.25 seconds this gives 750 ms. Rounding up keeps the wake from falling just before the
    // change of second.
    const auto toNextSecond =
        static_cast<std::int64_t>(std::ceil((std::floor(t) + 1.0 - t) * 1000.0));
    const std::int64_t tick = clock.MonotonicMs() + std::max<std::int64_t>(toNextSecond, 1);
    wake = std::min(wake, tick);
  }
  Present();
  console_.WaitForInput(wake, programDeadline);
  TickIfSecondChanged();
}

}  // namespace vk
