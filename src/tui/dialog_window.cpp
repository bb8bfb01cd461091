/*
 * Gives dialogs one look by drawing window and title bar in the colours the settings hold at that
 * moment. Opening and closing form a pair: the caller keeps the same SavedRect from one to the
 * other.
 */
#include "tui/dialog_window.h"

#include "tui/status_line.h"

namespace vk {

namespace {
constexpr int kDoubleFrame = 2;
}  // namespace

void OpenDialogWindow(Screen& screen, int top, int left, int height, int width,
                      std::string_view title, std::string_view statusText, SavedRect& saved) {
  const Settings& settings = screen.GetSettings();
  OpenWindow(screen, top, left, height, width, settings.Colour(ColourRole::SecundairVenster),
             kDoubleFrame, settings.Schaduw, settings.Colour(ColourRole::Titelbalk), title, saved);
  PutStatusLine(screen, statusText);
}

void CloseDialogWindow(Screen& screen, SavedRect& saved) {
  CloseWindow(screen, saved);
  PutStatusLine(screen, "");
}

}  // namespace vk
