// The one word list the program works on, with the errors of the last quiz.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

constexpr int kCellWidth = 68;
constexpr int kColumnNameWidth = 15;
// Longest list text a word file can hold before compression.
constexpr int kMaxListTextLength = 32767;

using Cell = std::array<char, kCellWidth>;
using ColumnName = std::array<char, kColumnNameWidth>;

struct WordList {
  explicit WordList(int capacity);

  int capacity;
  std::vector<Cell> firstColumn;   // index 0 is line 1
  std::vector<Cell> secondColumn;
  int count = 0;
  ColumnName firstName{};          // character 0 until first set
  ColumnName secondName{};
  std::string listFileName = "Naamloos";
  bool modified = false;

  // The errors of the last quiz: expected synonym, 13, typed answer, 13, question.
  std::vector<std::string> ErrorList;
  int ErrorCount = 0;

  // New empty cells for the whole capacity, and an empty error list with room for
  // `capacity` entries. Count, names, file name and modified stay.
  void CreateList();

  // Lines count from 1, columns are 1 (first) or 2 (second).
  std::string CellText(int line, int column) const;
  void SetCell(int line, int column, std::string_view text);

  std::string ColumnNameText(int column) const;
  void SetColumnName(int column, std::string_view text);

  void DeleteLine(int n);
  void InsertCopy(int n);
  void SwapLines(int a, int b);
  void SwapCells(int n);

  // Empties the error list and gives it room for `room` entries.
  void ResetErrors(int room);

  // Length of the list text a word file would hold: 30 + per line both texts + 2.
  long ListTextLength() const;
  bool FitsInWordFile() const { return ListTextLength() <= kMaxListTextLength; }
};

}  // namespace vk
