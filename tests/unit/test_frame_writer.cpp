/*
 * Checks how a VideoBuffer of PC characters and attributes becomes terminal escape sequences.
 * SgrParameters is tested alone; the other tests call Frame repeatedly on one writer, which
 * remembers what it last sent, so each expected string depends on the calls before it. Invalidate
 * drops that memory, and the next frame is a full one again.
 */
#include <gtest/gtest.h>

#include "platform/frame_writer.h"

namespace vk {
namespace {

// The low four bits are the foreground, the high four the background. Red and blue swap numbers:
// 0x4E has background 4, PC red, which becomes ANSI 41.
TEST(FrameWriter, ColourParametersMapPcColoursToTheTerminals) {
  FrameWriter colour(ColourDepth::Sixteen);
  struct Case {
    std::uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x1F, "97;44"},   // white on blue
      {0x87, "37;100"},  // light grey on dark grey: a bright background
      {0xF0, "30;107"},
      {0x4E, "93;41"},   // yellow on red
      {0x36, "33;46"},   // brown on cyan
  };
  for (const Case& c : cases) EXPECT_EQ(colour.SgrParameters(c.attr), c.sgr) << int(c.attr);

  FrameWriter mono(ColourDepth::Monochrome);
  EXPECT_EQ(mono.SgrParameters(0x07), "0");
  EXPECT_EQ(mono.SgrParameters(0x70), "0;7");
  EXPECT_EQ(mono.SgrParameters(0x0F), "0;1");
  EXPECT_EQ(mono.SgrParameters(0x01), "0;4");
}

TEST(FrameWriter, FirstFrameDrawsAllLaterFramesOnlyChanges) {
  FrameWriter writer(ColourDepth::Sixteen);
  VideoBuffer screen;
  const std::string first = writer.Frame(screen, 25, 80);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(writer.Frame(screen, 25, 80), "");

  screen.At(1, 72) = {'1', 0xF0};
  screen.At(1, 73) = {'2', 0xF0};
  EXPECT_EQ(writer.Frame(screen, 25, 80), "\x1b[1;72H\x1b[30;107m12");

  // After "12" the terminal's cursor is at column 74, so column 75 is one step right. The
  // background stays 0xF, so just the foreground, PC 4, is sent, as 31.
  screen.At(1, 75) = {'x', 0xF4};  // foreground changes only; a short hop right
  EXPECT_EQ(writer.Frame(screen, 25, 80), "\x1b[1C\x1b[31mx");
}

TEST(FrameWriter, CursorShapeAndVisibility) {
  FrameWriter writer(ColourDepth::Sixteen);
  VideoBuffer screen;
  writer.Frame(screen, 25, 80);
  screen.cursor = {3, 4, true, 12, 13};
  EXPECT_EQ(writer.Frame(screen, 25, 80), "\x1b[3;4H\x1b[4 q\x1b[?25h");
  screen.cursor.start = 0;
  screen.cursor.stop = 14;
  EXPECT_EQ(writer.Frame(screen, 25, 80), "\x1b[2 q");
  screen.cursor.shown = false;
  EXPECT_EQ(writer.Frame(screen, 25, 80), "\x1b[?25l");
}

TEST(FrameWriter, InvalidateRedrawsEverything) {
  FrameWriter writer(ColourDepth::Sixteen);
  VideoBuffer screen;
  writer.Frame(screen, 25, 80);
  writer.Invalidate();
  EXPECT_GT(writer.Frame(screen, 25, 80).size(), 2000u);
}

}  // namespace
}  // namespace vk
