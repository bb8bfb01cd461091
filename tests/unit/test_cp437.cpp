/*
 * Checks the conversions between code page 437 bytes, Unicode characters and UTF-8 in three
 * layers: single characters through the table in both directions, the UTF-8 decoder and encoder,
 * and whole strings. Byte 0 is the one that does not come back: it shows as a blank, and a blank
 * belongs to byte 32, so both round trips start at byte 1.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

struct GlyphCase {
  // An int prints as a number in a failure message; a std::uint8_t would be streamed as a
  // character.
  int byte;
  char32_t ch;
};

// Samples from every region of the table: the blank, the pictures, ASCII, the
// house, accented letters, box drawing, blocks, Greek and maths, the last byte.
const std::vector<GlyphCase> kGlyphs = {
    {0, U' '},      {1, U'☺'},      {2, U'☻'},   {7, U'•'},   {8, U'◘'},   {13, U'♪'},
    {16, U'►'},     {24, U'↑'},     {27, U'←'},  {31, U'▼'},  {32, U' '},  {65, U'A'},
    {126, U'~'},    {127, U'⌂'},    {128, U'Ç'}, {129, U'ü'}, {130, U'é'}, {148, U'ö'},
    {158, U'₧'},    {164, U'ñ'},    {169, U'⌐'}, {176, U'░'}, {177, U'▒'}, {178, U'▓'},
    {179, U'│'},    {186, U'║'},    {201, U'╔'}, {205, U'═'}, {219, U'█'}, {220, U'▄'},
    {223, U'▀'},    {224, U'α'},    {225, U'ß'}, {230, U'µ'}, {249, U'∙'}, {250, U'·'},
    {251, U'√'},    {254, U'■'},    {255, U'\u00A0'},
};

TEST(Cp437Table, GlyphsOfSampleBytes) {
  for (const GlyphCase& c : kGlyphs) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.byte)), c.ch) << "byte " << c.byte;
  }
}

TEST(Cp437Table, EveryByteButTheBlankMapsBackToItself) {
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // An empty optional is unequal to every int, so a missing mapping fails here just as a wrong
    // one does.
    EXPECT_EQ(UnicodeToCp437(ch), byte) << "byte " << byte;
  }
}

TEST(Cp437Table, CharactersWithoutAByte) {
  // Control characters are not typed glyphs: byte 1 answers only to U+263A.
  for (char32_t ch : {U'\0', U'\x01', U'\t', U'\n', U'\x1b', U'\x1f', U'\x7f', U'€', U'中',
                      U'😀', U'\uFFFD', char32_t{0xD800}, char32_t{0x110000}}) {
    // The cast hands the stream an integer, since C++20 streams refuse a char32_t.
    EXPECT_EQ(UnicodeToCp437(ch), std::nullopt) << "U+" << std::hex << std::uint32_t{ch};
  }
}

// These mappings are one-way where the byte already has another glyph: 225 reads back as ß and 230
// as the micro sign. The Greek omega and the ohm sign share 234, so at least one of them changes
// in a round trip.
TEST(Cp437Table, LookAlikesMapToTheirGlyph) {
  EXPECT_EQ(UnicodeToCp437(U'β'), 225);
  EXPECT_EQ(UnicodeToCp437(U'μ'), 230);
  EXPECT_EQ(UnicodeToCp437(U'Ω'), 234);
  EXPECT_EQ(UnicodeToCp437(U'\u2126'), 234);
}

struct Utf8Case {
  std::string bytes;
  Utf8Char::Status status;
  char32_t ch;
  // How many bytes the caller may step over. Incomplete gives 0, as more bytes may follow.
  // Malformed covers the bytes that could still have begun a valid character: E2 82 could, so
  // "\xe2\x82" "A" gives 2 and decoding resumes at the A, but ED cannot be followed by A0, so that
  // row gives 1.
  std::size_t length;
};

TEST(Cp437Utf8, DecodesOneCharacter) {
  using S = Utf8Char::Status;
  const std::vector<Utf8Case> cases = {
      {"A", S::Ok, U'A', 1},
      {"\xc3\xa9x", S::Ok, U'é', 2},
      {"\xe2\x82\xac", S::Ok, U'€', 3},
      {"\xf0\x9f\x98\x80", S::Ok, U'😀', 4},
      {"\xf4\x8f\xbf\xbf", S::Ok, char32_t{0x10FFFF}, 4},
      {"", S::Incomplete, 0, 0},
      {"\xc3", S::Incomplete, 0, 0},
      {"\xe2\x82", S::Incomplete, 0, 0},
      {"\xf0\x9f\x98", S::Incomplete, 0, 0},
      {"\x80", S::Malformed, 0, 1},                  // continuation byte without a lead
      {"\xff", S::Malformed, 0, 1},
      {"\xc0\xaf", S::Malformed, 0, 1},              // overlong '/'
      {"\xe0\x80\xaf", S::Malformed, 0, 1},          // overlong three-byte form
      {"\xed\xa0\x80", S::Malformed, 0, 1},          // surrogate
      {"\xf4\x90\x80\x80", S::Malformed, 0, 1},      // beyond U+10FFFF
      {"\xc3" "A", S::Malformed, 0, 1},              // the ASCII byte is not swallowed
      {"\xe2\x82" "A", S::Malformed, 0, 2},
      {"\xf0\x9f\x98" "\x1b", S::Malformed, 0, 3},
  };
  for (const Utf8Case& c : cases) {
    const Utf8Char got = DecodeUtf8(c.bytes);
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.length, c.length);
    if (c.status == S::Ok) {
      EXPECT_EQ(got.ch, c.ch);
    }
  }
}

TEST(Cp437Utf8, EncodesEachLength) {
  const std::vector<std::pair<char32_t, std::string>> cases = {
      {U'A', "A"},
      {U'é', "\xc3\xa9"},
      {U'░', "\xe2\x96\x91"},
      {U'😀', "\xf0\x9f\x98\x80"},
      {char32_t{0xD800}, "\xef\xbf\xbd"},  // a surrogate cannot be written: U+FFFD
  };
  for (const auto& [ch, bytes] : cases) {
    // Starting from "x" shows that the bytes are appended and earlier output is kept.
    std::string out = "x";
    AppendUtf8(out, ch);
    EXPECT_EQ(out, "x" + bytes);
  }
}

TEST(Cp437Text, ConvertsBothWays) {
  // The explicit length is needed because the text starts with a zero byte, which would otherwise
  // end it at once.
  EXPECT_EQ(Cp437ToUtf8(std::string("\0\x01" "A\x82\xdb\xff", 6)),
            " \xe2\x98\xba" "A\xc3\xa9\xe2\x96\x88\xc2\xa0");
  EXPECT_EQ(Utf8ToCp437("Gr\xc3\xbc\xc3\x9f" "e \xe2\x95\x94"), "Gr\x81\xe1" "e \xc9");
}

TEST(Cp437Text, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

TEST(Cp437Text, ReplacesWhatHasNoByte) {
  EXPECT_EQ(Utf8ToCp437("\xe2\x82\xac" "5"), "?5");
  EXPECT_EQ(Utf8ToCp437("a\xe4\xb8\xad" "b", '_'), "a_b");
  EXPECT_EQ(Utf8ToCp437("\xc3" "A"), "?A");
  EXPECT_EQ(Utf8ToCp437("\xc0\xaf"), "??");
  EXPECT_EQ(Utf8ToCp437("a\xe2\x82"), "a?");
}

// UnicodeToCp437 has no byte for a tab or for 127, so the text conversion must let ASCII through
// apart from that lookup; otherwise these would turn into "?".
TEST(Cp437Text, KeepsAsciiControlBytes) {
  EXPECT_EQ(Utf8ToCp437("a\tb\r\n\x7f"), "a\tb\r\n\x7f");
}

}  // namespace
}  // namespace vk
