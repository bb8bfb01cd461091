// The judging of the translation quiz, apart from the screen: merging repeated
// questions, choosing the synonym an answer is compared with, which characters
// of a wrong answer stay highlighted, and the error percentage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// A questions array starting with this one-character text runs the word-image practice.
inline constexpr std::string_view kWordImageMarker = "\x01";

enum class QuizOrder : int { FileOrder = 1, RandomOrder = 2, RandomUntilKnown = 3 };

// Letters a..z as their capitals; accented letters and everything else unchanged.
std::string UpperAscii(std::string_view text);

// The sum of the weights of every letter A..Z found in both texts (each letter
// once, case ignored); 0 when either text is empty.
int LetterOverlapScore(std::string_view a, std::string_view b);

// Every question once, at its first place, with the answers of all its places
// joined by "|" in list order. Both arrays shrink alike.
void MergeDuplicateQuestions(std::vector<std::string>& questions,
                             std::vector<std::string>& answers);

// The synonym of answers ("|"-separated) that typed is compared with: the first
// equal to it without regard to case, else the one with the highest letter
// score, the earlier on ties, the first when none scores.
struct Synonym {
  int index;   // field number, from 1
  int start;   // 1-based position in answers
  int length;
  std::string text;
};
Synonym ChooseSynonym(std::string_view answers, std::string_view typed);

// For each character of the typed answer: true when it stays highlighted, that
// is when it matches the expected word neither aligned at the start nor aligned
// at the end. typed and expected are compared as given (upper-case them first
// for a comparison without regard to case).
std::vector<bool> WrongCharacters(std::string_view typed, std::string_view expected);

// errors / total as a percentage rounded to hundredths (halves to even), whole
// part in three characters: "  0,00%", " 33,33%", "100,00%".
std::string ErrorPercentage(int errors, int total);

// The answers text without the synonym at start/length and the separator after it.
std::string RemoveSynonym(std::string_view answers, int start, int length);

}  // namespace vk
