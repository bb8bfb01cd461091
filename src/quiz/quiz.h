// The translation quiz and the word-image practice: one word at a time, the
// answer judged, counts and the error percentage on screen, the errors kept in
// the list's error list, a summary at the end.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "quiz/quiz_logic.h"
#include "tui/toolkit.h"
#include "wordlist/word_list.h"

namespace vk {

// Uniform numbers in [0, 1), seeded from the time of day at the start of a quiz.
class QuizRandom {
 public:
  virtual ~QuizRandom() = default;
  virtual void Seed(double timeOfDay) = 0;
  virtual double Next() = 0;
};

class TimeSeededRandom final : public QuizRandom {
 public:
  void Seed(double timeOfDay) override;
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

// questions and answers hold items 1..count at indices 0..count-1; the quiz
// removes finished words from both, so count is 0 after a quiz that ran to its end.
void RunQuiz(const Toolkit& kit, WordList& list, QuizRandom& random,
             std::vector<std::string>& questions, std::vector<std::string>& answers, int& count,
             QuizOrder order);

}  // namespace vk
