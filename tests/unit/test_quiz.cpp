/*
 * Plays whole quizzes from a scripted keyboard. The answers are queued before Start, because Start
 * hands control to RunQuiz until the quiz is over. A script that runs out earlier throws
 * ScriptEnded and leaves the last screen in the video buffer, which is how the statistics and the
 * summary are examined. RunQuiz works directly on the fixture's questions, answers and count, so
 * these show afterwards what was left to ask. The word image tests reuse the same path with a
 * marker as the first question.
 */
#include "fixed_random.h"
#include "quiz/quiz.h"
#include "screen_fixture.h"
#include "tui/status_notice.h"

namespace vk::testing {
namespace {

class QuizTest : public ScreenTest {
 protected:
  QuizTest() { screen.ResetDesktop(); }

  // The lists are moved into members because RunQuiz changes them and count in place, and the
  // tests look at the result. The count comes from the questions alone, so both lists must be
  // equally long.
  void Start(std::vector<std::string> q, std::vector<std::string> a, QuizOrder order) {
    questions = std::move(q);
    answers = std::move(a);
    count = static_cast<int>(questions.size());
    RunQuiz(kit, list, random, questions, answers, count, order);
  }
  // An answer and Enter; a wrong one is followed by a key for the notice.
  void Right(const std::string& word) { console.Type(word).Key(13); }
  // Without the extra space the first key of the next answer would be spent on the notice.
  void Wrong(const std::string& word) { console.Type(word).Key(13).Key(' '); }
  std::string Statistic(int row) const { return Cells(row, 29, 32); }
  std::string ScreenText() const { return RenderText(video); }
  // The status line shows the moving notice, at whatever step it had reached.
  bool ShowsNotice(std::string_view message) const {
    for (int step = 1; step < 80; ++step) {
      if (RowBytes(video, video.Rows()) == NoticeLine(message, step)) return true;
    }
    return false;
  }

  Clipboard clipboard;
  std::vector<int> helpAsked;
  // Help requests are only recorded, so no help window takes keys from the script.
  Toolkit kit{screen, clipboard, [this](int topic) { helpAsked.push_back(topic); }};
  WordList list{500};
  FixedRandom random;
  std::vector<std::string> questions, answers;
  int count = 0;
};

const std::vector<std::string> kQuestions = {"huis", "kat", "muis"};
const std::vector<std::string> kAnswers = {"house", "cat", "mouse"};

TEST_F(QuizTest, FileOrderCountsAnErrorAgainstAllWords) {
  Right("house");
  Wrong("dog");
  EXPECT_THROW(Start(kQuestions, kAnswers, QuizOrder::FileOrder), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(Statistic(6), "Aantal goed:                  1 ");
  EXPECT_EQ(Statistic(7), "Aantal fouten:                1 ");
  EXPECT_EQ(Statistic(8), "Aantal woorden overhoord:     2 ");
  // One error is measured against the 3 words of the quiz; against the 2 words done so far it
  // would be 50,00%.
  EXPECT_EQ(Statistic(9), "Procent fout:             33,33%");
  EXPECT_EQ(Cells(15, 6, 4), "kat ");  // the same word is asked again
  ASSERT_EQ(list.ErrorCount, 1);
  // An error entry holds the expected answer, the typed answer and the question, separated by
  // carriage returns.
  EXPECT_EQ(list.ErrorList[0], "cat\rdog\rkat");
  EXPECT_GE(random.seededWith, 0);
}

TEST_F(QuizTest, AWrongAnswerShowsTheExpectedWordAndHighlightsTheDifference) {
  console.Type("hoose").Key(13);
  EXPECT_THROW(Start({"huis"}, {"house"}, QuizOrder::FileOrder), ScriptedConsole::ScriptEnded);
  EXPECT_EQ(Cells(16, 6, 5), "house");
  EXPECT_EQ(Cells(15, 6, 5), "hoose");
  const std::uint8_t normal = settings.Colour(ColourRole::PrimairVenster);
  const std::uint8_t marked = settings.Colour(ColourRole::VeldPrimairVensterGeselecteerd);
  // Comparing "hoose" with "house" from the start matches h and o, from the end s and e. Only the
  // middle o matches neither way and stays marked.
  const std::uint8_t expected[] = {normal, normal, marked, normal, normal};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(video.At(15, 6 + i).attr, expected[i]) << i;
  EXPECT_TRUE(ShowsNotice(" Jammer, maar dit woord is niet goed"));
  EXPECT_EQ(console.bells, 1);
}

TEST_F(QuizTest, TheSummaryAfterTheLastWord) {
  Right("house");
  Wrong("dog");
  Right("cat");
  Right("mouse");
  EXPECT_THROW(Start(kQuestions, kAnswers, QuizOrder::FileOrder), ScriptedConsole::ScriptEnded);
  const std::string text = ScreenText();
  // Four answers are typed but three words count: "cat" after "dog" only corrects the error and is
  // not added to the right ones, so 2 right and 1 wrong make 3.
  EXPECT_NE(text.find("Aantal goed:                  2"), std::string::npos) << text;
  EXPECT_NE(text.find("Aantal fouten:                1"), std::string::npos);
  EXPECT_NE(text.find("Aantal woorden overhoord:     3"), std::string::npos);
  EXPECT_NE(text.find("Procent fout:             33,33%"), std::string::npos);
}

TEST_F(QuizTest, FileOrderRunsToItsEndAndEmptiesTheArrays) {
  Right("house");
  Right("cat");
  Right("mouse");
  console.Key(13);  // closes the summary
  // The last Enter closes the summary, so Start returns normally and no ScriptEnded is expected.
  Start(kQuestions, kAnswers, QuizOrder::FileOrder);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(list.ErrorCount, 0);
}

TEST_F(QuizTest, DuplicateQuestionsAreAskedOnceWithTheirSynonyms) {
  // With this setting off every synonym has to be typed. The two "huis" lines become one question
  // that is finished only after both "home" and "house".
  settings.Eensynoniem = false;
  Right("home");
  Right("home");  // typed before: the notice, the word again
  console.Key(' ');
  Right("house");
  EXPECT_THROW(Start({"huis", "huis"}, {"house", "home"}, QuizOrder::FileOrder),
               ScriptedConsole::ScriptEnded);  // in the summary
  EXPECT_EQ(count, 0);
  // Each synonym counts as a word, giving 2 for a single question; the repeated "home" adds
  // nothing.
  EXPECT_NE(ScreenText().find("Aantal woorden overhoord:     2"), std::string::npos);
}

TEST_F(QuizTest, RandomUntilKnownEndsOnlyWhenEveryWordWasRightAtOnce) {
  list.ResetErrors(10);
  list.ErrorCount = 3;  // errors of an earlier quiz stay
  // A draw of 0.0 picks the first word in the pool, so "huis" returns after its correction and
  // "kat" comes last.
  random.values = {0.0, 0.0, 0.0, 0.0};
  Wrong("x");        // word 1 wrong
  Right("house");    // corrected: it stays in the pool
  Right("house");    // right at once: it leaves
  Right("cat");
  Start({"huis", "kat"}, {"house", "cat"}, QuizOrder::RandomUntilKnown);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list.ErrorCount, 3);
  EXPECT_EQ(ScreenText().find("Procent fout"), std::string::npos);  // no summary, no percentage
  // These are the figures drawn for the last question, when "kat" was still to go. They are not
  // redrawn after the right answer, although count is already 0.
  EXPECT_EQ(Statistic(8), "Aantal nog te overhoren:      1 ");
  EXPECT_EQ(Statistic(7), "Aantal fouten:                1 ");
}

TEST_F(QuizTest, EscEndsTheQuizInEveryOrder) {
  Right("house");
  console.Key(27);
  EXPECT_THROW(Start(kQuestions, kAnswers, QuizOrder::FileOrder), ScriptedConsole::ScriptEnded);
  EXPECT_NE(ScreenText().find("Aantal woorden overhoord:     1"), std::string::npos);  // the summary

  for (QuizOrder order : {QuizOrder::RandomOrder, QuizOrder::RandomUntilKnown}) {
    // Each order gets its own console and buffer, so nothing from the run above, or from the other
    // order, can satisfy the checks.
    ScriptedConsole other;
    VideoBuffer buffer;
    Screen s(other, buffer, settings);
    Toolkit k{s, clipboard, {}};
    other.Key(27);
    std::vector<std::string> q = kQuestions, a = kAnswers;
    int n = 3;
    if (order == QuizOrder::RandomOrder) {
      // The summary waits for a key that the script does not have, so reaching it shows up as
      // ScriptEnded.
      EXPECT_THROW(RunQuiz(k, list, random, q, a, n, order), ScriptedConsole::ScriptEnded);
      EXPECT_NE(RenderText(buffer).find("Aantal fouten:                0"), std::string::npos);
    } else {
      RunQuiz(k, list, random, q, a, n, order);  // returns without a summary
      // Breaking off leaves the count as it was, whereas finishing the quiz brings it to 0.
      EXPECT_EQ(n, 3);
    }
  }
}

TEST_F(QuizTest, TabFillsInTheFirstSynonymAndF1OpensHelp) {
  // F1; Tab gives "house", the next Tab the remaining "home"; Enter closes the summary.
  console.Key(-59).Key(9).Key(9).Key(13);
  Start({"huis"}, {"house|home"}, QuizOrder::FileOrder);
  EXPECT_EQ(helpAsked, std::vector<int>{9});
  EXPECT_EQ(count, 0);
}

TEST_F(QuizTest, NothingHappensForAnEmptySelection) {
  Start({}, {}, QuizOrder::FileOrder);
  // An empty selection returns before anything is presented, so not even an empty quiz screen
  // flashes by.
  EXPECT_EQ(console.presents, 0);
}

class WordImageTest : public QuizTest {
 protected:
  // The words are the answers; only the first question carries the marker and the others stay
  // empty. The list must hold at least one word, because q[0] is written unconditionally.
  void StartPractice(std::vector<std::string> words) {
    std::vector<std::string> q(words.size());
    q[0] = std::string(kWordImageMarker);
    Start(q, words, QuizOrder::FileOrder);
  }
};

TEST_F(WordImageTest, TheWordIsShownForTheTimeThenTyped) {
  console.Key(13);  // accepts "2,00"
  EXPECT_THROW(StartPractice({"fiets"}), ScriptedConsole::ScriptEnded);
  // The script ran out while the field waited: the word was shown for 2 seconds.
  EXPECT_GE(console.Virtual().MonotonicMs(), 2000);
  EXPECT_NE(RowBytes(video, 25).find("Voer het woord in dat je zojuist gezien hebt"),
            std::string::npos);
  EXPECT_EQ(Cells(16, 6, 5), "     ");  // the empty field covers the word
}

TEST_F(WordImageTest, AKeyHidesTheWordEarlyAndIsNotTyped) {
  // The "x" arrives about 500 ms into the display and is used up by hiding the word. Were it typed
  // as well, the answer would be "xfiets" and count as wrong.
  console.Key(13).Wait(500).Type("x").Type("fiets").Key(13);
  EXPECT_THROW(StartPractice({"fiets"}), ScriptedConsole::ScriptEnded);  // in the summary
  EXPECT_EQ(count, 0);
  EXPECT_LT(console.Virtual().MonotonicMs(), 2000);
  EXPECT_NE(ScreenText().find("Aantal goed:                  1"), std::string::npos);
}

TEST_F(WordImageTest, CancellingTheTimeEndsWithoutTouchingTheErrors) {
  list.ResetErrors(10);
  list.ErrorCount = 2;
  console.Key(27);
  // Esc in the time field stops before the first word, so there is no summary to close and Start
  // returns with count and the earlier errors intact.
  StartPractice({"fiets", "boom"});
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list.ErrorCount, 2);
}

TEST_F(WordImageTest, EscWhileTheWordIsShownEndsWithTheSummary) {
  // Here the time was already accepted, so Esc ends a running quiz: the summary does appear, with
  // 0 words done.
  console.Key(13).Wait(100).Key(27);
  EXPECT_THROW(StartPractice({"fiets"}), ScriptedConsole::ScriptEnded);
  EXPECT_NE(ScreenText().find("Aantal woorden overhoord:     0"), std::string::npos);
}

}  // namespace
}  // namespace vk::testing
