/*
 * Spreads a flat list of cells over the two-dimensional table that the menu bar runs on. Each cell
 * names its own place, and that place is also the command's identity for the shortcuts, the
 * handler table and the enabling rules. Titles sit at item 0 of their menu and gather the number
 * of their last item while the table is filled. Menu 0 gets no cell here; the main program uses
 * its first entry for its own status text.
 */
#include "app/menu_table.h"

namespace vk {

namespace {

// The menu and item numbers are the same ones that CommandId, the shortcut table and the enabling
// rules use. Moving a cell therefore means changing those places too, or a key or state will apply
// to another command.
struct MenuCell {
  int menu;
  int item;
  const char* text;        // nullptr: a separator
  const char* statusText;  // nullptr on titles: they share one status text
  // Stored as a 16-bit number in the table, so it must fit in that range.
  int helpTopic;
};

// In the order the table is built. The blanks line the shortcut labels up.
constexpr MenuCell kCells[] = {
    {1, 0, "&Bestand", nullptr, 48},
    {1, 1, "&Nieuw", " F1=Help \xB3" " Nieuw bestand aanmaken", 1},
    {1, 2, "&Openen...            F2", " F1=Help \xB3" " Een bestand openen", 2},
    {1, 3, "&Importeren...", " F1=Help \xB3" " Woorden uit een tekstbestand importeren", 53},
    {1, 4, "&Exporteren...", " F1=Help \xB3" " De woorden uit het huidige bestand naar een tekstbestand exporteren", 58},
    {1, 5, "Op&slaan              F3", " F1=Help \xB3" " Het huidige bestand opslaan", 3},
    {1, 6, "Ops&laan als...", " F1=Help \xB3" " Huidige bestand onder een andere naam opslaan", 4},
    {1, 7, nullptr, nullptr, 0},
    {1, 8, "&Afsluiten        ALT+F4", " F1=Help \xB3" " Afsluiten van Vokatrix", 5},
    {2, 0, "Be&werken", nullptr, 48},
    {2, 1, "Regel &verwijderen         F7", " F1=Help \xB3" " Huidige regel verwijderen", 6},
    {2, 2, "Regel &kopi\x89" "ren            F8", " F1=Help \xB3" " De huidige regel kopi\x89" "ren", 7},
    {2, 3, nullptr, nullptr, 0},
    {2, 4, "&Sorteren...               F9", " F1=Help \xB3" " Het huidige bestand sorteren", 8},
    {2, 5, nullptr, nullptr, 0},
    {2, 6, "&Zoeken               Ctrl+F2", " F1=Help \xB3" " Een bepaalde tekst zoeken in de huidige kolom van het huidige bestand", 33},
    {2, 7, "Vol&gende zoeken     Shift+F2", " F1=Help \xB3" " Laatst gezochte tekst opnieuw zoeken vanaf het huidige veld", 34},
    {2, 8, nullptr, nullptr, 0},
    {2, 9, "Vel&den omwisselen   Shift+F8", " F1=Help \xB3" " De velden van de huidige regel omwisselen", 43},
    {2, 10, "&Kolommen omwisselen  Ctrl+F8", " F1=Help \xB3" " De twee kolommen in het huidige bestand omwisselen", 47},
    {3, 0, "&Afdrukken", nullptr, 48},
    {3, 1, "&Alles afdrukken...", " F1=Help \xB3" " De woorden van het huidige bestand afdrukken", 10},
    {3, 2, "&Fouten afdrukken...  F5", " F1=Help \xB3" " De fouten gemaakt tijdens de laatste keer overhoren afdrukken", 11},
    {4, 0, "&Overhoren", nullptr, 48},
    {4, 1, "&Eerste kolom overhoren           Shift+F5", "Woord van de eerste kolom op het scherm weergeven, van de tweede invoeren", 12},
    {4, 2, "&Tweede kolom overhoren            Ctrl+F5", "Woord van de tweede kolom op het scherm weergeven, van de eerste invoeren", 13},
    {4, 3, nullptr, nullptr, 0},
    {4, 4, "Woo&rdbeeld eerste kolom oefenen  Shift+F6", " F1=Help \xB3" " Woord van eerste kolom bepaalde tijd afbeelden en daarna invoeren", 14},
    {4, 5, "&Woordbeeld tweede kolom oefenen   Ctrl+F6", " F1=Help \xB3" " Woord van tweede kolom bepaalde tijd afbeelden en daarna invoeren", 15},
    {5, 0, "&Instellingen", nullptr, 48},
    {5, 1, "&Kleuren...", " F1=Help \xB3" " De kleuren wijzigen", 16},
    {5, 2, "&Instellingen...", " F1=Help \xB3" " De instellingen wijzigen", 17},
    {5, 3, "In&stellingen opslaan bij afsluiten", " F1=Help \xB3" " Instellingen wel of niet opslaan bij afsluiten", 18},
    {5, 4, nullptr, nullptr, 0},
    {5, 5, "Instellingen &nu opslaan             Ctrl+F4", " F1=Help \xB3" " Huidige instellingen nu opslaan op schijf", 19},
    {5, 6, nullptr, nullptr, 0},
    {5, 7, "Naam &eerste kolom wijzigen...", " F1=Help \xB3" " De naam van de eerste kolom wijzigen", 20},
    {5, 8, "Naam &tweede kolom wijzigen...", " F1=Help \xB3" " De naam van de tweede kolom wijzigen", 21},
    {6, 0, "&Help", nullptr, 48},
    {6, 1, "&Help gebruiken...       Shift+F1", " F1=Help \xB3" " Aanwijzingen voor hoe je Help moet gebruiken", 22},
    {6, 2, "&Algemene informatie...", " F1=Help \xB3" " Algemene informatie over het gebruik van het programma Vokatrix", 52},
    {6, 3, "Inde&x...                 Ctrl+F1", " F1=Help \xB3" " Index van alle onderwerpen van Help die je kunt opvragen", 23},
    {6, 4, nullptr, nullptr, 0},
    {6, 5, "&Info...", " F1=Help \xB3" " Informatie weergeven over programma", 24},
};

// Given to every title in place of a text of its own.
constexpr const char* kTitleStatusText = " F1=Help  Enter=Menu openen  Esc=Annuleren";

}  // namespace

// A title's flags are assigned anew by each item after it, so the last text item of a menu decides
// the count. Items must therefore stand after their title and in rising order: menu 2 ends with
// item 10, which leaves 10 * 256 = 2560, the count in the high byte and the low byte clear.
// Because of this overwriting, any other title flag can only be set once the table is complete.
MenuTable BuildMenuTable() {
  // Starts from empty entries, so places without a cell stay at their defaults.
  MenuTable table{};
  for (const MenuCell& cell : kCells) {
    // The numbers index the table directly, so both must lie within its dimensions.
    MenuItem& item = table[cell.menu][cell.item];
    // A separator has no text to copy and skips the count as well. In menu 1 the count goes from 6
    // straight to 8, so a separator is only covered when a text item follows it.
    if (cell.text == nullptr) {
      item.flags = MenuItemSeparator;
      continue;
    }
    item.SetText(cell.text);
    item.helpTopic = static_cast<std::int16_t>(cell.helpTopic);
    // Titles must be told apart before the status text is set, because their own statusText is
    // null.
    if (cell.item == 0) {
      item.SetStatusText(kTitleStatusText);
    } else {
      item.SetStatusText(cell.statusText);
      // Each title counts the items that follow it.
      table[cell.menu][0].flags = static_cast<std::uint16_t>(cell.item * 256);
    }
  }
  return table;
}

}  // namespace vk
