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
  const Settings& settings = program.GetSettings();
  ASSERT_EQ(shown.Rows(), 25);
  EXPECT_EQ(RowText(shown, 1).substr(71, 8), "12:00:01");  // the clock ticked meanwhile
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(shown.At(1, c).attr, settings.Colour(ColourRole::Menu));
  for (int r = 2; r <= 24; ++r) {
    for (int c = 1; c <= 80; ++c) {
      ASSERT_EQ(shown.At(r, c).ch, 176) << r << "," << c;
      ASSERT_EQ(shown.At(r, c).attr, settings.Colour(ColourRole::Achtergrond));
    }
  }
  std::string info = kInformationLine;
  info.resize(80, ' ');
  EXPECT_EQ(RowText(shown, 25), info);
  EXPECT_EQ(shown.At(25, 80).attr, settings.Colour(ColourRole::Statusbalk));
  EXPECT_FALSE(shown.cursor.shown);
  EXPECT_EQ(program.List().listFileName, "Naamloos");
  EXPECT_EQ(program.List().capacity, 500);
  EXPECT_TRUE(console.fullScreen);
}

TEST(Program, AltF4EndsThroughTheShutdown) {
  ScriptedConsole console;
  Program program(console);
  console.Type("abc").Key(-107, kAlt);
  program.Run();
  EXPECT_FALSE(console.fullScreen);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0], "*** Einde vokatrix ***");
  EXPECT_FALSE(program.GetScreen().ClockRunning());
  EXPECT_EQ(console.shown.Rows(), 25);
  EXPECT_TRUE(console.shown.blinking);
}

}  // namespace
}  // namespace vk
