// The commands of the "Overhoren" menu: which lines, which order, the quiz, and
// the offer to quiz the errors again.
#pragma once

#include <optional>
#include <vector>

#include "quiz/quiz.h"
#include "tui/toolkit.h"
#include "wordlist/word_list.h"

namespace vk {

// The kind of quiz by its place in the menu.
enum class QuizKind : int { FirstColumn = 1, SecondColumn = 2, WordImageFirst = 4, WordImageSecond = 5 };

// Asks which lines to quiz; the selected line numbers in ascending order, or
// nothing when the prompt was cancelled.
std::optional<std::vector<int>> SelectQuizLines(const Toolkit& kit, int lineCount);

void RunQuizCommand(const Toolkit& kit, WordList& list, QuizRandom& random, QuizKind kind);

}  // namespace vk
