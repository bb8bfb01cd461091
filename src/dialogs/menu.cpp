/*
 * Runs a pull-down menu from a table of cells and reports the choice as a pair of numbers. Each
 * RunMenu call creates one session, which either draws the bar once or loops: read an event, let a
 * handler change the current title, item and open list, then bring the screen in line.
 * UpdateHighlight does so by comparing the current title and item with the ones last painted, so
 * setting a last-painted number to 0 forces a repaint. A handler that returns true ends the loop,
 * with the answer in result_.
 */
#include "dialogs/menu.h"

#include <algorithm>
#include <string>

#include "dialogs/menu_geometry.h"
#include "tui/keys.h"
#include "tui/status_line.h"
#include "tui/windows.h"

namespace vk {

namespace {

constexpr int kAltF10 = -113;
constexpr char kCheckMark = static_cast<char>(251);
constexpr int kListFrameStyle = 1;

// The state of one call: which title and item are current, which list is open,
// and what was last drawn, so that only what changed is drawn again.
class MenuSession {
 public:
  // titleCount is clamped to 0..6, because row 0 of the table is not a title; loops over the
  // titles therefore stay inside the table. The table is held by reference and read again for each
  // redraw, so it must stay valid during the call.
  MenuSession(const Toolkit& kit, const MenuTable& table, int titleCount, int barRow,
              int barColumn)
      : kit_(kit),
        screen_(kit.screen),
        settings_(kit.screen.GetSettings()),
        table_(table),
        titleCount_(std::clamp(titleCount, 0, kMenuCount - 1)),
        barRow_(barRow),
        barColumn_(barColumn) {}

  void DrawOnly() {
    ShowStatus(table_[0][0]);
    // As if a list were open, so that no hot letter stands out.
    hotLettersForOpenList_ = true;
    DrawBar(true);
  }

  // Both arguments are read at the start and written only at the end. An itemNo of 1 or more
  // merely asks for an open list, since OpenList picks the item itself: entering with 2 and 5
  // opens list 2, if that title is enabled, on its first item that is not a separator.
  void Run(int& menuNo, int& itemNo) {
    ShowStatus(table_[0][0]);
    cursorWasShown_ = screen_.CursorShown() != 0;
    screen_.SetCursor(std::nullopt, std::nullopt, false);
    title_ = std::min(menuNo, titleCount_);
    item_ = itemNo;
    DrawBar(true);

    int leftShift = 0, rightShift = 0, ctrl = 0, alt = 0;
    screen_.ShiftKeyStates(leftShift, rightShift, ctrl, alt);
    // The Alt that made the caller hand over: its release is not a request to leave.
    ignoreAltRelease_ = alt != 0;
    if (title_ < 1) title_ = 1;
    // Otherwise the event that made the caller hand over (a press on a title, say)
    // is the first one read here.
    if (alt == 0) Requeue();
    if (item_ >= 1) OpenList();

    screen_.MousePosition(row_, col_);
    while (!HandleEvent(NextEvent())) {
      SyncHotLetters();
      UpdateHighlight();
    }

    // Each way out passes here: the list goes, the default status line returns, and the cursor
    // comes back only if it was shown on entry.
    CloseList();
    ShowStatus(table_[0][0]);
    if (cursorWasShown_) screen_.SetCursor(std::nullopt, std::nullopt, true);
    menuNo = result_.menu;
    itemNo = result_.item;
  }

 private:
  struct Choice {
    int menu = 0;
    int item = 0;
  };

  const MenuItem& Cell(int m, int i) const {
    return table_[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)];
  }
  std::uint8_t Colour(ColourRole role) const { return settings_.Colour(role); }
  std::uint8_t Disabled(ColourRole role) const { return settings_.DisabledColour(role); }

  bool TitleDisabled(int m) const { return m >= 1 && Cell(m, 0).Disabled(); }
  bool ItemDisabled(int i) const { return Cell(title_, i).Disabled(); }
  bool IsSeparator(int i) const { return (Cell(title_, i).flags & MenuItemSeparator) != 0; }
  bool ListOpen() const { return openTitle_ != 0; }

  void ShowStatus(const MenuItem& cell) { PutStatusLine(screen_, cell.StatusLine()); }

  void Requeue() {
    int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
    // The -1 puts the last event back, so that the next read delivers it again; the variables only
    // fill the argument list.
    screen_.GetEvent(row, col, shift, ctrl, alt, -1);
  }

  int NextEvent() {
    int shift = 0, ctrl = 0, alt = -1;  // only Alt is watched
    int event = screen_.GetEvent(row_, col_, shift, ctrl, alt, 0);
    // One Alt release is swallowed while the flag is set. Passed on, it would reach OnBack and
    // close the list or end the call.
    if (event == ModifierUp && ignoreAltRelease_) {
      ignoreAltRelease_ = false;
      event = kNoEvent;
    }
    return event;
  }

  // Drawing the bar ------------------------------------------------------------

  std::uint8_t HotLetterColourOnBar(int m) const {
    if (m == title_) {
      return Colour(hotLettersForOpenList_ ? ColourRole::MenutekstGeselecteerd
                                           : ColourRole::MenutekstGeselecteerdGeaccentueerd);
    }
    return Colour(hotLettersForOpenList_ ? ColourRole::Menu : ColourRole::MenutekstGeaccentueerd);
  }

  // With withTexts false only the hot letters are repainted. For "&File" starting at column 10,
  // the text with its blanks covers columns 10 to 15, and p = 1 puts the letter F at column 11.
  void DrawBar(bool withTexts) {
    for (int m = 1; m <= titleCount_; ++m) {
      const std::string text = Cell(m, 0).Text();
      const int start = TitleStart(table_, m, barColumn_);
      if (withTexts) {
        const std::uint8_t attr =
            TitleDisabled(m) ? Disabled(ColourRole::Menu) : Colour(ColourRole::Menu);
        screen_.PutText(" " + WithoutHotMark(text) + " ", barRow_, start, attr);
      }
      const int p = HotMarkPosition(text);
      if (p > 0 && !TitleDisabled(m)) {
        screen_.PaintAttributes(barRow_, start + p, 1, 1, HotLetterColourOnBar(m));
      }
    }
  }

  // The hot letters follow whether a list is open; redrawn only when that changes.
  void SyncHotLetters() {
    if (hotLettersForOpenList_ == ListOpen()) return;
    hotLettersForOpenList_ = ListOpen();
    DrawBar(false);
  }

  // The first paint covers the whole title, hot letter included, so the letter's own colour has to
  // follow it. While a list is open the letter keeps the colour of the title.
  void PaintTitle(int m, bool highlighted) {
    const ColourRole role = highlighted ? ColourRole::MenutekstGeselecteerd : ColourRole::Menu;
    const int start = TitleStart(table_, m, barColumn_);
    screen_.PaintAttributes(barRow_, start, 1, TitleWidth(table_, m),
                            TitleDisabled(m) ? Disabled(role) : Colour(role));
    const int p = HotMarkPosition(Cell(m, 0).Text());
    if (!ListOpen() && p > 0 && !TitleDisabled(m)) {
      screen_.PaintAttributes(barRow_, start + p, 1, 1,
                              Colour(highlighted ? ColourRole::MenutekstGeselecteerdGeaccentueerd
                                                 : ColourRole::MenutekstGeaccentueerd));
    }
  }

  // The list ---------------------------------------------------------------------

  int ItemRow(int i) const { return barRow_ + 1 + i; }

  // Disabled items count here: they can be current but not chosen. The result is 0 when the list
  // is empty or has nothing but separators.
  int FirstItem() const {
    for (int i = 1; i <= list_.items; ++i) {
      if (!IsSeparator(i)) return i;
    }
    return 0;
  }

  // One item up (-1) or down (+1), round the ends, over separators.
  int StepItem(int from, int direction) const {
    // With 5 items and a separator at 3, Down from 2 passes 3 and gives 4, and Down from 5 gives
    // 1. The limit of n tries ends the search in a list of separators only, with 0.
    const int n = list_.items;
    int i = from;
    for (int tries = 0; tries < n; ++tries) {
      i += direction;
      if (i < 1) i = n;
      if (i > n) i = 1;
      if (!IsSeparator(i)) return i;
    }
    return 0;
  }

  // Reads its cell through openTitle_, which OpenList must therefore set before drawing. The
  // disabled test comes first, so a disabled item shows neither a check mark nor a hot letter.
  void DrawItem(int i) {
    const MenuItem& cell = Cell(openTitle_, i);
    const std::string text = cell.Text();
    const std::string shown = WithoutHotMark(text);
    const int row = ItemRow(i);
    const int p = HotMarkPosition(text);
    const std::uint8_t menu = Colour(ColourRole::Menu);
    if (cell.Disabled()) {
      screen_.PutText(" " + shown + " ", row, list_.left + 1, Disabled(ColourRole::Menu));
      return;
    }
    if (cell.flags & MenuItemSeparator) {
      // The rule is width + 2 characters plus one at each end, which makes the full window width
      // of width + 4; it starts on the frame's left column and so replaces both frame sides on
      // this row.
      const std::string rule = static_cast<char>(195) +
                               std::string(static_cast<std::size_t>(list_.width + 2),
                                           static_cast<char>(196)) +
                               static_cast<char>(180);
      screen_.PutText(rule, row, list_.left, menu);
      return;
    }
    if (cell.flags & MenuItemChecked) {
      screen_.PutText(kCheckMark + shown + " ", row, list_.left + 1, menu);
    } else {
      screen_.PutText(shown, row, list_.left + 2, menu);
    }
    if (p > 0) {
      screen_.PaintAttributes(row, list_.left + 1 + p, 1, 1,
                              Colour(ColourRole::MenutekstGeaccentueerd));
    }
  }

  // Opens the list of the current title, closing any other; a disabled title opens none.
  void OpenList() {
    if (title_ < 1) return;
    list_ = PlaceList(table_, title_, barColumn_);
    // The new list has no highlight painted yet, so with lastItem_ at 0 UpdateHighlight paints the
    // first item on its next turn. Callers that want no current item set item_ to 0 afterwards.
    item_ = FirstItem();
    lastItem_ = 0;
    CloseList();
    // By now the old list is closed. Moving along the bar onto a disabled title thus ends the open
    // state, and further Left or Right steps only change the title.
    if (TitleDisabled(title_)) return;
    openTitle_ = title_;
    OpenWindow(screen_, barRow_ + 1, list_.left, list_.items + 2, list_.width + 4,
               Colour(ColourRole::Menu), kListFrameStyle, settings_.Schaduw, 0, "", saved_);
    for (int i = 1; i <= list_.items; ++i) DrawItem(i);
  }

  void CloseList() {
    CloseWindow(screen_, saved_);
    openTitle_ = 0;
    // Clearing this here means that a newly opened list never counts as one that was open before
    // the press.
    pressedOpenTitle_ = 0;
  }

  // The frame does not belong to the area. With the bar on row 1 and 3 items, the frame's top is
  // row 2 and the items take rows 3 to 5.
  bool InItemArea(int row, int col) const {
    return ListOpen() && row >= barRow_ + 2 && row <= barRow_ + 1 + list_.items &&
           col >= list_.left + 1 && col <= list_.left + list_.width + 2;
  }

  // The item under the pointer in the item area; none on a separator.
  int ItemAtRow(int row) const {
    // Valid only for a row that passed InItemArea, since i indexes the table unchecked. With the
    // bar on row 1, row 4 gives item 2.
    const int i = row - barRow_ - 1;
    return IsSeparator(i) ? 0 : i;
  }

  void PaintItem(int i, bool highlighted) {
    const ColourRole role = highlighted ? ColourRole::MenutekstGeselecteerd : ColourRole::Menu;
    const bool disabled = ItemDisabled(i);
    screen_.PaintAttributes(ItemRow(i), list_.left + 1, 1, list_.width + 2,
                            disabled ? Disabled(role) : Colour(role));
    const int p = HotMarkPosition(Cell(title_, i).Text());
    if (!disabled && p > 0) {
      screen_.PaintAttributes(ItemRow(i), list_.left + 1 + p, 1, 1,
                              Colour(highlighted ? ColourRole::MenutekstGeselecteerdGeaccentueerd
                                                 : ColourRole::MenutekstGeaccentueerd));
    }
  }

  // The old highlight is removed before the new one is painted. While a list is open the status
  // line belongs to the item, so the title part leaves it alone.
  void UpdateHighlight() {
    if (title_ != lastTitle_) {
      if (lastTitle_ != 0) PaintTitle(lastTitle_, false);
      if (title_ != 0) PaintTitle(title_, true);
      if (!ListOpen()) ShowStatus(Cell(title_, 0));  // [0][0] when there is no title
      lastTitle_ = title_;
    }
    if (ListOpen() && item_ != lastItem_) {
      if (lastItem_ != 0) PaintItem(lastItem_, false);
      if (item_ != 0) PaintItem(item_, true);
      // With no current item this is cell 0, the status line of the title itself.
      ShowStatus(Cell(title_, title_ != 0 ? item_ : 0));
      lastItem_ = item_;
    }
  }

  // Events -------------------------------------------------------------------------

  // True when the call ends; result_ then holds the answer.
  bool Leave(int menu = 0, int item = 0) {
    result_ = {menu, item};
    return true;
  }

  bool HandleEvent(int event) {
    switch (event) {
      case kNoEvent:
      case ModifierDown: return false;
      case kEnter: return OnEnter();
      case kLeft:
        // Goes round the ends and stops on disabled titles too. When no title is current, Left
        // takes the last one and Right the first.
        title_ = title_ <= 1 ? titleCount_ : title_ - 1;
        if (ListOpen()) OpenList();
        return false;
      case kRight:
        title_ = title_ >= titleCount_ ? 1 : title_ + 1;
        if (ListOpen()) OpenList();
        return false;
      case kUp:
      case kDown: OnUpDown(event == kUp ? -1 : 1); return false;
      case kF1: OnHelp(); return false;
      case kEsc:
      case kF10:
      case ModifierUp: return OnBack();
      case MousePressed:
      case MouseDoubleClick: return OnMousePress();
      case MouseHeld:
      case MouseReleased: return OnMouseMove(event == MouseReleased);
      default: return OnHotKey(event);
    }
  }

  bool OnEnter() {
    if (!ListOpen()) {
      if (TitleDisabled(title_)) screen_.ErrorSound();
      OpenList();
    } else if (item_ == 0) {
      // The list is open without a current item; opening it again selects the first one.
      OpenList();
    } else if (ItemDisabled(item_)) {
      screen_.ErrorSound();
    } else {
      return Leave(title_, item_);
    }
    return false;
  }

  void OnUpDown(int direction) {
    if (!ListOpen()) {
      if (TitleDisabled(title_)) screen_.ErrorSound();
      OpenList();
      // Drops the item OpenList chose, so that the step below starts from none and Down lands on
      // the first item instead of the second.
      item_ = 0;
    }
    // Still closed when the title is disabled or there is no current title.
    if (!ListOpen()) return;
    if (direction < 0 && item_ == 0) {
      // From 0, StepItem would wrap round to the last item.
      item_ = 1;
    } else {
      item_ = StepItem(item_, direction);
    }
  }

  // Zeroing the last-painted number makes UpdateHighlight write the status line again after the
  // help. With a list open and no current item, nothing happens.
  void OnHelp() {
    if (ListOpen() && item_ != 0) {
      kit_.ShowHelp(Cell(title_, item_).helpTopic);
      lastItem_ = 0;
    } else if (!ListOpen() && title_ != 0) {
      kit_.ShowHelp(Cell(title_, 0).helpTopic);
      lastTitle_ = 0;
    }
  }

  // Esc, F10 and the Alt release: from a list back to the bar, from the bar out.
  bool OnBack() {
    if (!ListOpen()) return Leave();
    CloseList();
    // Has the title painted again, now with its hot letter, and brings back its status line.
    lastTitle_ = 0;
    return false;
  }

  bool OnMousePress() {
    if (row_ == barRow_) {
      item_ = 0;
      const int m = TitleAt(table_, titleCount_, barColumn_, col_);
      if (m == 0) return Leave();
      // Kept for the release: a press and release on a title that was already open ends the call,
      // while a press that has only just opened the list leaves it open.
      pressedOpenTitle_ = openTitle_ == m ? m : 0;
      title_ = m;
      if (openTitle_ != m) OpenList();
      return false;
    }
    if (!InItemArea(row_, col_)) return Leave();
    item_ = ItemAtRow(row_);
    return false;
  }

  // Serves both dragging and release. First the title, item and list follow the pointer; only then
  // does a release decide between choosing, staying and leaving.
  bool OnMouseMove(bool released) {
    if (row_ == barRow_) {
      item_ = 0;
      const int m = TitleAt(table_, titleCount_, barColumn_, col_);
      if (m != 0 && openTitle_ != m) {
        title_ = m;
        OpenList();
        item_ = 0;
      }
      // Past the last title or on a disabled one no list can stay open, and with title_ at 0 a
      // release here leaves.
      if (m == 0 || TitleDisabled(m)) {
        title_ = 0;
        CloseList();
      }
    } else if (InItemArea(row_, col_)) {
      // Once the pointer has been in the list, going back to the title and releasing there no
      // longer counts as a click on it.
      pressedOpenTitle_ = 0;
      item_ = ItemAtRow(row_);
    } else {
      // Only a pointer above the bar closes the list; beside or below it the list stays open
      // without a current item.
      if (row_ < barRow_ && ListOpen()) {
        title_ = 0;
        CloseList();
      }
      item_ = 0;
    }
    if (!released) return false;

    if (title_ == 0) return Leave();
    if (ListOpen() && title_ == pressedOpenTitle_) return Leave();  // a click on the open title
    if (ListOpen() && item_ == 0) {
      // A release off the bar with no item under the pointer leaves with 0, 0; one on the title
      // keeps the list open on its first item.
      if (row_ != barRow_) return Leave();
      item_ = FirstItem();
    } else if (ListOpen() && !ItemDisabled(item_)) {
      return Leave(title_, item_);
    } else {
      screen_.ErrorSound();
    }
    pressedOpenTitle_ = 0;
    return false;
  }

  bool OnHotKey(int event) {
    // Alt held from the caller: its Alt shortcuts and characters are the caller's.
    if (ignoreAltRelease_ && ((event <= kAltF1 && event >= kAltF10) || event >= 128)) {
      // Put back unhandled, so that the caller reads this same key next.
      Requeue();
      return Leave();
    }
    ignoreAltRelease_ = false;
    if (event < 0) {
      if (const int letter = AltLetter(event)) {
        event = letter;
        ignoreAltRelease_ = true;  // the release that follows Alt+letter
      }
    }
    // Codes outside one byte become 0, which the searches below skip.
    if (event < 0 || event > 255) event = 0;
    if (event >= 'a' && event <= 'z') event -= 'a' - 'A';

    if (!ListOpen()) {
      for (int m = 1; m <= titleCount_; ++m) {
        // HotLetter gives 0 for a text without a hot letter, so event 0 must be kept from matching
        // such a title.
        if (event == 0 || HotLetter(Cell(m, 0).Text()) != event) continue;
        title_ = m;
        if (TitleDisabled(m)) screen_.ErrorSound();
        OpenList();
        break;
      }
      return false;
    }
    for (int i = 1; i <= list_.items; ++i) {
      if (event == 0 || HotLetter(Cell(title_, i).Text()) != event) continue;
      item_ = i;
      // A disabled match becomes current but does not end the search: a later enabled item with
      // the same letter is still chosen. Without one, the error sound follows.
      if (!ItemDisabled(i)) return Leave(title_, i);
    }
    screen_.ErrorSound();
    return false;
  }

  const Toolkit& kit_;
  Screen& screen_;
  const Settings& settings_;
  const MenuTable& table_;
  const int titleCount_;
  const int barRow_;
  const int barColumn_;

  int title_ = 0;  // current title and item; 0 is none
  int item_ = 0;
  int openTitle_ = 0;  // the title whose list is shown
  // Replaced even when the title turns out to be disabled, so it describes the screen only while
  // ListOpen() is true.
  ListPlacement list_{};
  SavedRect saved_;
  int lastTitle_ = 0;  // as last drawn highlighted
  int lastItem_ = 0;
  bool hotLettersForOpenList_ = false;
  int pressedOpenTitle_ = 0;  // its list was already open when the button went down on it
  bool ignoreAltRelease_ = false;
  bool cursorWasShown_ = false;
  int row_ = 0;  // pointer cell of the last mouse event
  int col_ = 0;
  Choice result_;
};

}  // namespace

// When either number is -1, both are left as they came; otherwise both are overwritten with the
// answer.
void RunMenu(const Toolkit& kit, const MenuTable& table, int titleCount, int& menuNo,
             int& itemNo, int barRow, int barColumn) {
  MenuSession session(kit, table, titleCount, barRow, barColumn);
  if (menuNo == -1 || itemNo == -1) {
    session.DrawOnly();
  } else {
    session.Run(menuNo, itemNo);
  }
}

}  // namespace vk
