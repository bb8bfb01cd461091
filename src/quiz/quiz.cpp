/*
 * Runs one vocabulary practice from the first question to the summary. Run prepares the lists,
 * seeds the random source and calls AskCurrentWord until no words are left or the user stops.
 * AskCurrentWord shows the question, or the word itself for a while, reads the answer and hands it
 * to Evaluate, which updates the counters and takes finished words out. Questions and answers are
 * parallel vectors shared with the caller, so they and the count shrink as the practice goes on.
 */
#include "quiz/quiz.h"

#include <cmath>

#include "dialogs/input_box.h"
#include "quiz/quiz_setup_logic.h"
#include "tui/edit_field.h"
#include "tui/message_box.h"
#include "tui/status_line.h"
#include "tui/status_notice.h"
#include "tui/text_helpers.h"
#include "tui/windows.h"

namespace vk {

void TimeSeededRandom::Seed(double timeOfDay) {
  // Two decimals of the time count: 3600.25 gives the seed 360025, and an equal time gives the
  // same sequence.
  engine_.seed(static_cast<std::uint64_t>(std::llround(timeOfDay * 100.0)));
}

double TimeSeededRandom::Next() {
  return std::generate_canonical<double, 53>(engine_);
}

namespace {

constexpr std::string_view kAlreadyTyped =
    " Dit woord heb je al een keer ingetypt. Type een ander synoniem van dit woord";
constexpr std::string_view kWrongAnswer = " Jammer, maar dit woord is niet goed";
constexpr std::string_view kTypeTranslation = " Voer de vertaling van het afgebeelde woord in";
constexpr std::string_view kMemorise = " Neem dit woord goed in je op en voer het straks in";
constexpr std::string_view kTypeSeenWord = " Voer het woord in dat je zojuist gezien hebt";
constexpr int kErrorListRoom = 1024;
constexpr int kHelpTopic = 9;

std::string PadTo(std::string_view text, std::size_t width) {
  std::string padded(text.substr(0, std::min(text.size(), width)));
  padded.resize(width, ' ');
  return padded;
}

std::string RightAligned(int value) {
  std::string digits = std::to_string(value);
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), ' ') + digits;
}

class QuizSession {
 public:
  QuizSession(const Toolkit& kit, WordList& list, QuizRandom& random,
              std::vector<std::string>& questions, std::vector<std::string>& answers, int& count,
              QuizOrder order)
      : kit_(kit),
        screen_(kit.screen),
        settings_(kit.screen.GetSettings()),
        list_(list),
        random_(random),
        questions_(questions),
        answers_(answers),
        count_(count),
        order_(order) {}

  void Run();

 private:
  enum class Outcome { Again, Judged, Stop };

  std::uint8_t Primary() const { return settings_.Colour(ColourRole::PrimairVenster); }
  int DrawIndex() {
    // A draw of 0.5 with 10 words gives 5 + 1 = 6. The min below catches a draw of exactly 1.0,
    // which would give 11.
    const int index = static_cast<int>(random_.Next() * count_) + 1;
    return std::min(index, count_);
  }
  void DrawScreen();
  void DrawStatistics();
  bool ShowWordImage();      // false when Esc ended the practice
  bool ShowWordAfterHelp();  // likewise
  bool WaitWhileShown();     // likewise
  Outcome AskCurrentWord();
  Outcome Evaluate(const std::string& typed);
  void RemoveCurrent();
  void Summary();

  const Toolkit& kit_;
  Screen& screen_;
  const Settings& settings_;
  WordList& list_;
  QuizRandom& random_;
  std::vector<std::string>& questions_;
  std::vector<std::string>& answers_;
  int& count_;
  QuizOrder order_;
  bool wordImage_ = false;
  double displayTime_ = 0;
  // The number of words at the start, after merging. count_ falls while this stays, so the error
  // percentage keeps its base.
  int total_ = 0;
  int errors_ = 0;
  int done_ = 0;
  // Counts from 1, so each use as a vector index subtracts 1.
  int current_ = 1;
  // True from the first wrong answer to a word until it is answered right.
  bool wrongBefore_ = false;
  // Right synonyms already given, each followed by a bar, in upper case when case does not count.
  std::string typedSynonyms_;
};

void QuizSession::DrawScreen() {
  screen_.SetCursor(std::nullopt, std::nullopt, false);
  if (settings_.Schaduw) {
    // Each shadow lies one row down and two columns right of its frame: the frame at 5, 27 has it
    // at 6, 29. The frames are drawn afterwards and cover the overlap.
    screen_.PaintAttributes(6, 29, 7, 35, 0);
    screen_.PaintAttributes(15, 7, 4, 70, 0);
  }
  DrawFrame(screen_, 5, 27, 7, 35, 2, Primary());
  DrawFrame(screen_, 14, 5, 4, 70, 2, Primary());
}

void QuizSession::DrawStatistics() {
  const std::uint8_t colour = Primary();
  screen_.PutText(PadTo("Aantal goed:", 26) + RightAligned(done_ - errors_), 6, 29, colour);
  screen_.PutText(PadTo("Aantal fouten:", 26) + RightAligned(errors_), 7, 29, colour);
  if (order_ == QuizOrder::RandomUntilKnown) {
    screen_.PutText(PadTo("Aantal nog te overhoren:", 26) + RightAligned(count_), 8, 29, colour);
  } else {
    screen_.PutText(PadTo("Aantal woorden overhoord:", 26) + RightAligned(done_), 8, 29, colour);
    screen_.PutText(PadTo("Procent fout:", 25) + ErrorPercentage(errors_, total_), 9, 29, colour);
  }
}

bool QuizSession::ShowWordImage() {
  const std::string& word = answers_[static_cast<std::size_t>(current_ - 1)];
  screen_.PutText(std::string(67, ' '), 15, 6, Primary());
  PutStatusLine(screen_, "");
  screen_.PutText(kMemorise, screen_.Rows(), 1, settings_.Colour(ColourRole::Statusbalk));
  screen_.PutText(PadTo(word, 68), 16, 6, Primary());
  if (!WaitWhileShown()) return false;
  PutStatusLine(screen_, "");
  screen_.PutText(kTypeSeenWord, screen_.Rows(), 1, settings_.Colour(ColourRole::Statusbalk));
  return true;
}

bool QuizSession::WaitWhileShown() {
  int row = 0, col = 0, shift = 0, ctrl = 0, alt = 0;
  // Any key or click hides the word and is used up; Esc ends the practice.
  return screen_.GetEvent(row, col, shift, ctrl, alt, static_cast<float>(displayTime_)) != 27;
}

bool QuizSession::ShowWordAfterHelp() {
  const std::uint8_t status = settings_.Colour(ColourRole::Statusbalk);
  screen_.PutText(kMemorise, screen_.Rows(), 1, status);
  screen_.PutText(answers_[static_cast<std::size_t>(current_ - 1)], 16, 6, Primary());
  if (!WaitWhileShown()) return false;
  // The six blanks wipe the end of the longer kMemorise text: 45 characters and 6 blanks cover its
  // 51.
  screen_.PutText(std::string(kTypeSeenWord) + "      ", screen_.Rows(), 1, status);
  return true;
}

QuizSession::Outcome QuizSession::AskCurrentWord() {
  DrawStatistics();
  if (wordImage_ && displayTime_ != 0) {
    if (!ShowWordImage()) return Outcome::Stop;
  } else {
    screen_.PutText(std::string(67, ' '), 15, 6, Primary());
    PutStatusLine(screen_, "");
    screen_.PutText(PadTo(questions_[static_cast<std::size_t>(current_ - 1)], 68), 15, 6, Primary());
    screen_.PutText(kTypeTranslation, screen_.Rows(), 1, settings_.Colour(ColourRole::Statusbalk));
  }
  std::string answer;
  int cursor = 0, anchor = -1;
  for (;;) {
    screen_.SetCursor(16, 6, true);
    int exitCode = -1, shift = 0, ctrl = 0, alt = 0, modified = 0;
    answer = TextBeforeNul(EditField(kit_, answer, "", 68, 68, exitCode, shift, ctrl, alt, modified,
                                     Primary(), cursor, anchor));
    screen_.SetCursor(std::nullopt, std::nullopt, false);
    switch (exitCode) {
      case kExitF1:
        kit_.ShowHelp(kHelpTopic);
        if (wordImage_ && displayTime_ != 0 && !ShowWordAfterHelp()) return Outcome::Stop;
        return Outcome::Again;
      case kExitEsc:
        return Outcome::Stop;
      case kExitEnter:
        return Evaluate(answer);
      case kExitTab:
      case kExitDown:
      case kExitCtrlEnter:
        // These keys submit the first synonym as if it had been typed: Huis|Woning gives Huis.
        return Evaluate(FieldText(answers_[static_cast<std::size_t>(current_ - 1)], "|", 1));
      default:
        break;  // the field opens again with the answer as it was
    }
  }
}

QuizSession::Outcome QuizSession::Evaluate(const std::string& typed) {
  const std::string answers = answers_[static_cast<std::size_t>(current_ - 1)];
  const Synonym synonym = ChooseSynonym(answers, typed);
  const bool exact = settings_.Hoofdlettercontrole;
  const std::string n = exact ? typed : UpperAscii(typed);
  const std::string m = exact ? synonym.text : UpperAscii(synonym.text);

  // Looks for the answer among the synonyms given before. A start past the end of the text ends
  // the walk: for HUIS|, with 5 characters, that is 6 or more.
  for (int k = 1;; ++k) {
    const FieldSpan field = FieldOf(typedSynonyms_, "|", k);
    if (field.start > static_cast<int>(typedSynonyms_.size())) break;
    if (typedSynonyms_.compare(static_cast<std::size_t>(field.start - 1),
                               static_cast<std::size_t>(field.length), n) == 0 &&
        static_cast<std::size_t>(field.length) == n.size()) {
      screen_.ErrorSound();
      int code = -1;
      StatusNotice(screen_, code, kAlreadyTyped);
      return Outcome::Again;
    }
  }

  if (n != m) {
    DrawFrame(screen_, 14, 5, 4, 70, 2, Primary());
    // Row 16 gets the right answer and row 15 what was typed, first wholly in the highlight
    // colour. The loop then repaints the characters that are right, so only the wrong ones stand
    // out.
    screen_.PutText(synonym.text, 16, 6, Primary());
    screen_.PutText(typed, 15, 6, settings_.Colour(ColourRole::VeldPrimairVensterGeselecteerd));
    const std::vector<bool> wrong = WrongCharacters(n, m);
    for (std::size_t i = 0; i < typed.size(); ++i) {
      if (!wrong[i]) screen_.PutText(typed.substr(i, 1), 15, 6 + static_cast<int>(i), Primary());
    }
    // Repeated errors count once: two wrong tries and then a right one add 1 to errors_ and 1 to
    // done_, so done_ - errors_ is the number of answers right at the first try. current_ stays as
    // it is, so the same word is asked again.
    if (!wrongBefore_) {
      if (order_ != QuizOrder::RandomUntilKnown) {
        // The list keeps every error; it grows past its first 1024 entries when needed.
        if (list_.ErrorCount >= static_cast<int>(list_.ErrorList.size())) {
          list_.ErrorList.resize(static_cast<std::size_t>(list_.ErrorCount) + 1);
        }
        // Right answer, typed answer and question, separated by carriage returns.
        list_.ErrorList[static_cast<std::size_t>(list_.ErrorCount)] =
            synonym.text + '\r' + typed + '\r' + questions_[static_cast<std::size_t>(current_ - 1)];
        ++list_.ErrorCount;
      }
      ++errors_;
      ++done_;
      wrongBefore_ = true;
    }
    screen_.ErrorSound();
    int code = -1;
    StatusNotice(screen_, code, kWrongAnswer);
    return Outcome::Judged;
  }

  // In RandomUntilKnown a word missed before stays in the list even when it is now answered right;
  // it leaves only after an answer that is right at the first try.
  if (!(order_ == QuizOrder::RandomUntilKnown && wrongBefore_)) {
    std::string& rest = answers_[static_cast<std::size_t>(current_ - 1)];
    // With this setting one right synonym finishes the word; otherwise the given one is taken out
    // and the word stays until none is left.
    if (settings_.Eensynoniem) {
      rest.clear();
    } else {
      if (synonym.length > 0 && static_cast<int>(answers.size()) >= synonym.start) {
        typedSynonyms_ += synonym.text + "|";
        if (!exact) typedSynonyms_ = UpperAscii(typedSynonyms_);
      }
      rest = RemoveSynonym(answers, synonym.start, synonym.length);
    }
    if (rest.empty()) {
      typedSynonyms_.clear();
      // rest no longer refers to this word after the call, so it must not be used below.
      RemoveCurrent();
    }
  }
  // In file order current_ stays 1: a finished word is erased from the front and the next one
  // moves up. The test on count_ matters because DrawIndex gives 0 for an empty list, which is no
  // valid position.
  if (order_ != QuizOrder::FileOrder && count_ > 0) current_ = DrawIndex();
  if (!wrongBefore_) ++done_;
  wrongBefore_ = false;
  return Outcome::Judged;
}

// Keeps both vectors and count_ in step. Removing the last of 5 words moves current_ from 5 to 4;
// an emptied list leaves it at 1.
void QuizSession::RemoveCurrent() {
  const auto at = static_cast<std::ptrdiff_t>(current_ - 1);
  questions_.erase(questions_.begin() + at);
  answers_.erase(answers_.begin() + at);
  --count_;
  if (current_ > count_) current_ = std::max(count_, 1);
}

void QuizSession::Summary() {
  const std::string text = "|Aantal goed:              " + RightAligned(done_ - errors_) +
                           "|Aantal fouten:            " + RightAligned(errors_) +
                           "|Aantal woorden overhoord: " + RightAligned(done_) +
                           "|Procent fout:            " + ErrorPercentage(errors_, total_);
  int buttons = 0;
  MessageBox(kit_, text, buttons, "Overhoren", 35);
}

void QuizSession::Run() {
  if (count_ <= 0) return;
  // Makes both vectors exactly count_ long, so one index serves both. The test above guarantees
  // that questions_[0] exists.
  questions_.resize(static_cast<std::size_t>(count_));
  answers_.resize(static_cast<std::size_t>(count_));
  wordImage_ = questions_[0] == kWordImageMarker;
  screen_.PutText("Even wachten alsjeblieft", screen_.Rows(), 1,
                  settings_.Colour(ColourRole::Statusbalk));
  if (wordImage_) {
    int resultCode = 0;
    const std::string time =
        InputBox(kit_, "Overhoren", "Tijd: |Voer in hoe lang|een woord op het scherm|moet staan (in seconden).",
                 "2,00", "0123456789,.", 10, 25, resultCode, 46);
    // Leaves before ResetErrors, so a cancelled dialog keeps the errors already in the list.
    if (resultCode != 0) return;
    displayTime_ = DisplaySeconds(time);
  } else {
    MergeDuplicateQuestions(questions_, answers_);
    count_ = static_cast<int>(questions_.size());
  }
  total_ = count_;
  // Has to come before DrawIndex picks the first word, or that draw would not depend on the time.
  random_.Seed(screen_.GetConsole().GetClock().TimeOfDay());
  // RandomUntilKnown records no errors in the list, so those of an earlier practice stay as they
  // were.
  if (order_ != QuizOrder::RandomUntilKnown) list_.ResetErrors(kErrorListRoom);
  current_ = order_ == QuizOrder::FileOrder ? 1 : DrawIndex();
  DrawScreen();
  while (count_ > 0) {
    if (AskCurrentWord() == Outcome::Stop) break;
  }
  if (order_ != QuizOrder::RandomUntilKnown) Summary();
}

}  // namespace

// On return the caller's vectors and count hold what is left: nothing after a full practice, the
// unfinished words after Esc. Pass copies when the full lists are needed again.
void RunQuiz(const Toolkit& kit, WordList& list, QuizRandom& random,
             std::vector<std::string>& questions, std::vector<std::string>& answers, int& count,
             QuizOrder order) {
  QuizSession(kit, list, random, questions, answers, count, order).Run();
}

}  // namespace vk
