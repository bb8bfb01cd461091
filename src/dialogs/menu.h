// The pull-down menu engine: a bar of titles, the list under a title, and the
// status line, worked by keyboard and mouse. A command is only the position of
// its cell: the pair (menu number, item number).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tui/toolkit.h"

namespace vk {

constexpr int kMenuTextWidth = 49;
constexpr int kMenuStatusWidth = 80;

enum MenuItemFlags : std::uint16_t {
  MenuItemDisabled = 1,
  MenuItemSeparator = 2,
  MenuItemChecked = 4,
};

struct MenuItem {
  // Never-assigned fields hold character 0 throughout.
  std::array<char, kMenuTextWidth> text{};
  std::uint16_t flags = 0;  // a title: item count * 256, bit 0 disabled; an item: MenuItemFlags
  std::array<char, kMenuStatusWidth> statusText{};
  std::int16_t helpTopic = 0;

  // Stored padded with blanks, or cut, to the field's width.
  void SetText(std::string_view value);
  void SetStatusText(std::string_view value);
  // The text with trailing blanks removed ("&" included); "" when never assigned.
  std::string Text() const;
  // The status text as written on the status line: 80 characters, character 0 as blank.
  std::string StatusLine() const;
  int ItemCount() const { return flags / 256; }
  bool Disabled() const { return (flags & MenuItemDisabled) != 0; }
};

constexpr int kMenuCount = 7;       // [0] holds only the default status line
constexpr int kMenuItemSlots = 12;  // [m][0] is the title of menu m
using MenuTable = std::array<std::array<MenuItem, kMenuItemSlots>, kMenuCount>;

// menuNo or itemNo -1: draw the bar and the default status line only. Otherwise
// interactive; returns the chosen enabled item in menuNo/itemNo, or 0, 0.
void RunMenu(const Toolkit& kit, const MenuTable& table, int titleCount, int& menuNo,
             int& itemNo, int barRow, int barColumn);

}  // namespace vk
