// What the keyboard and mouse look like to the program: the state a PC keeps
// (modifier keys held, Insert toggle, left button, pointer cell, keyboard buffer)
// and the steps that still have to reach it. A terminal reports a modifier only
// with a key, so a modified key becomes three steps, as a PC keyboard would give
// them: modifier down, the key, modifier up. The event routine applies one step per
// polling pass, so a caller watching a modifier sees it go down before the key.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/key_decoder.h"

namespace vk {

constexpr int kInsertKey = -82;

struct InputState {
  std::uint8_t mods = 0;  // ModifierBits held down
  bool insert = false;    // the Insert toggle
  bool leftDown = false;
  int row = 1;            // pointer cell
  int col = 1;
  std::deque<int> keys;   // keyboard buffer
  bool refused = false;   // a typed character could not be taken
};

class InputQueue {
 public:
  void Push(const DecodedInput& input);
  void PushKey(int code, std::uint8_t mods);
  // A bare Alt press and release (F10 stands for it).
  void PushAltTap();
  void PushMouse(DecodedInput::Kind kind, int row, int col);

  bool Pending() const { return !held_ && !steps_.empty(); }
  // While held (the terminal is too small to show the screen) nothing is applied.
  void SetHeld(bool held) { held_ = held; }
  // Applies the oldest step to the state; false when there was none.
  bool ApplyNext();
  void DropPending() { steps_.clear(); }

  const InputState& State() const { return state_; }
  // Takes the oldest key from the keyboard buffer; 0 when it is empty.
  int TakeKey();
  // True once for every refused character.
  bool TakeRefused();

 private:
  struct Step {
    enum class Kind : std::uint8_t { Mods, Key, Press, Move, Release, Refused } kind;
    int code = 0;
    std::uint8_t mods = 0;
    int row = 0;
    int col = 0;
  };
  void PushMods(std::uint8_t mods) { steps_.push_back({Step::Kind::Mods, 0, mods, 0, 0}); }
  // The modifiers the queued steps will leave held (the last Mods step, else the state).
  std::uint8_t ModsAfterQueue() const;

  InputState state_;
  std::deque<Step> steps_;
  bool held_ = false;
};

}  // namespace vk
