/*
 * Checks the program's real menu table and its agreement with the two tables that refer to it. A
 * shortcut names a title and an item, which must lead to a cell with text, and the same pair of
 * numbers forms the id under which the command table lists the item's handler. Moving an item
 * therefore means changing all three together.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/menu_table.h"

namespace vk {
namespace {

// Keeps the case of the text, so "Be&werken" gives 'w'. A mark at the very end gives '\0' as well,
// since indexing a string at its size yields the terminator.
char HotLetter(const MenuItem& item) {
  const std::string text = item.Text();
  const std::size_t amp = text.find('&');
  return amp == std::string::npos ? '\0' : text[amp + 1];
}

TEST(MenuTable, TitlesWithTheirHotLettersItemCountsAndHelp) {
  const MenuTable menus = BuildMenuTable();
  const struct {
    const char* text;
    char hot;
    int flags;
  } titles[] = {{"&Bestand", 'B', 2048},   {"Be&werken", 'w', 2560},    {"&Afdrukken", 'A', 512},
                {"&Overhoren", 'O', 1280}, {"&Instellingen", 'I', 2048}, {"&Help", 'H', 1280}};
  for (int m = 1; m <= 6; ++m) {
    const MenuItem& title = menus[m][0];
    EXPECT_EQ(title.Text(), titles[m - 1].text);
    EXPECT_EQ(HotLetter(title), titles[m - 1].hot);
    // The item count times 256, such as 8 * 256 = 2048. Comparing the whole value also shows that
    // no title starts out disabled.
    EXPECT_EQ(title.flags, titles[m - 1].flags);
    EXPECT_EQ(title.helpTopic, 48);
    EXPECT_EQ(title.StatusLine().substr(0, 42), " F1=Help  Enter=Menu openen  Esc=Annuleren");
  }
}

TEST(MenuTable, ItemsSeparatorsAndUnusedCells) {
  const MenuTable menus = BuildMenuTable();
  EXPECT_EQ(menus[1][2].Text(), "&Openen...            F2");
  EXPECT_EQ(menus[1][2].StatusLine().substr(0, 29), " F1=Help \xB3 Een bestand openen");
  EXPECT_EQ(menus[1][2].helpTopic, 2);
  EXPECT_EQ(menus[2][2].Text(), "Regel &kopi\x89ren            F8");
  EXPECT_EQ(menus[4][1].StatusLine().substr(0, 5), "Woord");  // stored without the F1 prefix
  EXPECT_EQ(menus[1][7].flags, MenuItemSeparator);
  EXPECT_EQ(menus[1][7].Text(), "");
  EXPECT_EQ(menus[6][6].Text(), "");  // never written
  EXPECT_EQ(menus[6][6].flags, 0);
  for (int m = 1; m <= 6; ++m) {
    // The count includes separators, which have no text and must be passed over.
    for (int i = 1; i <= menus[m][0].ItemCount(); ++i) {
      const MenuItem& item = menus[m][i];
      if (item.flags == MenuItemSeparator) continue;
      EXPECT_NE(HotLetter(item), '\0') << m << "," << i;
      EXPECT_NE(item.helpTopic, 0) << m << "," << i;
    }
  }
}

TEST(MenuTable, EveryShortcutAndMenuItemHasAHandler) {
  const MenuTable menus = BuildMenuTable();
  for (const Shortcut& s : kShortcuts) {
    EXPECT_NE(menus[s.menuNo][s.itemNo].Text(), "") << s.exitCode;
  }
  for (int m = 1; m <= 6; ++m) {
    for (int i = 1; i <= menus[m][0].ItemCount(); ++i) {
      if (menus[m][i].flags == MenuItemSeparator) continue;
      bool found = false;
      for (const CommandEntry& entry : CommandTable()) found = found || entry.id == CommandId{m, i};
      EXPECT_TRUE(found) << m << "," << i;
    }
  }
}

}  // namespace
}  // namespace vk
