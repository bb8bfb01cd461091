// Where the menu bar's titles and a pull-down list lie on the screen, and which
// letter picks a title or an item. Pure: no screen involved.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/menu.h"

namespace vk {

// Position (from 1) of the "&" that marks the hot letter; 0 when the text has
// none or nothing follows it.
int HotMarkPosition(std::string_view text);
// The text as shown: without its hot-letter mark.
std::string WithoutHotMark(std::string_view text);
// The hot letter, a..z upper-cased; 0 when there is none.
int HotLetter(std::string_view text);

// First column of title m: a blank, its text without "&", a blank.
int TitleStart(const MenuTable& table, int m, int barColumn);
// Columns covered by title m: its trimmed length with the "&" counted, plus 1.
int TitleWidth(const MenuTable& table, int m);
// The title covering this column of the bar row; 0 for none.
int TitleAt(const MenuTable& table, int titleCount, int barColumn, int column);

// The items of menu m as far as the table holds them.
int ItemCount(const MenuTable& table, int m);

struct ListPlacement {
  int items;  // n
  int width;  // w: the widest item text without its "&"
  int left;   // L0: the frame's left column, moved left so the frame ends by column 78
};
ListPlacement PlaceList(const MenuTable& table, int m, int barColumn);

// The capital letter that an Alt+letter code stands for; 0 for any other code.
int AltLetter(int event);

}  // namespace vk
