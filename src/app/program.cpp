/*
 * Runs the program from loading the settings to handing the terminal back. Each round of the main
 * loop gets a command from the editor's shortcut keys or else from the menu bar, runs it through
 * the command table and looks at leaving again. Menu states are refreshed after editing, so the
 * menu and the disabled check see the list as it is then.
 */
#include "app/program.h"

#include "app/commands.h"
#include "app/menu_states.h"

namespace vk {

const char* const kInformationLine =
    " Vokatrix - woordjes leren en overhoren - (c) 2026 het Vokatrix-team";

// The members depend on their order of declaration: screen is built from console, video and
// settings, and kit from screen and clipboard.
Program::Program(Console& theConsole)
    : console(theConsole), screen(console, video, settings), kit{screen, clipboard, {}} {}

void Program::Run() {
  StartUp();
  MainLoop();
  ShutDown();
}

void Program::StartUp() {
  // The settings come first, since the maximum number of words is needed to create the list.
  facts = LoadSettings(screen, settings);
  list_ = std::make_unique<WordList>(settings.MaxAantalWoorden);
  screen.ResetDesktop();
  list_->listFileName = "Naamloos";
  menus = BuildMenuTable();
  menus[0][0].SetStatusText(kInformationLine);
}

void Program::ShowEditorStatus() {
  menus[0][0].SetStatusText(EditorStatusLine(*list_, position.currentLine));
}

void Program::UpdateMenuStates() {
  menus[5][3].flags = settings.AutoInstellingenOpslaan ? MenuItemChecked : 0;
  UpdateEnabledStates(menus, *list_);
}

void Program::MainLoop() {
  while (!leaving) {
    int menuNo = -1, itemNo = -1;
    UpdateTitleStates(menus, *list_);
    RunMenu(kit, menus, kTitleCount, menuNo, itemNo, 1, 3);
    // Clears what the menu call left behind, so that a zero menuNo after editing means no shortcut
    // was pressed and the menu opens.
    menuNo = itemNo = 0;
    EditList(kit, *list_, position, kShortcuts, menuNo, itemNo);
    UpdateMenuStates();
    ShowEditorStatus();
    if (menuNo == 0) RunMenu(kit, menus, kTitleCount, menuNo, itemNo, 1, 3);
    // Only the item's own flags count: a shortcut runs even under a disabled title.
    if (menuNo > 0 && itemNo > 0 && (menus[menuNo][itemNo].flags & MenuItemDisabled) == 0) {
      RunCommand(*this, commands, {menuNo, itemNo});
    }
    ShowEditorStatus();
  }
}

void Program::ShutDown() {
  if (settings.Muis) screen.MouseHide();
  screen.StopClock();
  // Writing the settings at exit comes with the settings file.
  video.SetRows(25);
  video.Clear();
  screen.SetBlinking(true);
  // The cleared 25-row screen has to be shown before full screen ends; the closing line follows on
  // the normal terminal.
  screen.Present();
  console.LeaveFullScreen();
  console.WriteLine("*** Einde vokatrix ***");
}

}  // namespace vk
