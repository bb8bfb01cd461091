#include "app/program.h"

#include "tui/status_line.h"

namespace vk {

const char* const kInformationLine =
    " Vokatrix - woordjes leren en overhoren - (c) 2026 het Vokatrix-team";

Program::Program(Console& console) : console_(console), screen_(console_, video_, settings_) {}

void Program::Run() {
  StartUp();
  MainLoop();
  ShutDown();
}

void Program::StartUp() {
  facts_ = LoadSettings(screen_, settings_);
  list_ = std::make_unique<WordList>(settings_.MaxAantalWoorden);
  screen_.ResetDesktop();
  list_->listFileName = "Naamloos";
  statusText_ = kInformationLine;
}

void Program::MainLoop() {
  // Until the editor and the menus take over, the loop only shows the desktop
  // and waits for Alt+F4.
  PutStatusLine(screen_, statusText_);
  for (;;) {
    int row = 1, col = 1, shift = 0, ctrl = 0, alt = 0;
    if (screen_.GetEvent(row, col, shift, ctrl, alt, 0) == kAltF4) return;
  }
}

void Program::ShutDown() {
  if (settings_.Muis) screen_.MouseHide();
  screen_.StopClock();
  // Writing the settings at exit comes with the settings file.
  video_.SetRows(25);
  video_.Clear();
  screen_.SetBlinking(true);
  screen_.Present();
  console_.LeaveFullScreen();
  console_.WriteLine("*** Einde vokatrix ***");
}

}  // namespace vk
