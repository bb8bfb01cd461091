/*
 * Derives the disabled marks of the menus from the number of lines, the errors and the modified
 * state of the list. Items have their flags replaced outright, but titles change by a single bit,
 * because a title's flags also hold its item count.
 */
#include "app/menu_states.h"

namespace vk {

namespace {

// Overwrites the whole flag word, so it suits only items that carry no other flag.
void SetDisabled(MenuItem& item, bool disabled) {
  item.flags = disabled ? MenuItemDisabled : 0;
}

void SetTitleDisabled(MenuItem& title, bool disabled) {
  if (disabled) {
    title.flags |= MenuItemDisabled;
  } else {
    title.flags &= static_cast<std::uint16_t>(~MenuItemDisabled);
  }
}

}  // namespace

void UpdateTitleStates(MenuTable& menus, const WordList& list) {
  SetTitleDisabled(menus[3][0], list.count == 0);
  SetTitleDisabled(menus[4][0], list.count == 0);
}

void UpdateEnabledStates(MenuTable& menus, const WordList& list) {
  SetDisabled(menus[2][1], false);
  SetDisabled(menus[2][9], false);
  // Sorting, both searches and swapping the columns need at least two lines.
  for (int item : {4, 6, 7, 10}) SetDisabled(menus[2][item], list.count < 2);
  SetDisabled(menus[1][5], !list.modified);
  SetDisabled(menus[3][2], list.ErrorCount == 0);
  UpdateTitleStates(menus, list);
}

}  // namespace vk
