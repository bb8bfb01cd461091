#include "wordlist/word_list.h"

#include "tui/text_helpers.h"

#include <algorithm>
#include <utility>

namespace vk {

namespace {

constexpr char kNul = '\0';
constexpr char kBlank = ' ';

// A fixed field pads its text with character 0 or blanks.
template <std::size_t Width>
std::string StoredText(const std::array<char, Width>& field) {
  return TextBeforeNul(std::string_view(field.data(), field.size()));
}

template <std::size_t Width>
void StoreField(std::array<char, Width>& field, std::string_view text) {
  field.fill(kBlank);
  std::copy_n(text.begin(), std::min(text.size(), Width), field.begin());
}

Cell BlankCell() {
  Cell cell;
  cell.fill(kBlank);
  return cell;
}

// Null for a line or column outside the list, so that no caller can reach memory
// beyond the arrays with a bad number.
template <typename List>
auto CellAt(List& list, int line, int column) -> decltype(&list.firstColumn[0]) {
  if (line < 1 || line > list.capacity) return nullptr;
  if (column == 1) return &list.firstColumn[line - 1];
  if (column == 2) return &list.secondColumn[line - 1];
  return nullptr;
}

template <typename List>
auto NameAt(List& list, int column) -> decltype(&list.firstName) {
  if (column == 1) return &list.firstName;
  if (column == 2) return &list.secondName;
  return nullptr;
}

}  // namespace

// The list always has at least one line: the editor needs a line to stand on.
WordList::WordList(int lines) : capacity(std::max(1, lines)) {
  CreateList();
}

void WordList::CreateList() {
  Cell empty;
  empty.fill(kNul);
  firstColumn.assign(capacity, empty);
  secondColumn.assign(capacity, empty);
  ResetErrors(capacity);
}

std::string WordList::CellText(int line, int column) const {
  const Cell* cell = CellAt(*this, line, column);
  return cell ? StoredText(*cell) : std::string();
}

void WordList::SetCell(int line, int column, std::string_view text) {
  if (Cell* cell = CellAt(*this, line, column)) StoreField(*cell, text);
}

std::string WordList::ColumnNameText(int column) const {
  const ColumnName* name = NameAt(*this, column);
  return name ? StoredText(*name) : std::string();
}

void WordList::SetColumnName(int column, std::string_view text) {
  if (ColumnName* name = NameAt(*this, column)) StoreField(*name, text);
}

void WordList::DeleteLine(int n) {
  if (n < 1 || n > capacity) return;
  for (auto* column : {&firstColumn, &secondColumn}) {
    std::copy(column->begin() + n, column->end(), column->begin() + (n - 1));
  }
  if (n <= count) {
    --count;
    modified = true;
  }
  if (count + 1 <= capacity) {
    firstColumn[count] = BlankCell();
    secondColumn[count] = BlankCell();
  }
}

// On line `capacity` nothing lies below to copy into, so no cell moves; the count
// and the flag follow the same rule as on any other line.
void WordList::InsertCopy(int n) {
  if (n < 1 || n > capacity) return;
  for (auto* column : {&firstColumn, &secondColumn}) {
    std::copy_backward(column->begin() + (n - 1), column->end() - 1, column->end());
  }
  if (count < capacity) ++count;
  modified = true;
}

// Sorting swaps many lines for one change, so the callers set `modified`.
void WordList::SwapLines(int a, int b) {
  if (a < 1 || a > capacity || b < 1 || b > capacity) return;
  std::swap(firstColumn[a - 1], firstColumn[b - 1]);
  std::swap(secondColumn[a - 1], secondColumn[b - 1]);
}

void WordList::SwapCells(int n) {
  if (n < 1 || n > capacity) return;
  std::swap(firstColumn[n - 1], secondColumn[n - 1]);
}

void WordList::ResetErrors(int room) {
  ErrorList.assign(std::max(0, room), std::string());
  ErrorCount = 0;
}

long WordList::ListTextLength() const {
  long length = 2L * kColumnNameWidth;
  for (int line = 1; line <= count; ++line) {
    length += static_cast<long>(CellText(line, 1).size() + CellText(line, 2).size()) + 2;
  }
  return length;
}

}  // namespace vk
