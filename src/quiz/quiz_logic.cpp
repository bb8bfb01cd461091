#include "quiz/quiz_logic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tui/text_helpers.h"

namespace vk {

namespace {

constexpr std::string_view kSynonymSeparator = "|";

// Rarer letters weigh more, so a shared J or Z says more than a shared E.
constexpr std::array<int, 26> kLetterWeights = {
    3, 6, 5, 4, 3, 5, 5, 4, 3, 8, 7, 4, 5,  // A..M
    3, 3, 5, 7, 4, 3, 3, 4, 6, 5, 8, 8, 9,  // N..Z
};

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Bit k set when letter A + k occurs in text, in either case.
std::uint32_t LettersIn(std::string_view text) {
  std::uint32_t letters = 0;
  for (const char c : text) {
    const char upper = UpperAscii(c);
    if (upper >= 'A' && upper <= 'Z') letters |= std::uint32_t{1} << (upper - 'A');
  }
  return letters;
}

template <typename T>
void EraseAt(std::vector<T>& items, std::size_t index) {
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

int LetterOverlapScore(std::string_view a, std::string_view b) {
  const std::uint32_t shared = LettersIn(a) & LettersIn(b);
  int score = 0;
  for (std::size_t k = 0; k < kLetterWeights.size(); ++k) {
    if (shared & (std::uint32_t{1} << k)) score += kLetterWeights[k];
  }
  return score;
}

// Later duplicates are folded into the first occurrence; after an erase the
// element that moved into place w is compared next.
void MergeDuplicateQuestions(std::vector<std::string>& questions,
                             std::vector<std::string>& answers) {
  const auto count = [&] { return std::min(questions.size(), answers.size()); };
  for (std::size_t u = 0; u + 1 < count(); ++u) {
    std::size_t w = u + 1;
    while (w < count()) {
      if (questions[u] == questions[w]) {
        answers[u] += kSynonymSeparator;
        answers[u] += answers[w];
        EraseAt(questions, w);
        EraseAt(answers, w);
      } else {
        ++w;
      }
    }
  }
}

// Only fields that start inside the text are compared: the empty field after a
// trailing "|" never is, and an empty text compares none and gives its one empty
// field.
Synonym ChooseSynonym(std::string_view answers, std::string_view typed) {
  const std::string typedUpper = UpperAscii(typed);
  int best = 1;
  int bestScore = 0;
  for (int k = 1;; ++k) {
    const FieldSpan field = FieldOf(answers, kSynonymSeparator, k);
    if (field.start > static_cast<int>(answers.size())) break;
    const std::string_view text = answers.substr(field.start - 1, field.length);
    if (UpperAscii(text) == typedUpper) {
      best = k;
      break;
    }
    const int score = LetterOverlapScore(text, typed);
    if (score > bestScore) {
      best = k;
      bestScore = score;
    }
  }
  const FieldSpan chosen = FieldOf(answers, kSynonymSeparator, best);
  return {best, chosen.start, chosen.length, FieldText(answers, kSynonymSeparator, best)};
}

std::vector<bool> WrongCharacters(std::string_view typed, std::string_view expected) {
  std::vector<bool> wrong(typed.size(), true);
  const std::size_t common = std::min(typed.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (typed[i] == expected[i]) wrong[i] = false;
  }
  for (std::size_t j = 0; j < common; ++j) {
    const std::size_t fromEnd = typed.size() - 1 - j;
    if (typed[fromEnd] == expected[expected.size() - 1 - j]) wrong[fromEnd] = false;
  }
  return wrong;
}

// Rounded in 64 bits, so a percentage far above 100 (possible when synonyms are
// counted one by one) cannot overflow; the whole part then shows its last three
// digits only, as the three-character column has room for no more.
std::string ErrorPercentage(int errors, int total) {
  std::int64_t hundredths = 0;
  if (errors > 0 && total > 0) {
    hundredths = static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(errors) / static_cast<double>(total) * 10000.0));
  }
  std::string whole = std::to_string(hundredths / 100);
  if (whole.size() > 3) whole.erase(0, whole.size() - 3);
  const std::int64_t fraction = hundredths % 100;

  std::string text(3 - whole.size(), ' ');
  text += whole;
  text += ',';
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  text += '%';
  return text;
}

// For the last field no separator follows, and the "|" before it stays: the
// text then ends in "|", which adds no field.
std::string RemoveSynonym(std::string_view answers, int start, int length) {
  const auto size = static_cast<std::ptrdiff_t>(answers.size());
  const std::ptrdiff_t before = std::clamp<std::ptrdiff_t>(start - 1, 0, size);
  const std::ptrdiff_t after =
      std::clamp<std::ptrdiff_t>(std::ptrdiff_t{start} + length, before, size);
  std::string rest(answers.substr(0, static_cast<std::size_t>(before)));
  rest += answers.substr(static_cast<std::size_t>(after));
  return rest;
}

}  // namespace vk
