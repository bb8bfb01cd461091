/*
 * Draws a row of push buttons with a close box and runs its keyboard and mouse loop until a button
 * is chosen or an event leaves the row. ButtonRow splits its argument into a set number in the low
 * eight bits and flags above them; a measuring call only returns the width, other calls go through
 * ButtonRowRun. There, Handle turns each event into a new focus and pressed state or into a final
 * event, and Run redraws when that state has changed. The last focus goes back to the caller in
 * the same argument, so that a next call can start from it.
 */
#include "tui/buttons.h"

#include <cstdint>
#include <optional>

#include "tui/keys.h"

namespace vk {

namespace {

constexpr std::string_view kCloseBox = "[-]";
constexpr int kCloseBoxWidth = 3;
// Cells between the starts of two neighbouring buttons beyond the caption.
constexpr int kButtonSpacing = 12;

// Shares the event number with the key and mouse codes that leave the row, so none of those may be
// 0. A draw-only call also ends with event 0, but with an empty result.
constexpr int kChosen = 0;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int CaptionLength(std::string_view caption) { return static_cast<int>(caption.size()); }

// The state of one ButtonRow call. Focus 1..n is a button, n + 1 the close box,
// 0 nothing (the set lacks the button the caller asked for).
class ButtonRowRun {
 public:
  // Members are initialised in the order of their declaration: captions_ needs set_, and
  // StartingFocus counts captions_, so set_, captions_ and focus_ must stay declared in that
  // order. With col 10 and the set Ja, Nee the buttons start at 10 and 24 (10 + 2 + 12).
  ButtonRowRun(Screen& screen, int row, int col, int closeRow, int closeCol, int buttons)
      : screen_(screen),
        settings_(screen.GetSettings()),
        row_(row),
        closeRow_(closeRow),
        closeCol_(closeCol),
        set_(buttons & 0xFF),
        captions_(ButtonCaptions(set_)),
        focus_(StartingFocus(buttons)) {
    int start = col;
    for (std::string_view caption : captions_) {
      starts_.push_back(start);
      start += CaptionLength(caption) + kButtonSpacing;
    }
  }

  // Runs the row until a button is chosen or an event leaves it.
  std::string Run(bool drawOnly, int& pointerRow, int& pointerCol, int& event) {
    screen_.PutText(kCloseBox, closeRow_, closeCol_, Field());
    event = 0;
    std::string result;
    bool first = true;
    bool drawn = false;
    int drawnFocus = 0;
    bool drawnPressed = false;
    for (;;) {
      if (!drawn || drawnFocus != focus_ || drawnPressed != pressed_) {
        DrawRow(drawn && drawnFocus == CloseBoxFocus());
        drawn = true;
        drawnFocus = focus_;
        drawnPressed = pressed_;
        if (drawOnly) break;
      }
      // Done on every pass, since the pointer can enter or leave the close box without a change of
      // focus, and DrawRow is then skipped.
      if (focus_ == CloseBoxFocus()) {
        screen_.SetCursor(std::nullopt, std::nullopt, !PointerOnCloseBox());
      }

      int shift = 0, ctrl = 0, alt = 0;
      int code = screen_.GetEvent(pointerRow, pointerCol, shift, ctrl, alt, 0);
      // A mouse button already down when the row starts counts as a press, so a drag begun
      // elsewhere can push a button here.
      if (code == MouseHeld && first) code = MousePressed;
      first = false;

      if (const std::optional<int> finished = Handle(code, pointerRow, pointerCol)) {
        event = *finished;
        // Handle returns 0 only while a button has the focus, which keeps this index within the
        // captions.
        if (event == 0) result = Upper(captions_[static_cast<std::size_t>(focus_ - 1)]);
        break;
      }
    }
    Finish();
    return result;
  }

  // The button counts matter because the close box can have the same focus number: in a set of one
  // button it is 2, and must not be written back as the second button. Focus on the first button,
  // the close box or nothing gives the bare set number.
  int WrittenBack() const {
    if (focus_ == 2 && ButtonCount() >= 2) return set_ | kFocusSecond;
    if (focus_ == 3 && ButtonCount() >= 3) return set_ | kFocusThird;
    return set_;
  }

 private:
  int ButtonCount() const { return static_cast<int>(captions_.size()); }
  int CloseBoxFocus() const { return ButtonCount() + 1; }
  bool ButtonFocused() const { return focus_ >= 1 && focus_ <= ButtonCount(); }
  std::uint8_t Field() const { return settings_.Colour(ColourRole::VeldInSecundairVenster); }
  std::uint8_t FocusedField() const {
    return settings_.Colour(ColourRole::VeldInSecundairVensterGeselecteerd);
  }

  int StartingFocus(int buttons) const {
    if (buttons & kFocusThird) return ButtonCount() >= 3 ? 3 : 0;
    if (buttons & kFocusSecond) return ButtonCount() >= 2 ? 2 : 0;
    return 1;
  }

  bool OnCloseBox(int pointerRow, int pointerCol) const {
    return pointerRow == closeRow_ && pointerCol >= closeCol_ &&
           pointerCol < closeCol_ + kCloseBoxWidth;
  }

  bool PointerOnCloseBox() const {
    if (!settings_.Muis) return false;
    int pointerRow = 0, pointerCol = 0;
    screen_.MousePosition(pointerRow, pointerCol);
    return OnCloseBox(pointerRow, pointerCol);
  }

  // The button (1..n) under the pointer, or 0.
  int ButtonAt(int pointerRow, int pointerCol) const {
    if (pointerRow != row_) return 0;
    for (int i = 0; i < ButtonCount(); ++i) {
      const int start = starts_[static_cast<std::size_t>(i)];
      // The face is the caption with two blanks on each side; its shadow does not react to the
      // mouse. "Ja" at column 10 answers to columns 10 to 15.
      const int faceWidth = CaptionLength(captions_[static_cast<std::size_t>(i)]) + 4;
      if (pointerCol >= start && pointerCol < start + faceWidth) return i + 1;
    }
    return 0;
  }

  void DrawButtons(int focus, bool pressed) {
    for (int i = 1; i <= ButtonCount(); ++i) {
      DrawButton(screen_, row_, starts_[static_cast<std::size_t>(i - 1)],
                 captions_[static_cast<std::size_t>(i - 1)], pressed && i == focus, i == focus);
    }
  }

  void DrawRow(bool closeBoxHadFocus) {
    DrawButtons(focus_, pressed_);
    if (focus_ == CloseBoxFocus()) {
      screen_.PaintAttributes(closeRow_, closeCol_, 1, kCloseBoxWidth, FocusedField());
      screen_.SetCursor(closeRow_, closeCol_ + 1);
    } else if (closeBoxHadFocus) {
      screen_.PaintAttributes(closeRow_, closeCol_, 1, kCloseBoxWidth, Field());
    }
  }

  // The event that ends the call (0: the focused button is chosen), or nothing
  // when the row goes on.
  std::optional<int> Handle(int code, int pointerRow, int pointerCol) {
    switch (code) {
      case kTab:
        // Tab on the last button leaves the row instead of going to the close box, which gets the
        // focus by mouse only. The focus is set back to 1 first, and that is what the caller gets
        // back.
        if (++focus_ > ButtonCount()) {
          focus_ = 1;
          return code;
        }
        return std::nullopt;
      case kShiftTab:
        if (--focus_ < 1) {
          focus_ = 1;
          return code;
        }
        return std::nullopt;
      case kF1:
        return code;
      case MousePressed:
      case MouseDoubleClick:
        if (OnCloseBox(pointerRow, pointerCol)) {
          focus_ = CloseBoxFocus();
          pressed_ = false;  // only a button can look pushed
          return std::nullopt;
        }
        if (const int button = ButtonAt(pointerRow, pointerCol)) {
          focus_ = button;
          pressed_ = true;
          return std::nullopt;
        }
        return code;
      case MouseHeld:
        // While the mouse button is held, the push follows the pointer from button to button and
        // is dropped between them, so releasing there chooses nothing. A press that began on the
        // close box pushes no button.
        if (ButtonFocused()) {
          pressed_ = false;
          if (const int button = ButtonAt(pointerRow, pointerCol)) {
            focus_ = button;
            pressed_ = true;
          }
        }
        return std::nullopt;
      case MouseReleased:
        if (pressed_ && ButtonFocused()) return kChosen;
        // The close box works on release, and only if the pointer is still on it; it then counts
        // as Esc.
        if (focus_ == CloseBoxFocus() && OnCloseBox(pointerRow, pointerCol)) return kEsc;
        return std::nullopt;
      case kEnter:
      case kSpace:
        if (ButtonFocused()) return kChosen;
        if (focus_ == CloseBoxFocus()) return kEsc;
        screen_.ErrorSound();  // no button to choose
        return std::nullopt;
      case kEsc:
        return kEsc;
      default:
        screen_.ErrorSound();
        return std::nullopt;
    }
  }

  void Finish() {
    // Focus 0 matches no button, so all are drawn unfocused, also after a draw-only call. focus_
    // itself is kept for WrittenBack.
    DrawButtons(0, false);
    screen_.PutText(kCloseBox, closeRow_, closeCol_, Field());
  }

  Screen& screen_;
  const Settings& settings_;
  int row_;
  int closeRow_;
  int closeCol_;
  int set_;
  // Refers to the static table in ButtonCaptions, which outlives every row.
  const std::vector<std::string_view>& captions_;
  std::vector<int> starts_;
  int focus_;
  bool pressed_ = false;
};

}  // namespace

const std::vector<std::string_view>& ButtonCaptions(int set) {
  static const std::vector<std::vector<std::string_view>> kSets = {
      {"OK"},
      {"OK", "Annuleren", "Help"},
      {"Afbreken", "Herhalen", "Negeren"},
      {"Ja", "Nee", "Annuleren"},
      {"Ja", "Nee"},
      {"Herhalen", "Annuleren"},
      {"OK", "Vorige"},
  };
  // An unknown set number falls back to the single OK button.
  if (set < 0 || set >= static_cast<int>(kSets.size())) return kSets[0];
  return kSets[static_cast<std::size_t>(set)];
}

int ButtonRowWidth(int set) {
  // For Ja, Nee: 1 + (2 + 12) + (3 + 12) = 30.
  int width = 1;
  for (std::string_view caption : ButtonCaptions(set)) {
    width += CaptionLength(caption) + kButtonSpacing;
  }
  return width;
}

void DrawButton(Screen& screen, int row, int col, std::string_view caption, bool pressed,
                bool focused) {
  if (caption.empty()) return;
  const Settings& settings = screen.GetSettings();
  const int length = CaptionLength(caption);
  const int faceWidth = length + 4;
  const std::string face = "  " + std::string(caption) + "  ";

  if (settings.Schaduw) {
    // The PC's pointer changes the cell it covers; look one cell further then.
    int shadowCol = col + 1;
    if (settings.Muis) {
      int pointerRow = 0, pointerCol = 0;
      screen.MousePosition(pointerRow, pointerCol);
      if (pointerRow == row + 1 && pointerCol == col + 1) shadowCol = col + 2;
    }
    // Only the background half of the attribute is kept, so the shadow blends with the window and
    // drawing it again over itself gives the same colour.
    const std::uint8_t shadow = screen.CellAttribute(row + 1, shadowCol) & 0xF0;
    screen.PutText(std::string(static_cast<std::size_t>(faceWidth), '\xDF'), row + 1, col + 1,
                   shadow);
    screen.PutText("\xDC", row, col + faceWidth, shadow);
  }

  // A pushed button moves one cell to the right over its shadow: "Ja" at column 10 goes from
  // columns 10-15 to 11-16. The freed cell and the row below take the attributes of their left
  // neighbours, so this must come after the shadow is drawn.
  if (pressed && focused) {
    screen.PutText(" ", row, col, screen.CellAttribute(row, col - 1));
    screen.PutText(std::string(static_cast<std::size_t>(faceWidth), ' '), row + 1, col + 1,
                   screen.CellAttribute(row + 1, col));
    screen.PutText(face, row, col + 1,
                   settings.Colour(ColourRole::VeldInSecundairVensterGeselecteerd));
    screen.SetCursor(std::nullopt, std::nullopt, false);
  } else if (focused) {
    screen.PutText(face, row, col, settings.Colour(ColourRole::VeldInSecundairVensterGeselecteerd));
    screen.SetCursor(row, col + 2, true);
  } else {
    screen.PutText(face, row, col, settings.Colour(ColourRole::VeldInSecundairVenster));
  }
}

std::string ButtonRow(Screen& screen, int row, int col, int closeRow, int closeCol, int& buttons,
                      int& pointerRow, int& pointerCol, int& event) {
  if (buttons & kMeasureOnly) {
    event = ButtonRowWidth(buttons & 0xFF);
    return {};
  }
  ButtonRowRun run(screen, row, col, closeRow, closeCol, buttons);
  std::string result = run.Run((buttons & kDrawOnly) != 0, pointerRow, pointerCol, event);
  buttons = run.WrittenBack();
  return result;
}

}  // namespace vk
