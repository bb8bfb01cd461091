/*
 * Checks the text of the editor's status line, which fills exactly 80 columns: the fixed parts,
 * the shortened file name and the line number or EOF at the right.
 */
#include <gtest/gtest.h>

#include "wordlist/editor.h"

namespace vk {
namespace {

TEST(EditorStatusLine, Composition) {
  WordList list(500);
  // 52 characters of text, 18 blanks and the 10 of "Regel: EOF" make 80.
  EXPECT_EQ(EditorStatusLine(list, 1),
            " Alt=Menu activeren \xB3 Naamloos \xB3 Lengte: 0 regel(s) " + std::string(18, ' ') +
                "Regel: EOF");
  list.count = 12;
  list.modified = true;
  const std::string line = EditorStatusLine(list, 3);
  ASSERT_EQ(line.size(), 80u);
  EXPECT_EQ(line.substr(0, 65),
            " Alt=Menu activeren \xB3 Naamloos (gewijzigd) \xB3 Lengte: 12 regel(s) ");
  EXPECT_EQ(line.substr(65, 4), "    ");
  EXPECT_EQ(line.substr(69), "Regel: 3   ");
  list.listFileName = "/home/an/lijsten/frans.wrd";
  EXPECT_EQ(EditorStatusLine(list, 13).substr(22, 9), "frans.wrd");
  EXPECT_EQ(EditorStatusLine(list, 13).substr(70), "Regel: EOF");
  list.count = 500;
  EXPECT_EQ(EditorStatusLine(list, 500).substr(69), "Regel: 500 ");
}

TEST(EditorStatusLine, LongNameIsShortenedFromTheStart) {
  WordList list(500);
  list.count = 120;
  list.modified = true;
  // The name has 56 characters, but only 80 - 69 = 11 are free.
  list.listFileName = "/tmp/" + std::string(40, 'x') + "woordenlijst.wrd";
  const std::string line = EditorStatusLine(list, 100);
  ASSERT_EQ(line.size(), 80u);
  EXPECT_EQ(line.substr(69), "Regel: 100 ");
  // 22 + 36 + 11 characters are fixed: the name keeps its last 8 after "...".
  EXPECT_EQ(line.substr(22, 24), "...ijst.wrd (gewijzigd) ");
}

}  // namespace
}  // namespace vk
