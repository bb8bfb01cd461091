/*
 * Shows a list of check boxes and option buttons above a button row and lets the user switch them
 * by keyboard or mouse. ChoiceDialog limits the item count, then opens, runs and closes one
 * session. The session keeps its own copy of the flags and a separate on/off state, and writes
 * answers back only after OK. Input goes to either the list or the button row, whichever has the
 * focus, and events that do not end the dialog pass through Act, which moves the focus, the
 * current item or a mark.
 */
#include "dialogs/choice_dialog.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "dialogs/input_box.h"
#include "tui/buttons.h"
#include "tui/dialog_window.h"
#include "tui/keys.h"
#include "tui/status_line.h"
#include "tui/windows.h"

namespace vk {

namespace {

constexpr int kButtonSet = 1;  // OK, Annuleren, Help
constexpr int kMinTextWidth = 39;
// Every mark is three characters wide; the hit test for the mouse relies on it.
constexpr int kMarkWidth = 3;

enum class Focus { List, Buttons };

bool IsRule(int flags) { return (flags & ChoiceSeparator) != 0; }
// The kind is in the low byte, with the other flags above it: a check box that starts on is 256 +
// 1 = 257, and 257 & 0xFF is 1.
bool IsCheckBox(int flags) { return (flags & 0xFF) == ChoiceCheck; }
bool IsDisabled(int flags) { return (flags & ChoiceDisabled) != 0; }
// There is no bit for option buttons, so whatever is neither a rule nor a check box counts as one.
bool IsOptionButton(int flags) { return !IsRule(flags) && !IsCheckBox(flags); }

struct ChoiceLayout {
  int width;  // W: the window is two columns wider
  int top;
  int left;
  int buttonRow;
  int buttonCol;

  // Takes the item number from 1, as the top row belongs to the frame; callers with a 0-based
  // index add one.
  int ItemRow(int item) const { return top + item; }
  int MarkCol() const { return left + 2; }
  int TextCol() const { return left + 6; }
};

// Centres the window for an 80-column screen. With 25 rows, 4 items and no text over 39
// characters, the width is 44, top (25 - 4 - 5) / 2 = 8, left (78 - 44) / 2 = 17, the button row
// 14 and its column 17 + 22 - 21 = 18.
ChoiceLayout LayoutFor(const std::vector<std::string>& texts, const std::vector<int>& flags,
                       int count, int screenRows) {
  int longest = kMinTextWidth;
  for (int i = 0; i < count; ++i) {
    if (IsRule(flags[static_cast<std::size_t>(i)])) continue;
    longest = std::max(longest, static_cast<int>(texts[static_cast<std::size_t>(i)].size()));
  }
  ChoiceLayout layout{};
  layout.width = longest + 5;
  // A dialog too large for the formula still starts on the screen.
  layout.top = std::max((screenRows - count - 5) / 2, 1);
  layout.left = std::max((78 - layout.width) / 2, 1);
  layout.buttonRow = layout.top + count + 2;
  layout.buttonCol = layout.left + layout.width / 2 - 21;
  return layout;
}

// The item (0-based) `step` (+1 or -1) away from current, round the list, passing
// over rules.
int StepItem(const std::vector<int>& flags, int count, int current, int step) {
  int item = current;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the sum from going negative: one up from item 0 of 4 gives (0 - 1 + 4) %
    // 4 = 3. The limit on tries ends the search when the list holds nothing but rules.
    item = (item + step + count) % count;
    if (!IsRule(flags[static_cast<std::size_t>(item)])) return item;
  }
  return current;
}

// Switches an item as choosing it does; false when it is disabled and stays as it is.
// An option button turns off the rest of its group and cannot be turned off itself.
bool SwitchItem(std::vector<bool>& on, const std::vector<int>& flags, int item) {
  const int flag = flags[static_cast<std::size_t>(item)];
  if (IsDisabled(flag)) return false;
  if (IsCheckBox(flag)) {
    on[static_cast<std::size_t>(item)] = !on[static_cast<std::size_t>(item)];
    return true;
  }
  const int count = static_cast<int>(on.size());
  // The group reaches in both directions up to the nearest rule, check box or end of the list.
  // With option, option, rule, option, choosing the second clears the first two and leaves the
  // last alone. Both loops also clear the chosen item, so it must be switched on after them.
  for (int i = item; i >= 0 && IsOptionButton(flags[static_cast<std::size_t>(i)]); --i) {
    on[static_cast<std::size_t>(i)] = false;
  }
  for (int i = item; i < count && IsOptionButton(flags[static_cast<std::size_t>(i)]); ++i) {
    on[static_cast<std::size_t>(i)] = false;
  }
  on[static_cast<std::size_t>(item)] = true;
  return true;
}

std::string_view MarkText(int flags, bool on) {
  if (IsCheckBox(flags)) return on ? "[X]" : "[ ]";
  return on ? "(\xFE)" : "( )";
}

// Refers to the caller's toolkit and texts, which must outlive the session. The flags are copied
// and cut to the item count, so the caller's stay as they were until WriteAnswers.
class ChoiceSession {
 public:
  ChoiceSession(const Toolkit& kit, const std::vector<std::string>& texts,
                const std::vector<int>& flags, int count, int helpTopic)
      : kit_(kit),
        screen_(kit.screen),
        settings_(kit.screen.GetSettings()),
        texts_(texts),
        flags_(flags.begin(), flags.begin() + count),
        count_(count),
        layout_(LayoutFor(texts, flags, count, kit.screen.Rows())),
        helpTopic_(helpTopic) {
    // Rules get an entry too, so that on_ and flags_ share their indices.
    for (int flag : flags_) on_.push_back((flag & ChoiceOn) != 0);
  }

  void Open(std::string_view title) {
    OpenDialogWindow(screen_, layout_.top, layout_.left, count_ + 5, layout_.width + 2, title,
                     kFieldDialogStatusText, saved_);
    DrawItems();
    screen_.MousePosition(pointerRow_, pointerCol_);
    int event = 0;
    buttons_ = kButtonSet | kDrawOnly;
    RunButtonRow(event);
  }

  // Runs the dialog until it is confirmed (true) or cancelled (false).
  bool Run() {
    // With the focus on the list, chosen stays empty and only the event counts. Escape cancels
    // from either half.
    for (;;) {
      std::string chosen;
      int event = 0;
      if (focus_ == Focus::List) {
        event = WaitInList();
      } else {
        chosen = RunButtonRow(event);
      }
      if (chosen == "OK") return true;
      if (chosen == "ANNULEREN") return false;
      if (chosen == "HELP") {
        ShowHelp();
        continue;
      }
      if (event == kEsc) return false;
      Act(event);
    }
  }

  void Close() { CloseDialogWindow(screen_, saved_); }

  void WriteAnswers(std::vector<int>& flags) const {
    for (int i = 0; i < count_; ++i) {
      // Replaces the whole word, so kind and disabled bits are lost and the caller must set the
      // flags afresh before another dialog. A returned -1 has every bit set and would be read as a
      // rule.
      flags[static_cast<std::size_t>(i)] = on_[static_cast<std::size_t>(i)] ? -1 : 0;
    }
  }

 private:
  std::uint8_t Body() const { return settings_.Colour(ColourRole::SecundairVenster); }

  int Flag(int item) const { return flags_[static_cast<std::size_t>(item)]; }

  void DrawItems() {
    for (int i = 0; i < count_; ++i) {
      const int row = layout_.ItemRow(i + 1);
      if (IsRule(Flag(i))) {
        // Covers the side borders as well, with a joining piece at each end: width + 2 columns.
        std::string rule = "\xC7" + std::string(static_cast<std::size_t>(layout_.width), '\xC4');
        rule += '\xB6';
        screen_.PutText(rule, row, layout_.left, Body());
      } else {
        const std::uint8_t colour =
            IsDisabled(Flag(i)) ? settings_.DisabledColour(ColourRole::SecundairVenster) : Body();
        screen_.PutText(texts_[static_cast<std::size_t>(i)], row, layout_.TextCol(), colour);
      }
    }
    DrawMarks();
  }

  void DrawMarks() {
    for (int i = 0; i < count_; ++i) {
      if (IsRule(Flag(i))) continue;
      const ColourRole role = i == current_ ? ColourRole::VeldInSecundairVensterGeselecteerd
                                            : ColourRole::VeldInSecundairVenster;
      const std::uint8_t colour =
          IsDisabled(Flag(i)) ? settings_.DisabledColour(role) : settings_.Colour(role);
      screen_.PutText(MarkText(Flag(i), on_[static_cast<std::size_t>(i)]), layout_.ItemRow(i + 1),
                      layout_.MarkCol(), colour);
    }
    // Remembers which item was highlighted, so that WaitInList redraws only after a move.
    drawnCurrent_ = current_;
  }

  int WaitInList() {
    if (drawnCurrent_ != current_) DrawMarks();
    int left = 0, right = 0;
    screen_.MouseButtons(left, right);
    const bool held = settings_.Muis && left != 0;
    // The cursor sits on the middle character of the current mark and is hidden while a mouse
    // button is held.
    screen_.SetCursor(layout_.ItemRow(current_ + 1), layout_.MarkCol() + 1, !held);
    int shift = 0, ctrl = 0, alt = 0;
    return screen_.GetEvent(pointerRow_, pointerCol_, shift, ctrl, alt, 0);
  }

  std::string RunButtonRow(int& event) {
    return ButtonRow(screen_, layout_.buttonRow, layout_.buttonCol, layout_.top, layout_.left,
                     buttons_, pointerRow_, pointerCol_, event);
  }

  // The item (0-based) whose mark lies under the pointer.
  std::optional<int> MarkUnderPointer() const {
    // Reverses ItemRow: with top 8, row 9 gives item 0. With left 17 the mark takes columns 19 to
    // 21, and a click on the item's text does not count.
    const int item = pointerRow_ - layout_.top - 1;
    if (item < 0 || item >= count_ || IsRule(Flag(item))) return std::nullopt;
    if (pointerCol_ < layout_.MarkCol() || pointerCol_ >= layout_.MarkCol() + kMarkWidth) {
      return std::nullopt;
    }
    return item;
  }

  // A held button makes the mark under the pointer current.
  void TrackPointer() {
    const std::optional<int> item = MarkUnderPointer();
    // Off the marks the current item stays, but overMark_ turns false, so letting go there
    // switches nothing.
    overMark_ = item.has_value();
    if (item) current_ = *item;
  }

  void EnterList() {
    focus_ = Focus::List;
    // Matches no item, which forces the marks to be redrawn on return to the list.
    drawnCurrent_ = -1;
  }

  void Act(int event) {
    const bool inList = focus_ == Focus::List;
    switch (event) {
      case kTab:
      case kShiftTab:
        if (inList) {
          focus_ = Focus::Buttons;
        } else {
          EnterList();
        }
        break;
      case kDown:
      case kRight:
        if (inList) current_ = StepItem(flags_, count_, current_, +1);
        break;
      case kUp:
      case kLeft:
        if (inList) current_ = StepItem(flags_, count_, current_, -1);
        break;
      case kEnter:
      case kSpace:
        if (inList) SwitchCurrent();
        break;
      case MousePressed:
      case MouseDoubleClick:
        // A press goes to the button row unless it lands on a mark. It only selects; the switch
        // waits for the release, so the user can still drag away or to another mark.
        focus_ = Focus::Buttons;
        overMark_ = false;
        if (const std::optional<int> item = MarkUnderPointer()) {
          current_ = *item;
          focus_ = Focus::List;
        }
        break;
      case MouseHeld:
        if (inList) TrackPointer();
        break;
      case MouseReleased:
        // Where the button goes up counts as a last held position, so that a
        // click too quick for a held report still switches.
        if (inList) {
          TrackPointer();
          if (overMark_) SwitchCurrent();
          overMark_ = false;
        }
        break;
      case kF1: ShowHelp(); break;
      default: break;
    }
  }

  void SwitchCurrent() {
    if (current_ >= count_ || IsRule(Flag(current_))) return;  // an empty or malformed list
    if (!SwitchItem(on_, flags_, current_)) screen_.ErrorSound();
    // Redraws even after a refusal, because a click may have moved the highlight to the disabled
    // item.
    DrawMarks();
  }

  void ShowHelp() {
    kit_.ShowHelp(helpTopic_);
    // Puts the dialog's own status text back once help returns.
    PutStatusLine(screen_, kFieldDialogStatusText);
  }

  const Toolkit& kit_;
  Screen& screen_;
  const Settings& settings_;
  const std::vector<std::string>& texts_;
  std::vector<int> flags_;
  int count_;
  ChoiceLayout layout_;
  int helpTopic_;
  std::vector<bool> on_;
  SavedRect saved_;
  Focus focus_ = Focus::List;
  int current_ = 0;  // 0-based here; item current_ + 1 to the user
  int drawnCurrent_ = -1;
  bool overMark_ = false;
  int buttons_ = kButtonSet;
  int pointerRow_ = 0;
  int pointerCol_ = 0;
};

}  // namespace

// The item count is cut to between 0 and the screen rows less 5, the rows the window needs besides
// its items. On 25 rows that allows 20 items, which fill the screen from row 1. The screen must
// have at least 5 rows, or the bounds of the clamp would cross.
int ChoiceDialog(const Toolkit& kit, std::string_view title,
                 const std::vector<std::string>& itemTexts, std::vector<int>& itemFlags,
                 int itemCount, int helpTopic) {
  // Only as many items as the tables hold and the screen has rows for.
  const int count = std::clamp(
      std::min({itemCount, static_cast<int>(itemTexts.size()), static_cast<int>(itemFlags.size())}),
      0, kit.screen.Rows() - 5);
  ChoiceSession session(kit, itemTexts, itemFlags, count, helpTopic);
  session.Open(title);
  const bool confirmed = session.Run();
  session.Close();
  if (!confirmed) return 0;
  session.WriteAnswers(itemFlags);
  return -1;
}

}  // namespace vk
