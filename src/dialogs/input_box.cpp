/*
 * Asks for one line of text in a modal box on a character screen. InputBox builds a session, opens
 * it, runs it and closes it, then returns the edited text or an empty string. The layout is
 * computed once from the prompt, the field width and the screen height, and both drawing and
 * pointer tests take their positions from it. The loop in Run hands control to the field or the
 * button row, whichever has the focus, and turns what comes back into a focus change, help or the
 * end of the box.
 */
#include "dialogs/input_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tui/buttons.h"
#include "tui/dialog_window.h"
#include "tui/edit_field.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/status_line.h"
#include "tui/windows.h"

namespace vk {

namespace {

constexpr int kNoKey = 0;
constexpr int kButtonSet = 1;  // OK, Annuleren, Help
constexpr int kMinWidth = 44;

enum class Focus { Field, Buttons };

// Where everything of the box goes; the label is prompt part 1, the rest explains.
struct InputBoxLayout {
  std::vector<std::string> parts;
  int width;  // W: the window is two columns wider
  int top;
  int left;
  int fieldRow;
  int fieldCol;
  int buttonRow;
  int buttonCol;

  int Height() const { return static_cast<int>(parts.size()) + 8; }
};

// The first prompt part shares its row with the field; the others start at top + 4, and each makes
// the box one row higher. With 25 rows, one part of 10 characters and a field of 20, the width is
// max(12, 33, 44) = 44, the top 12 - 4 = 8 and the left column 40 - 23 = 17. The field then starts
// at row 10, column 30, and the buttons at row 14, column 18.
InputBoxLayout LayoutFor(std::string_view prompt, int fieldWidth, int screenRows) {
  InputBoxLayout layout;
  layout.parts = MessageLines(prompt);
  // front() below needs at least one part, so a prompt without lines gets an empty label.
  if (layout.parts.empty()) layout.parts.emplace_back();
  const int n = static_cast<int>(layout.parts.size());
  const int labelLength = static_cast<int>(layout.parts.front().size());
  int longest = 0;
  for (const std::string& part : layout.parts) {
    longest = std::max(longest, static_cast<int>(part.size()));
  }
  // The widest of three wins: the longest part with a blank on either side, the label and field
  // next to each other, and the minimum.
  layout.width = std::max({longest + 2, labelLength + fieldWidth + 3, kMinWidth});
  // A box too large for the formula still starts on the screen.
  layout.top = std::max(screenRows / 2 - (n + 8) / 2, 1);
  layout.left = std::max(40 - (layout.width + 2) / 2, 1);
  layout.fieldRow = layout.top + 2;
  layout.fieldCol = layout.left + labelLength + 3;
  layout.buttonRow = layout.top + n + 5;
  layout.buttonCol = layout.left + layout.width / 2 - 21;
  return layout;
}

// The key or event a field exit stands for in the box; kNoKey enters the field again.
int EventForFieldExit(int exitCode) {
  switch (exitCode) {
    case kExitEnter: return kEnter;
    case kExitEsc: return kEsc;
    case kExitTab: return kTab;
    case kExitShiftTab: return kShiftTab;
    case kExitMouse: return MousePressed;
    case kExitF1: return kF1;
    default: return kNoKey;
  }
}

class InputBoxSession {
 public:
  // The session keeps references to the kit, its screen and its settings and only a view of
  // allowedChars, so these must outlive it. initialText is copied into text_ and edited there.
  InputBoxSession(const Toolkit& kit, std::string_view prompt, std::string_view initialText,
                  std::string_view allowedChars, int maxLength, int fieldWidth, int helpTopic)
      : kit_(kit),
        screen_(kit.screen),
        settings_(kit.screen.GetSettings()),
        layout_(LayoutFor(prompt, fieldWidth, kit.screen.Rows())),
        text_(initialText),
        allowedChars_(allowedChars),
        maxLength_(maxLength),
        fieldWidth_(fieldWidth),
        helpTopic_(helpTopic) {}

  // Draws the whole box before the first key is read; the field gets its idle look because
  // RunField has not been entered yet. saved_ is handed over here and again in Close, so the two
  // calls belong together.
  void Open(std::string_view title) {
    const std::uint8_t body = settings_.Colour(ColourRole::SecundairVenster);
    OpenDialogWindow(screen_, layout_.top, layout_.left, layout_.Height(), layout_.width + 2,
                     title, kFieldDialogStatusText, saved_);
    screen_.PutText(layout_.parts.front(), layout_.fieldRow, layout_.left + 2, body);
    for (std::size_t k = 1; k < layout_.parts.size(); ++k) {
      screen_.PutText(layout_.parts[k], layout_.top + 3 + static_cast<int>(k), layout_.left + 2,
                      body);
    }
    DrawIdleField();
    screen_.MousePosition(pointerRow_, pointerCol_);
    int event = 0;
    buttons_ = kButtonSet | kDrawOnly;
    RunButtonRow(event);
  }

  // Runs the box until it is confirmed (true) or cancelled (false).
  bool Run() {
    for (;;) {
      std::string chosen;
      int event = kNoKey;
      if (focus_ == Focus::Field) {
        event = RunField();
        // The exit means nothing to the box, so the field is entered again with the text, cursor_
        // and anchor_ it was left with.
        if (event == kNoKey) continue;
      } else {
        chosen = RunButtonRow(event);
      }
      // A button name is tested first; the event counts only when no name matched.
      if (chosen == "OK") return true;
      if (chosen == "ANNULEREN") return false;
      if (chosen == "HELP") {
        ShowHelp();
        continue;
      }
      switch (event) {
        case kTab:
        // There are just two places for the focus, so Tab and Shift+Tab both switch to the other
        // one.
        case kShiftTab: focus_ = focus_ == Focus::Field ? Focus::Buttons : Focus::Field; break;
        case MousePressed:
        // A press anywhere off the field gives the focus to the buttons, even if it hit none of
        // them.
        case MouseDoubleClick: focus_ = PointerOnField() ? Focus::Field : Focus::Buttons; break;
        case kEnter:
        case kSpace:
          // On the button row, an Enter or Space that came without a button name is ignored.
          if (focus_ == Focus::Field) return true;
          break;
        case kEsc: return false;
        case kF1: ShowHelp(); break;
        default: break;
      }
    }
  }

  void Close() { CloseDialogWindow(screen_, saved_); }

  const std::string& Text() const { return text_; }

 private:
  // The field as it stands while something else has the focus: its first cells.
  void DrawIdleField() {
    // Cut and then padded to the exact width, so that a shorter text also overwrites what stood in
    // the field before. A negative width counts as 0.
    std::string shown = text_.substr(0, static_cast<std::size_t>(std::max(fieldWidth_, 0)));
    shown.resize(static_cast<std::size_t>(std::max(fieldWidth_, 0)), ' ');
    screen_.PutText(shown, layout_.fieldRow, layout_.fieldCol,
                    settings_.Colour(ColourRole::VeldInSecundairVenster));
  }

  int RunField() {
    screen_.SetCursor(layout_.fieldRow, layout_.fieldCol, true);
    int exitCode = -1;
    int shift = 0, ctrl = 0, alt = 0, modified = 0;
    // text_ takes the returned text whatever the exit code; on a cancel it is InputBox that drops
    // it.
    text_ = EditField(
        kit_, text_, allowedChars_, maxLength_, fieldWidth_, exitCode, shift, ctrl, alt, modified,
        settings_.Colour(ColourRole::VeldInSecundairVensterGeselecteerd), cursor_, anchor_);
    DrawIdleField();
    // Read after the field is left, so that PointerOnField can tell where a mouse press landed.
    screen_.MousePosition(pointerRow_, pointerCol_);
    return EventForFieldExit(exitCode);
  }

  std::string RunButtonRow(int& event) {
    return ButtonRow(screen_, layout_.buttonRow, layout_.buttonCol, layout_.top, layout_.left,
                     buttons_, pointerRow_, pointerCol_, event);
  }

  // Strictly between the columns beside the field, that is on one of its cells.
  bool PointerOnField() const {
    // With fieldCol 30 and fieldWidth 20 this accepts columns 30 to 49.
    return pointerRow_ == layout_.fieldRow && pointerCol_ > layout_.fieldCol - 1 &&
           pointerCol_ < layout_.fieldCol + fieldWidth_;
  }

  void ShowHelp() {
    kit_.ShowHelp(helpTopic_);
    // Help may have written its own status line, so the one of the box is put back.
    PutStatusLine(screen_, kFieldDialogStatusText);
  }

  const Toolkit& kit_;
  Screen& screen_;
  const Settings& settings_;
  InputBoxLayout layout_;
  std::string text_;
  std::string_view allowedChars_;
  int maxLength_;
  int fieldWidth_;
  int helpTopic_;
  SavedRect saved_;
  Focus focus_ = Focus::Field;
  int buttons_ = kButtonSet;
  int pointerRow_ = 0;
  int pointerCol_ = 0;
  // Kept while the focus goes to the buttons and back.
  int cursor_ = 0;
  int anchor_ = -1;
};

}  // namespace

std::string InputBox(const Toolkit& kit, std::string_view title, std::string_view prompt,
                     std::string_view initialText, std::string_view allowedChars, int maxLength,
                     int fieldWidth, int& resultCode, int helpTopic) {
  InputBoxSession session(kit, prompt, initialText, allowedChars, maxLength, fieldWidth, helpTopic);
  session.Open(title);
  const bool confirmed = session.Run();
  session.Close();
  resultCode = confirmed ? 0 : 1;
  return confirmed ? session.Text() : std::string();
}

}  // namespace vk
