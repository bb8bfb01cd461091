/*
 * Runs the complete program on a scripted console, once until the script runs out inside the main
 * loop and once through a normal exit. The first case inspects the start-up screen, the second
 * what the shutdown leaves behind.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/scripted_console.h"

namespace vk {
namespace {

TEST(Program, StartUpDrawsTheDesktopAndTheInformationLine) {
  ScriptedConsole console;
  Program program(console);
  console.Wait(1500);
  EXPECT_THROW(program.Run(), ScriptedConsole::ScriptEnded);
  const VideoBuffer& shown = console.shown;
  const Settings& settings = program.settings;
  ASSERT_EQ(shown.Rows(), 25);
  // The 1500 ms of scripted waiting hold one whole second, hence 12:00:01. substr counts from 0,
  // so the time stands in columns 72 to 79.
  EXPECT_EQ(RowText(shown, 1).substr(71, 8), "12:00:01");  // the clock ticked meanwhile
  for (int c : {1, 2, 70, 72, 80}) EXPECT_EQ(shown.At(1, c).attr, settings.Colour(ColourRole::Menu));
  EXPECT_EQ(RowText(shown, 1).substr(0, 20), "   Bestand  Bewerken");
  // The desktop pattern around the editor's window, the window from (2, 2).
  for (int r = 2; r <= 24; ++r) {
    ASSERT_EQ(shown.At(r, 1).ch, 176) << r;
    ASSERT_EQ(shown.At(r, 1).attr, settings.Colour(ColourRole::Achtergrond));
  }
  EXPECT_EQ(shown.At(2, 80).ch, 176);
  EXPECT_EQ(shown.At(2, 2).ch, 218);
  EXPECT_EQ(shown.At(23, 78).ch, 217);
  std::string info = kInformationLine;
  info.resize(80, ' ');
  EXPECT_EQ(RowText(shown, 25), info);
  EXPECT_EQ(shown.At(25, 80).attr, settings.Colour(ColourRole::Statusbalk));
  EXPECT_TRUE(shown.cursor.shown);  // in the first cell of the editor
  EXPECT_EQ(shown.cursor.row, 5);
  EXPECT_EQ(shown.cursor.col, 3);
  EXPECT_EQ(program.List().listFileName, "Naamloos");
  EXPECT_EQ(program.List().capacity, 500);
  // ScriptEnded leaves Run without passing through the shutdown, so full screen is still on here,
  // unlike after Alt+F4.
  EXPECT_TRUE(console.fullScreen);
}

TEST(Program, AltF4EndsThroughTheShutdown) {
  ScriptedConsole console;
  Program program(console);
  // The list is unchanged, so no question about saving appears and Run returns by itself without
  // needing another key.
  console.Key(-80).Key(-107, kAlt);
  program.Run();
  EXPECT_FALSE(console.fullScreen);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0], "*** Einde vokatrix ***");
  EXPECT_FALSE(program.screen.ClockRunning());
  EXPECT_EQ(console.shown.Rows(), 25);
  EXPECT_TRUE(console.shown.blinking);
}

}  // namespace
}  // namespace vk
