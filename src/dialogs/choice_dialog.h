// A dialog of check boxes and option buttons, optionally divided by rules.
#pragma once

#include <string>
#include <vector>

#include "tui/toolkit.h"

namespace vk {

enum ChoiceFlags : int {
  ChoiceOption = 0,      // low byte: an option button, "(■)" / "( )"
  ChoiceCheck = 1,       // low byte: a check box, "[X]" / "[ ]"
  ChoiceOn = 256,        // starts switched on
  ChoiceDisabled = 512,  // shown greyed, cannot be switched
  ChoiceSeparator = 1024,
};

// itemTexts and itemFlags hold items 1..itemCount at indices 0..itemCount-1.
// Returns -1 when confirmed, with every flag word replaced by -1 (on) or 0 (off);
// 0 when cancelled, with itemFlags unchanged.
int ChoiceDialog(const Toolkit& kit, std::string_view title,
                 const std::vector<std::string>& itemTexts, std::vector<int>& itemFlags,
                 int itemCount, int helpTopic);

}  // namespace vk
