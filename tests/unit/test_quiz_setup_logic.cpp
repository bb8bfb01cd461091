/*
 * Checks the text rules behind the quiz dialogs without any screen: the proposed line text, its
 * translation into line numbers, and the reading of a display time. The selection tests share one
 * table form and separate three outcomes: lines selected, a valid text that selects nothing, and a
 * rejected text.
 */
#include "quiz/quiz_setup_logic.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace vk {
namespace {

// Both ends are included, so 3 to 7 gives five numbers; to must not be less than from - 1, or the
// size would wrap around.
std::vector<int> Lines(int from, int to) {
  std::vector<int> lines(static_cast<std::size_t>(to - from + 1));
  std::iota(lines.begin(), lines.end(), from);
  return lines;
}

TEST(QuizSetupInitialText, NamesAllLines) {
  EXPECT_EQ(InitialLineText(25), "[1, 25]");
  EXPECT_EQ(InitialLineText(500), "[1, 500]");
  // An empty list still gets a text, but SelectedLines rejects it because 1 lies above a line
  // count of 0.
  EXPECT_EQ(InitialLineText(0), "[1, 0]");
}

struct SelectionCase {
  std::string text;
  int lineCount;
  std::optional<std::vector<int>> lines;  // nullopt: rejected
};

// Square brackets give a range and braces separate lines; a missing closing bracket is filled in.
// The result is in ascending order without repeats, so "{2,9,4" gives 2, 4, 9. A 0 is allowed but
// selects no line.
TEST(QuizSetupSelectedLines, SelectsRangesAndListsInLineOrder) {
  const std::vector<SelectionCase> cases = {
      {InitialLineText(25), 25, Lines(1, 25)},
      {"[3,7", 25, Lines(3, 7)},
      {"[3,7]", 25, Lines(3, 7)},
      {"{2,9,4", 25, std::vector<int>{2, 4, 9}},
      {"{12}", 25, std::vector<int>{12}},
      {"[0,3]", 25, Lines(1, 3)},
      {"[25,25]", 25, std::vector<int>{25}},
      {"{3,3}", 25, std::vector<int>{3}},
      {"{2", 25, std::vector<int>{2}},
      {"[2,4,9]", 25, Lines(2, 4)},  // numbers after the second are ignored
      {"  [2,4]  ", 25, Lines(2, 4)},
  };
  for (const SelectionCase& c : cases) {
    EXPECT_EQ(SelectedLines(c.text, c.lineCount), c.lines) << "'" << c.text << "'";
  }
}

// These give an empty vector, not nullopt. A reversed range is not swapped, and a single number in
// square brackets makes no range.
TEST(QuizSetupSelectedLines, AcceptsTextsThatSelectNothing) {
  const std::vector<SelectionCase> cases = {
      {"1,2,3", 25, std::vector<int>{}},  // no brackets
      {"[5,3]", 25, std::vector<int>{}},
      {"[7]", 25, std::vector<int>{}},
      {"[3", 25, std::vector<int>{}},
      {"{}", 25, std::vector<int>{}},
      {"{0}", 25, std::vector<int>{}},
      {"{", 25, std::vector<int>{}},  // completed to "{}"
      {"[", 25, std::vector<int>{}},
      {"[0,0]", 0, std::vector<int>{}},
  };
  for (const SelectionCase& c : cases) {
    EXPECT_EQ(SelectedLines(c.text, c.lineCount), c.lines) << "'" << c.text << "'";
  }
}

// A number is rejected when it is below 0 or above the line count, even where the selection would
// not use it, and also when it is too large for an int.
TEST(QuizSetupSelectedLines, RejectsShortTextsAndNumbersOutsideTheList) {
  const std::vector<SelectionCase> cases = {
      {"[1,26]", 25, std::nullopt},
      {"{26}", 25, std::nullopt},
      {"[2,4,99]", 25, std::nullopt},  // ignored for the selection, still checked
      {"[-1,3]", 25, std::nullopt},
      {"{99999999999999999999}", 25, std::nullopt},
      {"x", 25, std::nullopt},
      {"", 25, std::nullopt},
      {"   ", 25, std::nullopt},
      {InitialLineText(0), 0, std::nullopt},
      // Checked between the first and the last character whatever they are.
      {"x,26,y", 25, std::nullopt},
  };
  for (const SelectionCase& c : cases) {
    EXPECT_EQ(SelectedLines(c.text, c.lineCount), c.lines) << "'" << c.text << "'";
  }
  // So the last character of a bare list is not checked: "30" is read as "3".
  EXPECT_EQ(SelectedLines("1,2,30", 25), std::vector<int>{});
  // Nor the first: "31" is read as "1".
  EXPECT_EQ(SelectedLines("31,1", 1), std::vector<int>{});
}

// Only the first comma turns into a point, and reading stops where the number ends: "3,5,1"
// becomes "3.5,1" and gives 3.5, while "1.5,2" becomes "1.5.2" and gives 1.5.
TEST(QuizSetupDisplaySeconds, ReadsTheFirstCommaAsDecimalPoint) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"2,00", 2.0}, {"2.00", 2.0}, {"1,5", 1.5}, {"0,5", 0.5}, {"0.5", 0.5},
      {"3,5,1", 3.5}, {"1.5,2", 1.5}, {",5", 0.5}, {"", 0.0}, {"0", 0.0},
  };
  for (const auto& [text, seconds] : cases) {
    EXPECT_DOUBLE_EQ(DisplaySeconds(text), seconds) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace vk
