#include "quiz/quiz_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vk {
namespace {

TEST(QuizLogicUpperAscii, ChangesOnlyLettersAToZ) {
  // CP437 0x82 (e acute) and 0x84 (a umlaut), and the neighbours of a..z, stay.
  EXPECT_EQ(UpperAscii("abcxyz AZ09`{\x82\x84"), "ABCXYZ AZ09`{\x82\x84");
  EXPECT_EQ(UpperAscii(""), "");
}

TEST(QuizLogicLetterScore, EachLetterHasItsWeight) {
  const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::vector<int> weights = {3, 6, 5, 4, 3, 5, 5, 4, 3, 8, 7, 4, 5,
                                    3, 3, 5, 7, 4, 3, 3, 4, 6, 5, 8, 8, 9};
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const std::string upper(1, letters[k]);
    const std::string lower(1, static_cast<char>(letters[k] - 'A' + 'a'));
    EXPECT_EQ(LetterOverlapScore(upper, lower), weights[k]) << upper;
  }
}

TEST(QuizLogicLetterScore, CountsEachSharedLetterOnce) {
  struct Case {
    std::string a;
    std::string b;
    int score;
  };
  const std::vector<Case> cases = {
      {"auto", "automobile", 3 + 4 + 3 + 3},  // a u t o
      {"auto", "car", 3},                     // a
      {"zzz", "Z", 9},
      {"banana", "nab", 6 + 3 + 3},
      {"abc", "xyz", 0},
      {"", "abc", 0},
      {"abc", "", 0},
      {"12!?\x82", "12!?\x82", 0},  // digits, punctuation, accented letters ignored
      {"abcdefghijklmnopqrstuvwxyz", "ZYXWVUTSRQPONMLKJIHGFEDCBA", 130},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterOverlapScore(c.a, c.b), c.score) << c.a << " / " << c.b;
    EXPECT_EQ(LetterOverlapScore(c.b, c.a), c.score) << c.b << " / " << c.a;
  }
}

struct MergeCase {
  std::vector<std::string> questions;
  std::vector<std::string> answers;
  std::vector<std::string> mergedQuestions;
  std::vector<std::string> mergedAnswers;
};

TEST(QuizLogicMerge, JoinsRepeatedQuestionsAtTheirFirstPlace) {
  const std::vector<MergeCase> cases = {
      {{"kat", "huis", "boom", "hond", "huis"},
       {"cat", "house", "tree", "dog", "home"},
       {"kat", "huis", "boom", "hond"},
       {"cat", "house|home", "tree", "dog"}},
      // Runs of repeats, and a repeat after another question.
      {{"a", "a", "a", "b", "a"}, {"1", "2", "3", "4", "5"}, {"a", "b"}, {"1|2|3|5", "4"}},
      {{"x", "y", "x", "y"}, {"1", "2", "3", "4"}, {"x", "y"}, {"1|3", "2|4"}},
      {{"p", "q", "q"}, {"1", "2", "3"}, {"p", "q"}, {"1", "2|3"}},
      // Only exact equality merges: case and blanks count.
      {{"Huis", "huis", "huis "}, {"1", "2", "3"}, {"Huis", "huis", "huis "}, {"1", "2", "3"}},
      // Synonyms already in an answer are kept as they are.
      {{"a", "a"}, {"1|2", "3"}, {"a"}, {"1|2|3"}},
      {{"a"}, {"1"}, {"a"}, {"1"}},
      {{}, {}, {}, {}},
  };
  for (const MergeCase& c : cases) {
    std::vector<std::string> questions = c.questions;
    std::vector<std::string> answers = c.answers;
    MergeDuplicateQuestions(questions, answers);
    EXPECT_EQ(questions, c.mergedQuestions);
    EXPECT_EQ(answers, c.mergedAnswers);
  }
}

struct SynonymCase {
  std::string answers;
  std::string typed;
  Synonym expected;
};

TEST(QuizLogicChooseSynonym, PrefersEqualThenHighestScoreThenEarlier) {
  const std::vector<SynonymCase> cases = {
      {"car|automobile", "auto", {2, 5, 10, "automobile"}},
      {"house|home", "HOME", {2, 7, 4, "home"}},
      {"Paris", "PARIS", {1, 1, 5, "Paris"}},
      {"Paris", "paris", {1, 1, 5, "Paris"}},
      {"cat|dog", "god", {2, 5, 3, "dog"}},
      // Equality wins over an earlier or a later higher score.
      {"auto|automobile", "AUTO", {1, 1, 4, "auto"}},
      {"car|CAR", "car", {1, 1, 3, "car"}},  // the first equal one
      {"automobiles|auto", "auto", {2, 13, 4, "auto"}},
      // Ties keep the earlier synonym.
      {"tar|rat", "art", {1, 1, 3, "tar"}},
      {"rat|tar", "art", {1, 1, 3, "rat"}},
      // Nothing scores: the first synonym.
      {"house|home", "xyz", {1, 1, 5, "house"}},
      {"house|home", "", {1, 1, 5, "house"}},
      // An empty answers text still has its one empty field.
      {"", "x", {1, 1, 0, ""}},
      {"", "", {1, 1, 0, ""}},
      // An empty field inside the text can be matched; one after a trailing "|" is
      // never looked at.
      {"a||b", "", {2, 3, 0, ""}},
      {"home|", "", {1, 1, 4, "home"}},
  };
  for (const SynonymCase& c : cases) {
    const Synonym chosen = ChooseSynonym(c.answers, c.typed);
    SCOPED_TRACE(c.answers + " / " + c.typed);
    EXPECT_EQ(chosen.index, c.expected.index);
    EXPECT_EQ(chosen.start, c.expected.start);
    EXPECT_EQ(chosen.length, c.expected.length);
    EXPECT_EQ(chosen.text, c.expected.text);
  }
}

// "1" for a character that stays highlighted.
std::string Marks(const std::vector<bool>& wrong) {
  std::string marks;
  for (const bool w : wrong) marks += w ? '1' : '0';
  return marks;
}

TEST(QuizLogicWrongCharacters, KeepsWhatMatchesNeitherAtStartNorAtEnd) {
  struct Case {
    std::string typed;
    std::string expected;
    std::string marks;
  };
  const std::vector<Case> cases = {
      {UpperAscii("hose"), UpperAscii("house"), "0000"},  // h o from the start, s e from the end
      {UpperAscii("hoose"), UpperAscii("house"), "00100"},
      {"paris", "Paris", "10000"},  // compared with case
      {"ahouse", "house", "100000"},  // only the end alignment matches
      {"houses", "house", "000001"},
      {"hse", "house", "000"},
      {"abc", "xyz", "111"},
      {"xyz", "", "111"},
      {"", "house", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Marks(WrongCharacters(c.typed, c.expected)), c.marks)
        << c.typed << " / " << c.expected;
  }
}

TEST(QuizLogicPercentage, RoundsToHundredthsHalvesToEven) {
  struct Case {
    int errors;
    int total;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, 8, "  0,00%"},
      {1, 8, " 12,50%"},
      {1, 3, " 33,33%"},
      {2, 3, " 66,67%"},
      {8, 8, "100,00%"},
      {1, 7, " 14,29%"},
      {1, 200, "  0,50%"},
      {1, 10000, "  0,01%"},
      {1, 32, "  3,12%"},   // 312.5 hundredths
      {3, 32, "  9,38%"},   // 937.5
      {5, 32, " 15,62%"},   // 1562.5
      {0, 0, "  0,00%"},
      {1, 0, "  0,00%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorPercentage(c.errors, c.total), c.text) << c.errors << " of " << c.total;
  }
}

TEST(QuizLogicPercentage, AboveOneHundredShowsTheLastThreeDigits) {
  EXPECT_EQ(ErrorPercentage(5, 1), "500,00%");
  EXPECT_EQ(ErrorPercentage(10, 1), "000,00%");
  EXPECT_EQ(ErrorPercentage(12, 1), "200,00%");
  EXPECT_EQ(ErrorPercentage(32767, 3), "233,33%");  // 1092233.33 %: far beyond 16 bits
}

TEST(QuizLogicRemoveSynonym, DropsTheFieldAndTheSeparatorAfterIt) {
  struct Case {
    std::string answers;
    int start;
    int length;
    std::string rest;
  };
  const std::vector<Case> cases = {
      {"house|home", 1, 5, "home"},
      {"house|home", 7, 4, "house|"},  // the last field has no separator after it
      {"a|b|c", 3, 1, "a|c"},
      {"a||b", 3, 0, "a|b"},
      {"home", 1, 4, ""},
      {"house|", 1, 5, ""},
      {"", 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveSynonym(c.answers, c.start, c.length), c.rest)
        << c.answers << " at " << c.start;
  }
}

// The leftover "|" after removing the last synonym must not leave a word that
// can never be finished.
TEST(QuizLogicRemoveSynonym, TypingEverySynonymInTurnEmptiesTheAnswers) {
  std::string answers = "house|home";
  for (const std::string typed : {"home", "house"}) {
    const Synonym chosen = ChooseSynonym(answers, typed);
    ASSERT_EQ(chosen.text, typed);
    answers = RemoveSynonym(answers, chosen.start, chosen.length);
  }
  EXPECT_EQ(answers, "");
}

}  // namespace
}  // namespace vk
