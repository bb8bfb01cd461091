/*
 * Splits each decoded input into small steps at the back of a queue and applies them from the
 * front, one per call. The Push functions only queue; ApplyNext moves a step into the state, and
 * the Take functions consume what it left there. A key or click is therefore invisible in the
 * state until its step is applied.
 */
#include "platform/input_queue.h"

namespace vk {

void InputQueue::Push(const DecodedInput& input) {
  using Kind = DecodedInput::Kind;
  switch (input.kind) {
    case Kind::Key: PushKey(input.code, input.mods); break;
    case Kind::AltTap: PushAltTap(); break;
    case Kind::MousePress:
    case Kind::MouseDrag:
    case Kind::MouseRelease: PushMouse(input.kind, input.row, input.col); break;
    case Kind::Refused: steps_.push_back({Step::Kind::Refused}); break;
  }
}

std::uint8_t InputQueue::ModsAfterQueue() const {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    if (it->kind == Step::Kind::Mods) return it->mods;
  }
  return state_.mods;
}

// Alt+B (code -48, mods 4) on an idle queue becomes Mods 4, Key -48, Mods 0. Comparing with the
// queue's tail also releases a modifier still held because DropPending discarded its release step.
void InputQueue::PushKey(int code, std::uint8_t mods) {
  const std::uint8_t before = ModsAfterQueue();
  if (mods != before) PushMods(mods);
  steps_.push_back({Step::Kind::Key, code, mods});
  if (mods != 0) PushMods(0);
}

void InputQueue::PushAltTap() {
  const std::uint8_t before = ModsAfterQueue();
  PushMods(static_cast<std::uint8_t>(before | kAlt));
  PushMods(static_cast<std::uint8_t>(before & ~kAlt));
}

void InputQueue::PushMouse(DecodedInput::Kind kind, int row, int col) {
  Step::Kind step = Step::Kind::Move;
  if (kind == DecodedInput::Kind::MousePress) step = Step::Kind::Press;
  if (kind == DecodedInput::Kind::MouseRelease) step = Step::Kind::Release;
  steps_.push_back({step, 0, 0, row, col});
}

bool InputQueue::ApplyNext() {
  if (!Pending()) return false;
  // Copied, not referenced, because pop_front destroys the element.
  const Step step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case Step::Kind::Mods: state_.mods = step.mods; break;
    case Step::Kind::Key:
      // Only -82 toggles, so Ctrl+Ins (-146) does not; the key still enters the buffer.
      if (step.code == kInsertKey) state_.insert = !state_.insert;
      state_.keys.push_back(step.code);
      break;
    case Step::Kind::Press: state_.leftDown = true; [[fallthrough]];
    case Step::Kind::Move:
      state_.row = step.row;
      state_.col = step.col;
      break;
    case Step::Kind::Release:
      state_.leftDown = false;
      state_.row = step.row;
      state_.col = step.col;
      break;
    case Step::Kind::Refused: state_.refused = true; break;
  }
  return true;
}

int InputQueue::TakeKey() {
  if (state_.keys.empty()) return 0;
  const int key = state_.keys.front();
  state_.keys.pop_front();
  return key;
}

// A flag, not a count: two refusals applied before this call give one true.
bool InputQueue::TakeRefused() {
  const bool was = state_.refused;
  state_.refused = false;
  return was;
}

}  // namespace vk
