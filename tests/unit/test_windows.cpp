/*
 * Checks that a window can be opened over any part of the screen and closed again without a trace.
 * OpenWindow first stores the covered cells and the cursor in a SavedRect, then paints;
 * CloseWindow puts them back and leaves the SavedRect empty. The stored area is one row and two
 * columns larger than the window, to include its shadow. The remaining tests cover title placement
 * and the characters of each frame style.
 */
#include "screen_fixture.h"
#include "tui/windows.h"

namespace vk::testing {
namespace {

using Windows = ScreenTest;

TEST_F(Windows, FullScreenWindowSavesClearsAndRestores) {
  screen.ResetDesktop();
  screen.SetCursor(7, 9, true);
  const VideoBuffer before = video;
  SavedRect saved;
  OpenWindow(screen, 1, 1, video.Rows(), 80, 7, 0, false, 0, "", saved);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(Row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(video.At(r, 40).attr, 7);
  }
  // Moves and hides the cursor, so that the checks below pass only if closing restores it.
  screen.SetCursor(1, 1, false);
  CloseWindow(screen, saved);
  EXPECT_EQ(RenderText(video), RenderText(before));
  EXPECT_EQ(RenderAttributes(video), RenderAttributes(before));
  EXPECT_EQ(video.cursor.row, 7);
  EXPECT_EQ(video.cursor.col, 9);
  EXPECT_TRUE(video.cursor.shown);
  EXPECT_TRUE(saved.Empty());
}

TEST_F(Windows, SavedWordsHoldCellsAreaAndCursor) {
  screen.PutText("AB", 3, 5, 0x1E);
  screen.SetCursor(10, 20, true);
  SavedRect saved;
  OpenWindow(screen, 3, 5, 4, 6, 0x70, 2, true, 0, "", saved);
  // The window is 4 by 6, and with the shadow margin 5 by 8, which gives 40 cells. Cells start at
  // words[1], and three more words follow them.
  const int n = (4 + 1) * (6 + 2);
  ASSERT_EQ(saved.UpperBound(), n + 3);
  EXPECT_EQ(saved.words[1], 'A' | 0x1E << 8);
  // Corners are packed as column * 128 + row. The last cell of the area is row 3 + 5 - 1 = 7 and
  // column 5 + 8 - 1 = 12.
  EXPECT_EQ(saved.words[n + 1], 5 * 128 + 3);
  EXPECT_EQ(saved.words[n + 2], 12 * 128 + 7);
  // The cursor uses the same packing, with 0x4000 added when it is shown.
  EXPECT_EQ(saved.words[n + 3], 20 * 128 + 10 + 0x4000);
}

TEST_F(Windows, FrameTitleAndShadow) {
  screen.PutText(std::string(80, '.'), 2, 1, 0x1F);
  SavedRect saved;
  OpenWindow(screen, 2, 10, 5, 40, 0xB0, 2, true, 0xF0, "Gewijzigd", saved);
  // The substring covers columns 10 to 49, the window's width. Title position 16 means 15 blanks
  // before the 9 letters and 16 after them.
  EXPECT_EQ(Row(2).substr(9, 40), std::string(15, ' ') + "Gewijzigd" + std::string(16, ' '));
  EXPECT_EQ(video.At(2, 10).attr, 0xF0);
  EXPECT_EQ(video.At(3, 10).ch, 186);
  EXPECT_EQ(video.At(3, 49).ch, 186);
  EXPECT_EQ(video.At(6, 10).ch, 200);
  EXPECT_EQ(video.At(6, 30).ch, 205);
  EXPECT_EQ(video.At(6, 49).ch, 188);
  EXPECT_EQ(video.At(4, 20).attr, 0xB0);
  // Shadow: two columns right from the second row to the row below; the row below
  // from the third column on. Characters stay, attributes become 0.
  EXPECT_EQ(video.At(3, 50).attr, 0);
  EXPECT_EQ(video.At(7, 51).attr, 0);
  EXPECT_EQ(video.At(2, 50).attr, 0x1F);
  EXPECT_EQ(video.At(7, 12).attr, 0);
  EXPECT_EQ(video.At(7, 11).attr, 7);  // the row below starts at the third column
  CloseWindow(screen, saved);
  EXPECT_EQ(Row(2), std::string(80, '.'));
  EXPECT_EQ(video.At(3, 50).attr, 7);
}

TEST_F(Windows, TitlePlacementRoundsHalvesToEven) {
  struct Case {
    int width, length, position;
  } cases[] = {{40, 9, 16}, {40, 11, 14}, {40, 10, 15}, {40, 40, 0}, {40, 45, 0}, {40, 39, 1}};
  for (const Case& c : cases) EXPECT_EQ(TitlePosition(c.width, c.length), c.position) << c.length;
}

TEST_F(Windows, TitleTooLongLeavesTheBarBlank) {
  SavedRect saved;
  OpenWindow(screen, 5, 5, 4, 10, 0x70, 1, false, 0xF0, "Veel te lange titel", saved);
  EXPECT_EQ(Row(5).substr(4, 10), std::string(10, ' '));
}

TEST_F(Windows, WithoutShadowTheShadowAreaIsStillRestored) {
  SavedRect saved;
  OpenWindow(screen, 5, 5, 4, 10, 0x70, 1, false, 0, "", saved);
  EXPECT_EQ(video.At(6, 15).attr, 7);  // no shadow painted
  // Row 9 is just below the window, which covers rows 5 to 8, but still inside the saved area.
  screen.PutText("xx", 9, 14, 0x4F);   // something written where the shadow would be
  CloseWindow(screen, saved);
  EXPECT_EQ(video.At(9, 14).ch, ' ');
  EXPECT_EQ(video.At(9, 14).attr, 7);
}

TEST_F(Windows, ClosingAnEmptySavedRectChangesNothing) {
  screen.PutText("abc", 1, 1, 0x21);
  screen.SetCursor(4, 4, true);
  const VideoBuffer before = video;
  SavedRect saved;
  CloseWindow(screen, saved);
  EXPECT_EQ(RenderAttributes(video), RenderAttributes(before));
  EXPECT_EQ(video.cursor, before.cursor);
  EXPECT_TRUE(saved.Empty());
}

// The shown state belongs to the saved cursor, so showing it while the window is open must not
// outlast the window.
TEST_F(Windows, HiddenCursorStaysHiddenAfterClose) {
  screen.SetCursor(2, 2, false);
  SavedRect saved;
  OpenWindow(screen, 5, 5, 4, 10, 0x70, 1, true, 0, "", saved);
  screen.SetCursor(6, 6, true);
  CloseWindow(screen, saved);
  EXPECT_FALSE(video.cursor.shown);
  EXPECT_EQ(video.cursor.row, 2);
}

TEST_F(Windows, AreaPastTheScreenEdgeKeepsOnlyCellsOnScreen) {
  screen.PutText("edge", 24, 77, 0x2E);
  SavedRect saved;
  // The window itself ends at row 25 and column 80, so its shadow margin would reach row 26 and
  // column 82. Cells there do not exist, and the ones on screen must still return to their own
  // places.
  OpenWindow(screen, 20, 70, 6, 11, 0x70, 2, true, 0, "", saved);
  CloseWindow(screen, saved);
  EXPECT_EQ(Row(24).substr(76, 4), "edge");
  EXPECT_EQ(video.At(24, 80).attr, 0x2E);
}

// Each expected line is four wide: a corner, two edge characters and a corner. Style 42 shows that
// a style can also be a character code, as 42 is '*' and the whole frame is drawn with it.
TEST_F(Windows, FrameStylesAndCharacterCodes) {
  struct Case {
    int style;
    std::string top, middle, bottom;
  } cases[] = {
      {0, "    ", "    ", "    "},
      {1, "\xDA\xC4\xC4\xBF", "\xB3  \xB3", "\xC0\xC4\xC4\xD9"},
      {3, "\xC9\xCD\xCD\xB8", "\xBA  \xB3", "\xD3\xC4\xC4\xD9"},
      {9, "\xDC\xDC\xDC\xDC", "    ", "\xDF\xDF\xDF\xDF"},
      {11, "\xDB\xDF\xDF\xDB", "\xDB  \xDB", "\xDB\xDC\xDC\xDB"},
      {42, "****", "*  *", "****"},
  };
  for (const Case& c : cases) {
    const FrameLines lines = BuildFrameLines(c.style, 4);
    EXPECT_EQ(lines.top, c.top) << c.style;
    EXPECT_EQ(lines.middle, c.middle) << c.style;
    EXPECT_EQ(lines.bottom, c.bottom) << c.style;
  }
  // Puts text where the interior of the frame will be, so that the blank at column 3 proves it was
  // overwritten.
  screen.PutText("xxxxxx", 11, 1, 0x07);
  DrawFrame(screen, 10, 1, 3, 6, 1, 0x4E);
  EXPECT_EQ(video.At(11, 1).ch, 179);
  EXPECT_EQ(video.At(12, 6).ch, 217);
  EXPECT_EQ(video.At(11, 3).ch, ' ');  // the interior is cleared
  EXPECT_EQ(video.At(11, 3).attr, 0x4E);
}

}  // namespace
}  // namespace vk::testing
