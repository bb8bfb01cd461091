// Which menu titles and items are available, from the state of the list.
#pragma once

#include "dialogs/menu.h"
#include "wordlist/word_list.h"

namespace vk {

// "Afdrukken" and "Overhoren" are disabled while the list has no lines; their
// other flag bits stay.
void UpdateTitleStates(MenuTable& menus, const WordList& list);

// The items that depend on the list, and the titles above.
void UpdateEnabledStates(MenuTable& menus, const WordList& list);

}  // namespace vk
