/*
 * Table-driven checks of the text and array helpers, which count positions, fields and elements
 * from 1 and answer out-of-range requests with a fixed result. Most tests walk a list of cases and
 * put the inputs in a SCOPED_TRACE, so a failure names its case. Helpers that work in place get a
 * fresh copy for each case. LastPosition is also compared with a second, independent way of
 * finding the same answer.
 */
#include "tui/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vk {
namespace {

using namespace std::string_literals;

// start counts from 1. A missing field starts one past the end of the text with length 0, so
// "house|home", 10 characters long, gives 11. An empty separator is marked by length -1 with start
// 1.
struct FieldCase {
  std::string text;
  std::string separator;
  int n;
  int start;
  int length;
};

TEST(TextHelpersFieldOf, FindsStartAndLength) {
  const std::vector<FieldCase> cases = {
      {"house|home", "|", 1, 1, 5},
      {"house|home", "|", 2, 7, 4},
      {"house|home", "|", 3, 11, 0},   // past the last field
      {"house|home", "|", 1000, 11, 0},
      {"a||b", "|", 1, 1, 1},
      {"a||b", "|", 2, 3, 0},          // empty field between two separators
      {"a||b", "|", 3, 4, 1},
      {"a||b", "|", 4, 5, 0},
      {"a|", "|", 2, 3, 0},
      {"|a", "|", 1, 1, 0},
      {"word", "|", 1, 1, 4},
      {"", "|", 1, 1, 0},
      {"", "|", 4, 1, 0},
      {"a_b|c", "_|", 2, 3, 3},        // only the separator's first character counts
      {"help_topic", "_", 2, 6, 5},
      {"house|home", "|", 0, 11, 0},   // no field 0: answered like a missing field
      {"house|home", "|", -1, 11, 0},
      {"house|home", "", 1, 1, -1},
      {"", "", 1, 1, -1},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE("'" + c.text + "' sep '" + c.separator + "' n " + std::to_string(c.n));
    const FieldSpan field = FieldOf(c.text, c.separator, c.n);
    EXPECT_EQ(field.start, c.start);
    EXPECT_EQ(field.length, c.length);
  }
}

// Field numbers must not be held in a byte: 256 would become 0 and 300 would become 44.
TEST(TextHelpersFieldOf, ReachesFieldsBeyond255) {
  std::string text;
  for (int field = 1; field <= 300; ++field) {
    if (field > 1) text += '|';
    text += "f" + std::to_string(field);
  }
  EXPECT_EQ(FieldText(text, "|", 256), "f256");
  EXPECT_EQ(FieldText(text, "|", 300), "f300");
  const FieldSpan last = FieldOf(text, "|", 300);
  // With a 1-based start, start + length - 1 is the position of the field's last character, which
  // for the last field equals the text's size.
  EXPECT_EQ(last.start + last.length - 1, static_cast<int>(text.size()));
  EXPECT_EQ(FieldOf(text, "|", 301).start, static_cast<int>(text.size()) + 1);
}

TEST(TextHelpersFieldText, GivesTheFieldsCharacters) {
  EXPECT_EQ(FieldText("house|home", "|", 1), "house");
  EXPECT_EQ(FieldText("house|home", "|", 2), "home");
  EXPECT_EQ(FieldText("house|home", "|", 3), "");
  EXPECT_EQ(FieldText("a||b", "|", 2), "");
  EXPECT_EQ(FieldText("house|home", "", 1), "");
}

// The cut at the first NUL comes before the trimming: "A B \0 C" first becomes "A B " and then "A
// B". The s suffix on the literals matters, because a plain literal would itself end at the NUL
// and the case would test nothing.
TEST(TextHelpersTextBeforeNul, CutsAtNulAndDropsTrailingBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AB\0CD"s, "AB"},
      {"  AB  ", "  AB"},
      {"A B \0 C"s, "A B"},
      {"\0AB"s, ""},
      {"    ", ""},
      {"", ""},
      {"AB\t", "AB\t"},   // only blanks are padding
      {std::string(68, '\0'), ""},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE("'" + text + "'");
    EXPECT_EQ(TextBeforeNul(text), expected);
  }
}

// Positions count from 1, which leaves 0 free to mean that the part does not occur.
TEST(TextHelpersLastPosition, FindsTheLastOccurrence) {
  struct Case {
    std::string text;
    std::string part;
    int position;
  };
  const std::vector<Case> cases = {
      {"C:\\A\\B.TXT", "\\", 5},
      {"ABC", "\\", 0},
      {"abcabc", "bc", 5},
      {"aaa", "aa", 2},       // overlapping occurrences: the one that starts last
      {"ab", "abc", 0},       // part longer than the text
      {"", "x", 0},
      {"abc", "", 0},         // the empty part counts as absent
      {"abc", "abc", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "' part '" + c.part + "'");
    EXPECT_EQ(LastPosition(c.text, c.part), c.position);
  }
}

// The reversal method: find the reversed part in the reversed text at k, then
// length(text) - length(part) - k + 2.
int LastPositionByReversal(std::string text, std::string part) {
  // Both strings are parameters by value, so reversing them in place leaves the caller's texts as
  // they were.
  ReverseText(text);
  ReverseText(part);
  const std::size_t found = text.find(part);
  // find reports an empty part at offset 0, so without the separate test an empty part would count
  // as found.
  if (part.empty() || found == std::string::npos) return 0;
  const int k = static_cast<int>(found) + 1;
  // For "abcabc" and "bc" the search is for "cb" in "cbacba", found at k = 1, and 6 - 2 - 1 + 2 =
  // 5, the 1-based start of the last "bc".
  return static_cast<int>(text.size()) - static_cast<int>(part.size()) - k + 2;
}

// Compares the two methods for each pair of text and part, including an empty text, overlapping
// matches such as "aa" in "aabaa", and "aabaax", which is longer than some texts and occurs in
// none.
TEST(TextHelpersLastPosition, AgreesWithTheReversalMethod) {
  const std::vector<std::string> texts = {"", "a", "abab", "aabaa", "C:\\DIR\\SUB\\F.TXT"};
  const std::vector<std::string> parts = {"a", "ab", "ba", "aa", "\\", "abab", "aabaax"};
  for (const std::string& text : texts) {
    for (const std::string& part : parts) {
      SCOPED_TRACE("'" + text + "' part '" + part + "'");
      EXPECT_EQ(LastPosition(text, part), LastPositionByReversal(text, part));
    }
  }
}

TEST(TextHelpersReverseText, ReversesInPlace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"a", "a"}, {"abc", "cba"}, {"abcd", "dcba"}, {"\x01\xff", "\xff\x01"}};
  // The binding takes a copy of the pair, because ReverseText changes its argument and the cases
  // are const.
  for (auto [text, expected] : cases) {
    ReverseText(text);
    EXPECT_EQ(text, expected);
  }
}

TEST(TextHelpersTranslateText, MapsEveryCodeThroughTheTable) {
  // The table starts as the identity, so only the codes changed below, a to z, 0 and 255, come out
  // different.
  std::string table(256, '\0');
  for (int code = 0; code < 256; ++code) table[code] = static_cast<char>(code);
  // The cast keeps the index non-negative whether char is signed or not.
  for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = c - 'a' + 'A';
  table[0] = '0';
  table[255] = ' ';
  // Holds both ends of the code range, 0 and 255, and 0x82, which must find its own entry rather
  // than a negative index where char is signed.
  std::string text = "ab\0Z\xff\x82"s;
  TranslateText(text, table);
  EXPECT_EQ(text, "AB0Z \x82");
}

// A table of three characters covers codes 0, 1 and 2 only. Code 3 is the first without an entry
// and stays.
TEST(TextHelpersTranslateText, ShortTableLeavesHigherCodesAlone) {
  std::string text = "\0\x01\x02\x03z"s;
  TranslateText(text, "XYZ");
  EXPECT_EQ(text, "XYZ\x03z");
}

// Five records of three bytes each; a naive copy in the wrong direction would
// smear one record over all that follow it.
const std::string kRecords = "aaabbbcccdddeee";

// index and count are in elements, with index counted from 1, and size is the bytes per element.
// expected is the whole buffer, so a write outside the moved range shows too.
struct ShiftCase {
  int index;
  int size;
  int count;
  std::string expected;
};

// Elements index to count - 1 move to the next place, the one at index stays as a duplicate and
// the one at count is overwritten. With index 2 and count 5, bbb, ccc and ddd land in places 3 to
// 5 and eee is lost.
TEST(TextHelpersShiftElementsUp, MovesRecordsOnePlaceUp) {
  const std::vector<ShiftCase> cases = {
      {2, 3, 5, "aaabbbbbbcccddd"},
      {1, 3, 5, "aaaaaabbbcccddd"},
      {4, 3, 5, "aaabbbcccdddddd"},
      {2, 3, 3, "aaabbbbbbdddeee"},   // records beyond count stay
      {2, 1, 5, "aaaabbcccdddeee"},   // size 1: the bytes are the elements
      {5, 3, 5, kRecords},            // index == count: nothing to move
      {0, 3, 5, kRecords},
      {6, 3, 5, kRecords},
      {2, 0, 5, kRecords},
      {2, -3, 5, kRecords},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " size " + std::to_string(c.size) +
                 " count " + std::to_string(c.count));
    std::string records = kRecords;
    ShiftElementsUp(records.data(), c.index, c.size, c.count);
    EXPECT_EQ(records, c.expected);
  }
}

// The opposite move: elements index + 1 to count go one place down over the one at index, and the
// last stays as a duplicate. With index 1 and count 5, aaa disappears and eee stands in places 4
// and 5.
TEST(TextHelpersShiftElementsDown, MovesRecordsOnePlaceDown) {
  const std::vector<ShiftCase> cases = {
      {2, 3, 5, "aaacccdddeeeeee"},
      {1, 3, 5, "bbbcccdddeeeeee"},
      {4, 3, 5, "aaabbbccceeeeee"},
      {2, 3, 3, "aaaccccccdddeee"},   // records beyond count stay
      {5, 3, 5, kRecords},            // index == count: nothing lies above
      {0, 3, 5, kRecords},
      {6, 3, 5, kRecords},
      {2, 0, 5, kRecords},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " size " + std::to_string(c.size) +
                 " count " + std::to_string(c.count));
    std::string records = kRecords;
    ShiftElementsDown(records.data(), c.index, c.size, c.count);
    EXPECT_EQ(records, c.expected);
  }
}

// Bit n has the value 1 << n, so bit 2 turns 0x00F0 into 0x00F4. The result is returned, and the
// other bits keep their values.
TEST(TextHelpersSetFlagBit, SetsOneBit) {
  struct Case {
    std::uint16_t word;
    int n;
    std::uint16_t expected;
  };
  const std::vector<Case> cases = {
      {0x0000, 0, 0x0001},
      {0x0000, 15, 0x8000},
      {0x00F0, 2, 0x00F4},
      {0x0004, 2, 0x0004},   // already set
      {0x1234, 16, 0x1234},  // outside 0..15: unchanged
      {0x1234, -1, 0x1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("word " + std::to_string(c.word) + " n " + std::to_string(c.n));
    EXPECT_EQ(SetFlagBit(c.word, c.n), c.expected);
  }
}

}  // namespace
}  // namespace vk
