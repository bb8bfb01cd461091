#include "wordlist/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vk {
namespace {

Cell Filled(char c) {
  Cell cell;
  cell.fill(c);
  return cell;
}

// The expected raw form of a written cell: the text, then blanks up to the full width. The text
// must not be longer than a cell, since the copy does not check.
Cell Stored(const std::string& text) {
  Cell cell = Filled(' ');
  std::copy(text.begin(), text.end(), cell.begin());
  return cell;
}

// The two kinds of empty cell: NULs before anything is written, and blanks where a deletion has
// cleared a line.
const Cell kNulCell = Filled('\0');
const Cell kBlankCell = Filled(' ');

// Capacity 5; lines 1..count hold "a1"/"a2", "b1"/"b2", ... ; the rest never written.
WordList ListOfFive(int count) {
  // count may be at most 5, as SetCell ignores lines beyond the capacity. Neither SetCell nor
  // setting count touches modified, so the list starts out unmodified and a later true comes from
  // the call under test.
  WordList list(5);
  for (int line = 1; line <= count; ++line) {
    const std::string stem(1, static_cast<char>('a' + line - 1));
    list.SetCell(line, 1, stem + "1");
    list.SetCell(line, 2, stem + "2");
  }
  list.count = count;
  return list;
}

std::vector<std::string> FirstTexts(const WordList& list) {
  std::vector<std::string> texts;
  // Goes to capacity rather than count, so that changes beyond the lines in use are seen as well.
  for (int line = 1; line <= list.capacity; ++line) texts.push_back(list.CellText(line, 1));
  return texts;
}

TEST(WordListCreate, StartsEmptyAndUnnamed) {
  const WordList list(3);
  EXPECT_EQ(list.capacity, 3);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.listFileName, "Naamloos");
  EXPECT_FALSE(list.modified);
  ASSERT_EQ(list.firstColumn.size(), 3u);
  ASSERT_EQ(list.secondColumn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.firstColumn[i], kNulCell);
    EXPECT_EQ(list.secondColumn[i], kNulCell);
  }
  EXPECT_EQ(list.firstName, ColumnName{});
  EXPECT_EQ(list.secondName, ColumnName{});
  EXPECT_EQ(list.ErrorList, std::vector<std::string>(3));
  EXPECT_EQ(list.ErrorCount, 0);
}

TEST(WordListCreate, CapacityBelowOneBecomesOne) {
  for (int asked : {0, -7}) {
    const WordList list(asked);
    EXPECT_EQ(list.capacity, 1) << asked;
    EXPECT_EQ(list.firstColumn.size(), 1u) << asked;
    EXPECT_EQ(list.secondColumn.size(), 1u) << asked;
  }
}

// CreateList keeps count, so right after it the list still claims two lines although their cells
// are empty. The error list returns from 1024 entries to one for each line of capacity.
TEST(WordListCreate, CreateListRenewsCellsAndErrorsOnly) {
  WordList list = ListOfFive(2);
  list.SetColumnName(1, "Frans");
  list.listFileName = "LES1.WRD";
  list.modified = true;
  list.ErrorList.assign(1024, "goed\rfout\rvraag");
  list.ErrorCount = 4;

  list.CreateList();

  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.firstColumn[i], kNulCell);
    EXPECT_EQ(list.secondColumn[i], kNulCell);
  }
  EXPECT_EQ(list.ErrorList, std::vector<std::string>(5));
  EXPECT_EQ(list.ErrorCount, 0);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.ColumnNameText(1), "Frans");
  EXPECT_EQ(list.listFileName, "LES1.WRD");
  EXPECT_TRUE(list.modified);
}

TEST(WordListCreate, ResetErrorsGivesRoomOfEmptyEntries) {
  WordList list(3);
  list.ErrorList[0] = "x\ry\rz";
  list.ErrorCount = 1;
  list.ResetErrors(1024);
  EXPECT_EQ(list.ErrorList, std::vector<std::string>(1024));
  EXPECT_EQ(list.ErrorCount, 0);
}

struct CellCase {
  std::string written;
  std::string readBack;
};

TEST(WordListCell, ReadsBackWithoutPaddingAndCut) {
  // 70 characters, two more than a cell holds, so the text read back ends in "01234567".
  const std::string seventy = std::string(60, 'x') + "0123456789";
  const std::vector<CellCase> cases = {
      {"kat", "kat"},
      {"  kat  ", "  kat"},
      {"", ""},
      {"   ", ""},
      {seventy, seventy.substr(0, 68)},
      {std::string(68, 'y'), std::string(68, 'y')},
  };
  for (const CellCase& c : cases) {
    WordList list(2);
    list.SetCell(2, 2, c.written);
    EXPECT_EQ(list.CellText(2, 2), c.readBack) << '"' << c.written << '"';
    EXPECT_EQ(list.CellText(2, 1), "") << "the other column stays empty";
  }
}

TEST(WordListCell, StoresPaddedWithBlanks) {
  WordList list(1);
  list.SetCell(1, 1, "kat");
  EXPECT_EQ(list.firstColumn[0], Stored("kat"));
  EXPECT_EQ(list.secondColumn[0], kNulCell);
}

// Reading stops at the NUL, so the 'z' behind it is not seen, and then the two blanks before it
// are dropped as padding.
TEST(WordListCell, TextEndsAtFirstCharacterZero) {
  WordList list(1);
  list.firstColumn[0] = Stored("huis  ");
  list.firstColumn[0][6] = '\0';
  list.firstColumn[0][7] = 'z';
  EXPECT_EQ(list.CellText(1, 1), "huis");
}

TEST(WordListCell, OutOfRangeIsIgnored) {
  WordList list = ListOfFive(5);
  const WordList before = list;
  // Covers a line of zero, one past the capacity and a negative one, and a column on either side
  // of 1 and 2. Reading gives empty text, and writing must leave both columns as they were.
  for (auto [line, column] : {std::pair{0, 1}, {6, 1}, {-1, 2}, {1, 0}, {1, 3}}) {
    EXPECT_EQ(list.CellText(line, column), "") << line << "," << column;
    list.SetCell(line, column, "weg");
  }
  EXPECT_EQ(list.firstColumn, before.firstColumn);
  EXPECT_EQ(list.secondColumn, before.secondColumn);
}

TEST(WordListColumnName, FollowsTheFieldRulesWithWidth15) {
  WordList list(1);
  EXPECT_EQ(list.ColumnNameText(1), "");
  list.SetColumnName(1, "Nederlandse woorden");
  list.SetColumnName(2, " Frans ");
  EXPECT_EQ(list.ColumnNameText(1), "Nederlandse woo");
  EXPECT_EQ(list.ColumnNameText(2), " Frans");
  const std::string stored(list.secondName.begin(), list.secondName.end());
  // Six characters and nine blanks make up the width of 15. The leading blank is kept, while the
  // trailing one can no longer be told from padding.
  EXPECT_EQ(stored, " Frans         ");
  list.SetColumnName(3, "x");
  EXPECT_EQ(list.ColumnNameText(3), "");
  EXPECT_EQ(list.ColumnNameText(0), "");
}

TEST(WordListDeleteLine, MovesFullCapacityUpAndBlanksLineAfterCount) {
  WordList list = ListOfFive(2);
  list.SetCell(5, 1, "z1");  // beyond count, to see the last line keep its cells
  list.DeleteLine(1);

  EXPECT_EQ(list.count, 1);
  EXPECT_TRUE(list.modified);
  EXPECT_EQ(list.firstColumn[0], Stored("b1"));
  EXPECT_EQ(list.secondColumn[0], Stored("b2"));
  EXPECT_EQ(list.firstColumn[1], kBlankCell);  // line count + 1
  EXPECT_EQ(list.secondColumn[1], kBlankCell);
  EXPECT_EQ(list.firstColumn[2], kNulCell);    // moved up from line 4
  EXPECT_EQ(list.firstColumn[3], Stored("z1"));
  EXPECT_EQ(list.secondColumn[3], kNulCell);
  EXPECT_EQ(list.firstColumn[4], Stored("z1"));
  EXPECT_EQ(list.secondColumn[4], kNulCell);
}

TEST(WordListDeleteLine, LastLineOfFullList) {
  WordList list = ListOfFive(5);
  list.DeleteLine(5);
  EXPECT_EQ(list.count, 4);
  EXPECT_EQ(FirstTexts(list), (std::vector<std::string>{"a1", "b1", "c1", "d1", ""}));
  EXPECT_EQ(list.firstColumn[4], kBlankCell);
  EXPECT_EQ(list.secondColumn[4], kBlankCell);
}

TEST(WordListDeleteLine, LineAfterCountLeavesListAndFlag) {
  WordList list = ListOfFive(2);
  list.DeleteLine(3);
  EXPECT_EQ(list.count, 2);
  EXPECT_FALSE(list.modified);
  EXPECT_EQ(FirstTexts(list), (std::vector<std::string>{"a1", "b1", "", "", ""}));
  EXPECT_EQ(list.CellText(2, 2), "b2");
}

TEST(WordListDeleteLine, OutOfRangeDoesNothing) {
  for (int n : {0, 6}) {
    WordList list = ListOfFive(2);
    list.DeleteLine(n);
    EXPECT_EQ(list.count, 2) << n;
    EXPECT_FALSE(list.modified) << n;
    EXPECT_EQ(list.firstColumn, ListOfFive(2).firstColumn) << n;
  }
}

TEST(WordListInsertCopy, MovesFullCapacityDown) {
  WordList list = ListOfFive(3);
  // Written straight into the cell to leave NULs behind the letter. A move that went through
  // CellText and SetCell would pad it with blanks and fail the comparison of raw cells below.
  list.firstColumn[3][0] = 'q';  // line 4: "q" then character 0, must move as is
  const Cell oldFourth = list.firstColumn[3];
  list.InsertCopy(2);

  EXPECT_EQ(list.count, 4);
  EXPECT_TRUE(list.modified);
  EXPECT_EQ(FirstTexts(list), (std::vector<std::string>{"a1", "b1", "b1", "c1", "q"}));
  EXPECT_EQ(list.secondColumn[2], Stored("b2"));
  EXPECT_EQ(list.firstColumn[4], oldFourth);
  EXPECT_EQ(list.secondColumn[4], kNulCell);
}

TEST(WordListInsertCopy, FullListKeepsCountAndDropsLastLine) {
  WordList list = ListOfFive(5);
  // With no free line, e1 and e2 fall off the end and count stays at the capacity.
  list.InsertCopy(1);
  EXPECT_EQ(list.count, 5);
  EXPECT_TRUE(list.modified);
  EXPECT_EQ(FirstTexts(list), (std::vector<std::string>{"a1", "a1", "b1", "c1", "d1"}));
  EXPECT_EQ(list.CellText(5, 2), "d2");
}

TEST(WordListInsertCopy, OnLastLineMovesNothing) {
  struct Case {
    int count;
    int countAfter;
  };
  for (const Case c : {Case{4, 5}, Case{5, 5}}) {
    WordList list = ListOfFive(c.count);
    const WordList before = list;
    list.InsertCopy(5);
    EXPECT_EQ(list.count, c.countAfter) << c.count;
    EXPECT_TRUE(list.modified) << c.count;
    EXPECT_EQ(list.firstColumn, before.firstColumn) << c.count;
    EXPECT_EQ(list.secondColumn, before.secondColumn) << c.count;
  }
}

TEST(WordListInsertCopy, OutOfRangeDoesNothing) {
  for (int n : {0, 6}) {
    WordList list = ListOfFive(2);
    list.InsertCopy(n);
    EXPECT_EQ(list.count, 2) << n;
    EXPECT_FALSE(list.modified) << n;
    EXPECT_EQ(list.firstColumn, ListOfFive(2).firstColumn) << n;
  }
}

// SwapLines exchanges two lines in both columns, and SwapCells exchanges the two columns of one
// line. A caller that wants the change recorded has to set modified itself.
TEST(WordListSwap, ExchangesCellsWithoutSettingModified) {
  WordList list = ListOfFive(3);
  list.SwapLines(1, 3);
  EXPECT_EQ(list.CellText(1, 1), "c1");
  EXPECT_EQ(list.CellText(1, 2), "c2");
  EXPECT_EQ(list.CellText(3, 1), "a1");
  EXPECT_EQ(list.CellText(3, 2), "a2");

  list.SwapCells(2);
  EXPECT_EQ(list.CellText(2, 1), "b2");
  EXPECT_EQ(list.CellText(2, 2), "b1");
  EXPECT_FALSE(list.modified);
}

TEST(WordListTextLength, CountsTextsOfLinesInUse) {
  WordList list(4);
  EXPECT_EQ(list.ListTextLength(), 30);
  list.SetColumnName(1, "Engels");  // names always count as 15 each
  // Counts as 5: leading blanks belong to the text, trailing ones do not.
  list.SetCell(1, 1, "  abc   ");
  list.SetCell(1, 2, "de");
  list.SetCell(2, 1, "beyond count");
  list.count = 1;
  EXPECT_EQ(list.ListTextLength(), 30 + 5 + 2 + 2);
}

TEST(WordListTextLength, LimitIs32767) {
  // 237 full lines of 68 + 68 + 2, then one line of 29 + 0 + 2: 30 + 32706 + 31.
  WordList list(500);
  for (int line = 1; line <= 237; ++line) {
    list.SetCell(line, 1, std::string(68, 'a'));
    list.SetCell(line, 2, std::string(68, 'b'));
  }
  list.SetCell(238, 1, std::string(29, 'c'));
  list.count = 238;
  EXPECT_EQ(list.ListTextLength(), 32767);
  EXPECT_TRUE(list.FitsInWordFile());

  // One more character takes the total just over the limit, so together the two checks fix the
  // boundary: 32,767 fits and 32,768 does not.
  list.SetCell(238, 2, "d");
  EXPECT_EQ(list.ListTextLength(), 32768);
  EXPECT_FALSE(list.FitsInWordFile());
}

}  // namespace
}  // namespace vk
