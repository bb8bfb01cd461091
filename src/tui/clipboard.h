// The two text slots shared by every text field.
#pragma once

#include <string>

namespace vk {

class Clipboard {
 public:
  // op -1 stores text in slot 1, -2 in slot 2; 1 and 2 copy that slot into text;
  // any other op does nothing.
  void Access(int op, std::string& text) {
    switch (op) {
      case -1: slot1_ = text; break;
      case -2: slot2_ = text; break;
      case 1: text = slot1_; break;
      case 2: text = slot2_; break;
      default: break;
    }
  }
  const std::string& Slot1() const { return slot1_; }
  const std::string& Slot2() const { return slot2_; }

 private:
  std::string slot1_;  // cut and copied text, read by paste
  std::string slot2_;  // the selection when a field was left
};

}  // namespace vk
