/*
 * Takes a quiz command from the line prompt to the last round. The lines are asked first, then the
 * order, and cancelling either one ends the command before a word is shown. The chosen cells are
 * copied into parallel question and answer arrays, because RunQuiz removes finished words from
 * them while the list must stay whole. Errors left in the list afterwards can be copied into new
 * arrays for a second round, which repeats words until they are known.
 */
#include "quiz/quiz_setup.h"

#include "dialogs/choice_dialog.h"
#include "dialogs/input_box.h"
#include "quiz/quiz_setup_logic.h"
#include "tui/message_box.h"
#include "tui/settings.h"

namespace vk {

namespace {

constexpr std::string_view kPleaseWait = "Even wachten alsjeblieft";

void PutPleaseWait(Screen& screen) {
  screen.PutText(kPleaseWait, screen.Rows(), 1,
                 screen.GetSettings().Colour(ColourRole::Statusbalk));
}

bool IsWordImage(QuizKind kind) {
  return kind == QuizKind::WordImageFirst || kind == QuizKind::WordImageSecond;
}

std::optional<QuizOrder> ChooseOrder(const Toolkit& kit) {
  const std::vector<std::string> texts = {"Volgorde bestand", "Willekeurige volgorde",
                                          "Overhoren in willekeurige volgorde tot je het kent"};
  std::vector<int> flags = {ChoiceOption | ChoiceOn, ChoiceOption, ChoiceOption};
  if (ChoiceDialog(kit, "Overhoren", texts, flags, 3, 39) == 0) return std::nullopt;
  for (int i = 0; i < 3; ++i) {
    // ChoiceDialog marks the chosen entry with -1. Index plus 1 is the QuizOrder value, so index 2
    // gives RandomUntilKnown (3); the texts must keep the order of the enumerators.
    if (flags[static_cast<std::size_t>(i)] == -1) return static_cast<QuizOrder>(i + 1);
  }
  return QuizOrder::FileOrder;
}

struct QuizArrays {
  std::vector<std::string> questions;
  std::vector<std::string> answers;
};

QuizArrays FromLines(const WordList& list, const std::vector<int>& lines, QuizKind kind) {
  QuizArrays arrays;
  const int shown = kind == QuizKind::SecondColumn ? 2 : 1;
  // FirstColumn shows column 1 and expects column 2, SecondColumn the reverse. The word-image
  // kinds show no cell and only pick the column to type.
  const int typed = kind == QuizKind::FirstColumn || kind == QuizKind::WordImageSecond ? 2 : 1;
  for (int line : lines) {
    arrays.questions.push_back(IsWordImage(kind) ? std::string() : list.CellText(line, shown));
    arrays.answers.push_back(list.CellText(line, typed));
  }
  return arrays;
}

// The errors of the last quiz: the expected synonym to type, the question to show.
QuizArrays FromErrors(const WordList& list) {
  QuizArrays arrays;
  for (int i = 0; i < list.ErrorCount; ++i) {
    const std::string& entry = list.ErrorList[static_cast<std::size_t>(i)];
    // The part between the two '\r' characters is skipped. Without a second '\r' the question
    // stays empty; without a first one the whole entry is the answer.
    const std::size_t first = entry.find('\r');
    const std::size_t second = first == std::string::npos ? first : entry.find('\r', first + 1);
    arrays.answers.push_back(entry.substr(0, first));
    arrays.questions.push_back(second == std::string::npos ? std::string() : entry.substr(second + 1));
  }
  return arrays;
}

void Quiz(const Toolkit& kit, WordList& list, QuizRandom& random, QuizArrays& arrays, QuizKind kind,
          QuizOrder order) {
  // The marker switches RunQuiz to word images. A valid prompt such as "{0}" selects no lines, so
  // there may be no first element to write to.
  if (IsWordImage(kind) && !arrays.questions.empty()) arrays.questions[0] = kWordImageMarker;
  int count = static_cast<int>(arrays.questions.size());
  RunQuiz(kit, list, random, arrays.questions, arrays.answers, count, order);
}

}  // namespace

std::optional<std::vector<int>> SelectQuizLines(const Toolkit& kit, int lineCount) {
  for (;;) {
    int resultCode = 0;
    const std::string text =
        InputBox(kit, "Overhoren", "Welke:|Voer in welke regels overhoord|moeten worden",
                 InitialLineText(lineCount), "12345678910,[]{}", 50, 25, resultCode, 38);
    if (resultCode != 0) return std::nullopt;
    if (auto lines = SelectedLines(text, lineCount)) {
      PutPleaseWait(kit.screen);
      return lines;
    }
    kit.screen.ErrorSound();
  }
}

void RunQuizCommand(const Toolkit& kit, WordList& list, QuizRandom& random, QuizKind kind) {
  const std::optional<std::vector<int>> lines = SelectQuizLines(kit, list.count);
  if (!lines) return;
  QuizArrays arrays = FromLines(list, *lines, kind);
  const std::optional<QuizOrder> order = ChooseOrder(kit);
  if (!order) return;

  Screen& screen = kit.screen;
  screen.ResetDesktop();
  // The menu bar looks disabled while the quiz runs.
  screen.PutText(" Bestand  Bewerken  Afdrukken  Overhoren  Instellingen  Help ", 1, 3,
                 screen.GetSettings().DisabledColour(ColourRole::Menu));
  Quiz(kit, list, random, arrays, kind, *order);

  if (*order != QuizOrder::RandomUntilKnown && list.ErrorCount != 0) {
    int buttons = 4;
    const std::string answer =
        MessageBox(kit, "Wil je de fouten overhoren?", buttons, "Overhoren", 40);
    QuizArrays errors = FromErrors(list);
    if (answer == "JA") Quiz(kit, list, random, errors, kind, QuizOrder::RandomUntilKnown);
  }
  screen.ResetDesktop();
}

}  // namespace vk
