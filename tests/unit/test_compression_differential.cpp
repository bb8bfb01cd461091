// The fast codec against the stage-by-stage one: random list texts as the word
// files hold them, boundary runs and pair runs, random bodies and damaged bodies.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "files/compression.h"
#include "files/compression_tables.h"
#include "literal_compression.h"

namespace vk {
namespace {

constexpr std::size_t kNoLimit = 1 << 20;
constexpr std::size_t kSmallLimit = 50;
constexpr std::size_t kListTextLimit = 32767;

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // mt19937's output is fixed by the standard, so every platform draws the same.
  std::size_t Below(std::size_t n) { return engine_() % n; }
  std::size_t Between(std::size_t low, std::size_t high) { return low + Below(high - low + 1); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

 private:
  std::mt19937 engine_;
};

char Char(std::size_t code) { return static_cast<char>(static_cast<unsigned char>(code)); }

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// The list text as a word file gets it back: control characters and 255 are blanks.
std::string Blanked(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 255) c = ' ';
  }
  return result;
}

// Any character a list text may hold: everything but the separator and the escape.
char AnyTextCharacter(Random& random) {
  for (;;) {
    const std::size_t code = random.Below(256);
    if (code != '|' && code != 127) return Char(code);
  }
}

char RunCharacter(Random& random) {
  switch (random.Below(5)) {
    case 0: return ' ';
    case 1: return Char(random.Between('a', 'z'));
    case 2: return Char(compression::kAccented[random.Below(compression::kAccented.size())]);
    case 3: return Char(random.Between(176, 223));
    default: return AnyTextCharacter(random);
  }
}

std::string Word(Random& random, std::size_t longest) {
  std::string word;
  const std::size_t length = random.Between(1, longest);
  while (word.size() < length) word += Char(random.Between('a', 'z'));
  return word;
}

// One piece of cell text, aimed at one stage of the method.
std::string Piece(Random& random) {
  switch (random.Below(11)) {
    case 0:
    case 1: return Word(random, 12);
    case 2: return std::string(1, Char(compression::kAccented[random.Below(30)]));
    case 3: return std::string(random.Between(1, 3), ' ');
    case 4: {
      const std::size_t longest = random.OneIn(4) ? 300 : 20;
      return std::string(random.Between(1, longest), RunCharacter(random));
    }
    case 5: {
      const std::string pair{RunCharacter(random), RunCharacter(random)};
      std::string repeated;
      const std::size_t times = random.Between(1, random.OneIn(4) ? 140 : 6);
      for (std::size_t i = 0; i < times; ++i) repeated += pair;
      return repeated;
    }
    case 6: {
      const std::size_t code = random.OneIn(3) ? 255 : random.Between(176, 223);
      return std::string(1, Char(code));
    }
    case 7:
    case 8: return std::string(compression::kDictionary[random.Below(128)]);
    case 9: return random.OneIn(2) ? std::string(1, '\t') : std::string(1, Char(random.Below(32)));
    default: return std::string(1, AnyTextCharacter(random));
  }
}

std::string CellText(Random& random, std::size_t mostPieces) {
  std::string text;
  const std::size_t pieces = random.Below(mostPieces + 1);
  for (std::size_t i = 0; i < pieces; ++i) text += Piece(random);
  return text;
}

std::string ColumnName(Random& random) {
  std::string name = Word(random, 8);
  if (random.OneIn(2)) name += ' ' + Word(random, 5);
  if (random.OneIn(3)) name += Char(compression::kAccented[random.Below(30)]);
  name.resize(15, ' ');
  return name;
}

// The names (never set, or blank-padded), then text1 "|" text2 "|" per line; lines
// stop early where the next one would pass the limit.
std::string ListText(Random& random, std::size_t lines, std::size_t mostPieces,
                     std::size_t limit) {
  std::string text = random.OneIn(3) ? std::string(30, '\0')
                                     : ColumnName(random) + ColumnName(random);
  for (std::size_t i = 0; i < lines; ++i) {
    const std::string line =
        CellText(random, mostPieces) + '|' + CellText(random, mostPieces) + '|';
    if (text.size() + line.size() > limit) break;
    text += line;
  }
  return text;
}

std::string Describe(const Expanded& expanded) {
  std::ostringstream out;
  out << "text " << Hex(expanded.text) << " cut " << expanded.cut << " damaged "
      << expanded.damaged;
  return out.str();
}

// The literal codec is slow, so it expands each body once; cutting its full result
// gives what every limit must give.
::testing::AssertionResult SameExpansion(std::string_view body) {
  const Expanded whole = literal::ExpandText(body, kNoLimit);
  const std::size_t full = whole.text.size();
  const std::size_t justBelow = full == 0 ? 0 : full - 1;
  for (const std::size_t maxLength : {kNoLimit, kSmallLimit, full, justBelow}) {
    const Expanded fast = ExpandText(body, maxLength);
    Expanded literal = whole;
    literal.cut = full > maxLength;
    if (literal.cut) literal.text.resize(maxLength);
    if (fast.text != literal.text || fast.cut != literal.cut || fast.damaged != literal.damaged) {
      return ::testing::AssertionFailure()
             << "body " << Hex(body) << " maxLength " << maxLength << "\n  fast:    "
             << Describe(fast) << "\n  literal: " << Describe(literal);
    }
  }
  return ::testing::AssertionSuccess();
}

// Both codecs write the same bytes, read them alike, and give the text back blanked.
::testing::AssertionResult RoundTripsAlike(std::string_view text) {
  const std::string fast = CompressText(text);
  const std::string literal = literal::CompressText(text);
  if (fast != literal) {
    return ::testing::AssertionFailure() << "text " << Hex(text) << "\n  fast:    " << Hex(fast)
                                         << "\n  literal: " << Hex(literal);
  }
  if (auto same = SameExpansion(fast); !same) return same << "\n  text " << Hex(text);
  const Expanded back = ExpandText(fast, kNoLimit);
  if (back.text != Blanked(text) || back.cut || back.damaged) {
    return ::testing::AssertionFailure() << "text " << Hex(text) << " comes back as "
                                         << Describe(back);
  }
  return ::testing::AssertionSuccess();
}

TEST(CompressionDifferential, RandomListTexts) {
  Random random(20240611);
  struct Shape {
    int cases;
    std::size_t mostLines;
    std::size_t mostPieces;
    std::size_t limit;
  };
  const Shape shapes[] = {
      {250, 30, 4, kListTextLimit},   // small lists, every kind of piece
      {40, 400, 3, kListTextLimit},   // a few hundred lines
      {5, 2000, 2, kListTextLimit},   // full lists
      {3, 2000, 3, 45000},            // longer than a list text may be
  };
  for (const Shape& shape : shapes) {
    for (int i = 0; i < shape.cases; ++i) {
      const std::size_t lines =
          shape.mostLines == 2000 ? 2000 : random.Below(shape.mostLines + 1);
      const std::string text = ListText(random, lines, shape.mostPieces, shape.limit);
      ASSERT_TRUE(RoundTripsAlike(text));
    }
  }
}

// A damaged file can read back with character 127 in a text, and saving it again
// must still give the same bytes; such a text need not come back unchanged.
TEST(CompressionDifferential, TextsWithTheEscapeCharacter) {
  Random random(127);
  for (int i = 0; i < 100; ++i) {
    std::string text = ListText(random, random.Below(10), 4, kListTextLimit);
    const std::size_t escapes = random.Between(1, 4);
    for (std::size_t e = 0; e < escapes; ++e) text[random.Below(text.size())] = Char(127);
    const std::string fast = CompressText(text);
    ASSERT_EQ(Hex(fast), Hex(literal::CompressText(text))) << "text " << Hex(text);
    ASSERT_TRUE(SameExpansion(fast));
  }
}

// Fixed bytes tie the literal codec to the documented behaviour, so that agreeing
// with it means something.
TEST(CompressionDifferential, DocumentedCases) {
  const auto repeated = [](std::string_view part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
  };
  struct Case {
    std::string text;
    std::string_view body;
  };
  const Case cases[] = {
      {std::string(30, '\0'), "1e1e20"},              // no names, no lines
      {"x" + std::string(126, 'a'), "781e7e61"},       // the longest run
      {"x" + std::string(127, 'a'), "781e7e6161"},     // and one more
      {"x" + repeated("ab", 3), "781f036162"},         // three pairs after a step
      {"x" + repeated("ab", 2), "7861626162"},         // two pairs stay
      {repeated("ab", 3), "616261626162"},             // pairs from the first character
      {"x" + repeated("ab", 30), "781f1e6162"},        // count byte 30
      {"the", "9365"},                                 // "th" is 147, never 178
      {"a\tb", "61bd"},                                // tab to blank, " b" before "a "
      {"\x82\x94\xa4", "02111c"},                     // accents to codes
      {"\xc8\xb0\xff", "7f487f3020"},                 // escapes; 255 to blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(literal::CompressText(c.text)), c.body) << "text " << Hex(c.text);
    EXPECT_TRUE(RoundTripsAlike(c.text));
  }
  EXPECT_EQ(literal::ExpandText("\xb2", kNoLimit).text, "th");
  EXPECT_EQ(ExpandText("\xb2", kNoLimit).text, "th");
}

// Runs of every length near the token limits, at the start, middle and end of a
// text, after zero to four other characters.
TEST(CompressionDifferential, RunsAroundTheLimits) {
  const std::size_t lengths[] = {1,   2,   3,   4,   5,   6,   7,   29,  30,  31,  32,
                                 125, 126, 127, 128, 129, 130, 251, 252, 253, 254, 300};
  const char characters[] = {'a', ' ', Char(130), Char(200), '\0'};
  const std::string_view ends[] = {"", "x", "xy", "xyz", "xyzw"};
  for (const char c : characters) {
    for (const std::size_t length : lengths) {
      for (const std::string_view before : ends) {
        for (const std::string_view after : ends) {
          const std::string text = std::string(before) + std::string(length, c) + std::string(after);
          ASSERT_TRUE(RoundTripsAlike(text));
        }
      }
    }
  }
}

// Pair runs of every count near the limits, and texts ending inside a pair.
TEST(CompressionDifferential, PairRunsAroundTheLimits) {
  const std::size_t counts[] = {1, 2, 3, 4, 5, 15, 29, 30, 31, 125, 126, 127, 128, 200};
  const std::string_view pairs[] = {"ab", "a ", " a", "th", "\x82\xc8", "|x"};
  const std::string_view befores[] = {"", "q", "qq", "qqq", "qqqq", "qqqqq"};
  for (const std::string_view pair : pairs) {
    for (const std::size_t count : counts) {
      for (const std::string_view before : befores) {
        for (const std::size_t tail : {0, 1, 2, 3}) {
          std::string text(before);
          for (std::size_t i = 0; i < count; ++i) text += pair;
          text += std::string(pair).substr(0, tail % 2) + std::string(tail / 2, 'z');
          ASSERT_TRUE(RoundTripsAlike(text));
        }
      }
    }
  }
}

TEST(CompressionDifferential, RandomBodies) {
  Random random(7031);
  const unsigned char marks[] = {30, 31, 127, 0, 29, 32, 'a', 126, 128, 147, 178, 254, 255};
  for (int i = 0; i < 400; ++i) {
    std::string body;
    const std::size_t length = random.Below(301);
    const bool marked = random.OneIn(2);
    while (body.size() < length) {
      body += marked && random.OneIn(2) ? Char(marks[random.Below(std::size(marks))])
                                        : Char(random.Below(256));
    }
    ASSERT_TRUE(SameExpansion(body));
  }
}

TEST(CompressionDifferential, DamagedBodies) {
  Random random(55);
  for (int i = 0; i < 300; ++i) {
    std::string body = CompressText(ListText(random, random.Below(20), 3, kListTextLimit));
    const std::size_t flips = random.Below(4);
    for (std::size_t f = 0; f < flips && !body.empty(); ++f) {
      body[random.Below(body.size())] = Char(random.Below(256));
    }
    if (random.OneIn(2)) body.resize(random.Below(body.size() + 1));
    ASSERT_TRUE(SameExpansion(body));
  }
}

}  // namespace
}  // namespace vk
