/*
 * Walks through the dialogs that precede a quiz: the choice of lines, the choice of order, the
 * quiz itself and, where it applies, the offer to repeat the errors. All keys are queued
 * beforehand in exactly that sequence, since each dialog takes its input from the same script. A
 * dialog too many makes the script run out and throws ScriptEnded, while one too few leaves keys
 * over, which ScriptUsedUp reveals.
 */
#include "fixed_random.h"
#include "quiz/quiz_setup.h"
#include "screen_fixture.h"

namespace vk::testing {
namespace {

class QuizSetup : public ScreenTest {
 protected:
  QuizSetup() {
    screen.ResetDesktop();
    const char* pairs[][2] = {{"huis", "house"}, {"kat", "cat"}, {"boom", "tree"}};
    for (int i = 0; i < 3; ++i) {
      list.SetCell(i + 1, 1, pairs[i][0]);
      list.SetCell(i + 1, 2, pairs[i][1]);
    }
    list.count = 3;
  }
  // Ctrl+Y empties the field first; otherwise the text would be mixed with the line text already
  // filled in.
  void NewLineText(const std::string& text) { console.Key(25, kCtrl).Type(text).Key(13); }
  void AcceptOrder() { console.Key(9).Key(13); }  // to the buttons, OK
  void Right(const std::string& word) { console.Type(word).Key(13); }
  void Wrong(const std::string& word) { console.Type(word).Key(13).Key(' '); }

  Clipboard clipboard;
  Toolkit kit{screen, clipboard, {}};
  WordList list{500};
  FixedRandom random;
};

TEST_F(QuizSetup, TheInitialLineTextSelectsEveryLine) {
  console.Key(13);
  const auto lines = SelectQuizLines(kit, 25);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 25u);
  EXPECT_EQ(lines->back(), 25);
  EXPECT_EQ(console.bells, 0);
}

TEST_F(QuizSetup, AnInvalidTextSoundsAndAsksAgain) {
  NewLineText("[1,26]");
  NewLineText("[3,7");
  const auto lines = SelectQuizLines(kit, 25);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(console.bells, 1);
  console.Key(27);
  // Esc gives an empty optional, which is different from a valid selection without lines.
  EXPECT_FALSE(SelectQuizLines(kit, 25));
}

TEST_F(QuizSetup, ErrorsOfAFileOrderQuizAreQuizzedAgainOnJa) {
  console.Key(13);
  AcceptOrder();
  Wrong("x");
  Right("house");
  Wrong("y");
  Right("cat");
  Right("tree");
  console.Key(13);  // the summary
  console.Key(13);  // "Ja" to the error quiz
  Right("house");   // the two errors, until each is right at once
  Right("cat");
  RunQuizCommand(kit, list, random, QuizKind::FirstColumn);
  // Every key being used shows that the summary, the question and the second quiz all took place.
  EXPECT_TRUE(console.ScriptUsedUp());
  ASSERT_EQ(list.ErrorCount, 2);  // the error quiz neither clears nor adds
  EXPECT_EQ(list.ErrorList[0], "house\rx\rhuis");
  EXPECT_EQ(list.ErrorList[1], "cat\ry\rkat");
  // Back to the empty desktop for the editor to draw on.
  EXPECT_EQ(video.At(12, 40).ch, 176);
}

TEST_F(QuizSetup, NeeLeavesTheErrorsForPrinting) {
  console.Key(13);
  AcceptOrder();
  Wrong("x");
  Right("house");
  Right("cat");
  Right("tree");
  console.Key(13);       // the summary
  console.Key(9).Key(13);  // "Nee"
  RunQuizCommand(kit, list, random, QuizKind::FirstColumn);
  EXPECT_TRUE(console.ScriptUsedUp());
  EXPECT_EQ(list.ErrorCount, 1);
}

TEST_F(QuizSetup, NoErrorQuestionAfterARandomUntilKnownQuiz) {
  // An older error is planted so that the question would have something to offer if it were asked
  // by mistake.
  list.ResetErrors(10);
  list.ErrorCount = 1;
  list.ErrorList[0] = "cat\rcot\rkat";
  console.Key(13);
  console.Key(-80).Key(-80).Key(13);  // the third option
  AcceptOrder();
  Right("house");
  Right("cat");
  Right("tree");
  RunQuizCommand(kit, list, random, QuizKind::FirstColumn);
  EXPECT_TRUE(console.ScriptUsedUp());  // no box was waiting for an answer
  EXPECT_EQ(list.ErrorCount, 1);
}

TEST_F(QuizSetup, TheSecondColumnIsAskedForTheFirst) {
  console.Key(13);
  AcceptOrder();
  EXPECT_THROW(RunQuizCommand(kit, list, random, QuizKind::SecondColumn),
               ScriptedConsole::ScriptEnded);
  // "house" from the second column stands where the question is shown, so the answer expected is
  // in the first.
  EXPECT_EQ(Cells(15, 6, 6), "house ");
  // The menu bar looks disabled meanwhile.
  EXPECT_EQ(video.At(1, 5).attr, settings.DisabledColour(ColourRole::Menu));
}

TEST_F(QuizSetup, CancellingTheOrderEndsTheCommand) {
  // Enter accepts the lines and Esc then leaves the order dialog, before the quiz screen is drawn.
  console.Key(13).Key(27);
  RunQuizCommand(kit, list, random, QuizKind::FirstColumn);
  EXPECT_TRUE(console.ScriptUsedUp());
  EXPECT_EQ(video.At(1, 5).attr, settings.Colour(ColourRole::Menu));  // no quiz screen
}

}  // namespace
}  // namespace vk::testing
