// What the menu bar holds and which keys stand for its commands. A command is
// only the position of its cell: (menu number, item number).
#pragma once

#include <array>

#include "dialogs/menu.h"
#include "wordlist/editor.h"

namespace vk {

constexpr int kTitleCount = 6;

struct CommandId {
  int menu;
  int item;
  bool operator==(const CommandId&) const = default;
};

namespace command {
constexpr CommandId New{1, 1}, Open{1, 2}, Import{1, 3}, Export{1, 4}, Save{1, 5}, SaveAs{1, 6},
    Exit{1, 8};
constexpr CommandId DeleteLine{2, 1}, CopyLine{2, 2}, Sort{2, 4}, Search{2, 6}, SearchAgain{2, 7},
    SwapFields{2, 9}, SwapColumns{2, 10};
constexpr CommandId PrintAll{3, 1}, PrintErrors{3, 2};
constexpr CommandId QuizFirst{4, 1}, QuizSecond{4, 2}, WordImageFirst{4, 4}, WordImageSecond{4, 5};
constexpr CommandId Colours{5, 1}, SettingsDialog{5, 2}, ToggleAutoSave{5, 3}, SaveSettings{5, 5},
    RenameFirst{5, 7}, RenameSecond{5, 8};
constexpr CommandId HelpUsage{6, 1}, HelpGeneral{6, 2}, HelpIndex{6, 3}, HelpInfo{6, 5};
}  // namespace command

// The field exit codes of the editor that are shortcut keys, with their commands.
inline constexpr std::array<Shortcut, 18> kShortcuts = {{
    {17, 1, 2},   // F2 Openen
    {18, 1, 5},   // F3 Opslaan
    {20, 3, 2},   // F5 Fouten afdrukken
    {22, 2, 1},   // F7 Regel verwijderen
    {23, 2, 2},   // F8 Regel kopiëren
    {24, 2, 4},   // F9 Sorteren
    {26, 6, 1},   // Shift+F1 Help gebruiken
    {27, 2, 7},   // Shift+F2 Volgende zoeken
    {30, 4, 1},   // Shift+F5 Eerste kolom overhoren
    {31, 4, 4},   // Shift+F6 Woordbeeld eerste kolom
    {33, 2, 9},   // Shift+F8 Velden omwisselen
    {36, 6, 3},   // Ctrl+F1 Index
    {37, 2, 6},   // Ctrl+F2 Zoeken
    {39, 5, 5},   // Ctrl+F4 Instellingen nu opslaan
    {40, 4, 2},   // Ctrl+F5 Tweede kolom overhoren
    {41, 4, 5},   // Ctrl+F6 Woordbeeld tweede kolom
    {43, 2, 10},  // Ctrl+F8 Kolommen omwisselen
    {49, 1, 8},   // Alt+F4 Afsluiten
}};

MenuTable BuildMenuTable();

}  // namespace vk
