/*
 * Checks that raw terminal bytes become keys, mouse actions and refused characters. Most tables go
 * through ExpectTable, which decodes each entry whole and byte by byte and wants the same result,
 * so input may be split anywhere. Feed and Expire take the time as an argument: Feed appends
 * finished inputs to a list, and Expire settles what has waited out the Esc delay. The timing
 * tests call these directly, and the last tests check the names given to keys and events.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

using Kind = DecodedInput::Kind;
using Inputs = std::vector<DecodedInput>;

DecodedInput K(int code, std::uint8_t mods = 0) { return {Kind::Key, code, mods}; }
DecodedInput Only(Kind kind) { return {kind}; }
// The two zeros fill code and mods. Row comes before column here, while the mouse reports below
// send the column first.
DecodedInput Press(int row, int col) { return {Kind::MousePress, 0, 0, row, col}; }
DecodedInput Drag(int row, int col) { return {Kind::MouseDrag, 0, 0, row, col}; }
DecodedInput Release(int row, int col) { return {Kind::MouseRelease, 0, 0, row, col}; }
const DecodedInput kAltTap = Only(Kind::AltTap);
const DecodedInput kRefused = Only(Kind::Refused);
const DecodedInput kEscKey = K(27);

struct Case {
  std::string bytes;  // ESC is written \033: an octal escape cannot run into the next letter
  Inputs expected;
};

// Feeds everything at t=0 and settles what is left.
Inputs DecodeWhole(const std::string& bytes) {
  KeyDecoder decoder;
  Inputs out;
  decoder.Feed(bytes, 0, out);
  // 1000 ms is far past the delay of 25 ms, so a trailing lone ESC or half a character is settled
  // too.
  decoder.Expire(1000, out);
  return out;
}

// The same bytes one at a time, each within the Esc delay of the one before.
Inputs DecodeBytewise(const std::string& bytes) {
  KeyDecoder decoder;
  Inputs out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The clock moves 1 ms per byte. An entry may be longer than 25 bytes, but no single sequence
    // in it may, as the deadline counts from the oldest byte still pending.
    decoder.Feed(bytes.substr(i, 1), static_cast<std::int64_t>(i), out);
  }
  decoder.Expire(1000, out);
  return out;
}

void ExpectTable(const std::vector<Case>& table) {
  for (const Case& c : table) {
    SCOPED_TRACE("bytes " + testing::PrintToString(c.bytes));
    EXPECT_EQ(DecodeWhole(c.bytes), c.expected);
    EXPECT_EQ(DecodeBytewise(c.bytes), c.expected);
    // DescribeInput falls back to a name such as "Key -200" for a code it does not know, so each
    // key expected in a table must have a real name.
    for (const DecodedInput& input : c.expected) {
      EXPECT_EQ(DescribeInput(input).find("Key "), std::string::npos) << "unnamed " << input.code;
    }
  }
}

// CR is plain Enter, 13, but LF is 10 with Ctrl. The NUL entry passes its length because a plain
// literal would end at the NUL; it gives no key.
TEST(KeyDecoderBytes, PlainAndControlBytes) {
  ExpectTable({
      {"a", {K('a')}},
      {"A~ ", {K('A'), K('~'), K(' ')}},
      {"\r", {K(13)}},
      {"\t", {K(9)}},
      {"\177", {K(8)}},  // the terminal's Backspace
      {"\b", {K(8)}},    // Ctrl+H
      {"\n", {K(10, kCtrl)}},
      {"\001\003\023\026\031\032", {K(1, kCtrl), K(3, kCtrl), K(19, kCtrl), K(22, kCtrl),
                                    K(25, kCtrl), K(26, kCtrl)}},
      {"\034\037", {K(28, kCtrl), K(31, kCtrl)}},
      {std::string("\0x", 2), {K('x')}},
      {"\033", {kEscKey}},
  });
}

// The two bytes of é form U+00E9, which is 130 in CP437.
TEST(KeyDecoderBytes, TypedUtf8BecomesCp437) {
  ExpectTable({
      {"\303\251", {K(130)}},  // é
      {"\303\266", {K(148)}},  // ö
      {"\303\261", {K(164)}},  // ñ
      {"\303\237", {K(225)}},  // ß
      {"\303\207", {K(128)}},  // Ç
      {"\302\240", {K(255)}},  // no-break space
      {"\342\226\221", {K(176)}},  // ░
      {"a\303\251b", {K('a'), K(130), K('b')}},
  });
}

// The three bytes of € make one refusal, but the overlong pair C0 AF makes two, one for each byte.
// A byte that breaks off a character is decoded afresh: C3 followed by ESC b gives a refusal and
// then Alt+B.
TEST(KeyDecoderBytes, CharactersWithoutCp437FormAreRefused) {
  ExpectTable({
      {"\342\202\254", {kRefused}},        // €
      {"\344\270\255", {kRefused}},        // a CJK character
      {"\360\237\230\200", {kRefused}},    // an emoji
      {"\342\230\272", {kRefused}},        // ☺ would read as Ctrl+A
      {"\200", {kRefused}},                // continuation byte alone
      {"\377x", {kRefused, K('x')}},
      {"\300\257", {kRefused, kRefused}},  // overlong form
      {"\303A", {kRefused, K('A')}},       // truncated, and the next byte kept
      {"\303", {kRefused}},                // truncated at the end
      {"\303\033b", {kRefused, K(-48, kAlt)}},
  });
}

// The numbers before ~ have gaps: F5 is 15 but F6 is 17, and F10 is 21 but F11 is 23. The key
// codes jump as well, from -67 for F9 to -133 for F11.
TEST(KeyDecoderKeys, FunctionKeys) {
  ExpectTable({
      {"\033OP", {K(-59)}},
      {"\033OQ", {K(-60)}},
      {"\033OR", {K(-61)}},
      {"\033OS", {K(-62)}},
      {"\033[11~\033[12~\033[13~\033[14~", {K(-59), K(-60), K(-61), K(-62)}},
      {"\033[15~", {K(-63)}},
      {"\033[17~", {K(-64)}},
      {"\033[18~", {K(-65)}},
      {"\033[19~", {K(-66)}},
      {"\033[20~", {K(-67)}},
      {"\033[21~", {kAltTap}},  // F10 stands in for a bare Alt press
      {"\033[23~", {K(-133)}},
      {"\033[24~", {K(-134)}},
      {"\033[[A\033[[B\033[[C\033[[D\033[[E", {K(-59), K(-60), K(-61), K(-62), K(-63)}},
  });
}

// The modifier number is 1 plus Shift 1, Alt 2, Ctrl 4, so 6 means Shift and Ctrl. The decoder's
// own bits differ (kAlt is 4) and need translating. F1 to F10 then run in tens: F5 is -88 with
// Shift, -98 with Ctrl and -108 with Alt.
TEST(KeyDecoderKeys, ModifiedFunctionKeys) {
  ExpectTable({
      {"\033[1;2P", {K(-84, kShift)}},
      {"\033[1;2S", {K(-87, kShift)}},
      {"\033[15;2~", {K(-88, kShift)}},
      {"\033[21;2~", {K(-93, kShift)}},
      {"\033[1;5P", {K(-94, kCtrl)}},
      {"\033[15;5~", {K(-98, kCtrl)}},
      {"\033[21;5~", {K(-103, kCtrl)}},
      {"\033[1;3P", {K(-104, kAlt)}},
      {"\033[1;3S", {K(-107, kAlt)}},
      {"\033[21;3~", {K(-113, kAlt)}},
      {"\033[23;2~\033[24;2~", {K(-135, kShift), K(-136, kShift)}},
      {"\033[23;5~\033[24;5~", {K(-137, kCtrl), K(-138, kCtrl)}},
      {"\033[23;3~\033[24;3~", {K(-139, kAlt), K(-140, kAlt)}},
      {"\033O2P", {K(-84, kShift)}},
      // Alt wins over Ctrl over Shift; mods keep every bit that came.
      {"\033[15;6~", {K(-98, kShift | kCtrl)}},
      {"\033[15;4~", {K(-108, kShift | kAlt)}},
      {"\033[15;7~", {K(-108, kAlt | kCtrl)}},
      {"\033[15;8~", {K(-108, kShift | kAlt | kCtrl)}},
      // Alt as an ESC before the sequence.
      {"\033\033[21~", {K(-113, kAlt)}},
      {"\033\033OP", {K(-104, kAlt)}},
  });
}

// Different terminals' forms of one key must meet in one code, such as the four for Home. The
// keypad sequences carry their character 64 higher: k is 107, and 107 - 64 = 43 is '+'.
TEST(KeyDecoderKeys, NavigationKeys) {
  ExpectTable({
      {"\033[1~\033[7~\033[H\033OH", {K(-71), K(-71), K(-71), K(-71)}},
      {"\033[4~\033[8~\033[F\033OF", {K(-79), K(-79), K(-79), K(-79)}},
      {"\033[A\033OA", {K(-72), K(-72)}},
      {"\033[B\033OB", {K(-80), K(-80)}},
      {"\033[C\033OC", {K(-77), K(-77)}},
      {"\033[D\033OD", {K(-75), K(-75)}},
      {"\033[5~", {K(-73)}},
      {"\033[6~", {K(-81)}},
      {"\033[2~", {K(-82)}},
      {"\033[3~", {K(-83)}},
      {"\033[Z", {K(-15, kShift)}},
      {"\033OM", {K(13)}},
      {"\033Ok\033Op\033Oy", {K('+'), K('0'), K('9')}},
  });
}

// Modifiers must work in each form: ESC [ 1;5C and ESC O 5C are both Ctrl+Right, -116. With 7, Alt
// and Ctrl together, the Alt code is chosen and both bits stay in mods.
TEST(KeyDecoderKeys, ModifiedNavigationKeys) {
  ExpectTable({
      // Shift keeps the plain code.
      {"\033[1;2D", {K(-75, kShift)}},
      {"\033[1;2C", {K(-77, kShift)}},
      {"\033[1;2A", {K(-72, kShift)}},
      {"\033[1;2H", {K(-71, kShift)}},
      {"\033[1;2F", {K(-79, kShift)}},
      {"\033[3;2~", {K(-83, kShift)}},
      // Ctrl gives the PC's Ctrl codes.
      {"\033[1;5D", {K(-115, kCtrl)}},
      {"\033[1;5C", {K(-116, kCtrl)}},
      {"\033[1;5F", {K(-117, kCtrl)}},
      {"\033[6;5~", {K(-118, kCtrl)}},
      {"\033[1;5H", {K(-119, kCtrl)}},
      {"\033[1;5~", {K(-119, kCtrl)}},
      {"\033[5;5~", {K(-132, kCtrl)}},
      {"\033[1;5A", {K(-141, kCtrl)}},
      {"\033[1;5B", {K(-145, kCtrl)}},
      {"\033[2;5~", {K(-146, kCtrl)}},
      {"\033[3;5~", {K(-147, kCtrl)}},
      {"\033[1;6D", {K(-115, kShift | kCtrl)}},
      {"\033O5C", {K(-116, kCtrl)}},
      {"\033O1;5D", {K(-115, kCtrl)}},
      // Alt.
      {"\033[1;3H", {K(-151, kAlt)}},
      {"\033[1;3A", {K(-152, kAlt)}},
      {"\033[5;3~", {K(-153, kAlt)}},
      {"\033[1;3D", {K(-155, kAlt)}},
      {"\033[1;3C", {K(-157, kAlt)}},
      {"\033[1;3F", {K(-159, kAlt)}},
      {"\033[1;3B", {K(-160, kAlt)}},
      {"\033[6;3~", {K(-161, kAlt)}},
      {"\033[2;3~", {K(-162, kAlt)}},
      {"\033[3;3~", {K(-163, kAlt)}},
      {"\033\033[A", {K(-152, kAlt)}},
      {"\033[1;7D", {K(-155, kAlt | kCtrl)}},
  });
}

// Both cases of a letter share one code, while '-' and '.' keep their character and just gain
// kAlt. A second ESC before a letter is not merged: the first is Esc itself and the second starts
// Alt+X.
TEST(KeyDecoderKeys, AltWithACharacter) {
  ExpectTable({
      {"\033b", {K(-48, kAlt)}},
      {"\033B", {K(-48, kAlt)}},
      {"\033a\033q\033z\033m", {K(-30, kAlt), K(-16, kAlt), K(-44, kAlt), K(-50, kAlt)}},
      {"\0331\0339\0330", {K(-120, kAlt), K(-128, kAlt), K(-129, kAlt)}},
      {"\033-\033.", {K('-', kAlt), K('.', kAlt)}},
      {"\033\177\033\b", {K(8, kAlt), K(8, kAlt)}},
      {"\033\r", {K(13, kAlt)}},
      {"\033\002", {K(2, kCtrl | kAlt)}},
      {"\033\303\251", {K(130, kAlt)}},
      {"\033\342\202\254", {kRefused}},
      // Alone after the delay, ESC O and ESC [ were Alt+Shift+O and Alt+[.
      {"\033O", {K(-24, kAlt)}},
      {"\033[", {K('[', kAlt)}},
      {"\033O\303\251", {K(-24, kAlt), K(130)}},
      // Esc pressed twice, and Esc then Alt+X.
      {"\033\033", {kEscKey, kEscKey}},
      {"\033\033x", {kEscKey, K(-45, kAlt)}},
  });
}

// The form ending in u puts the code point first, the one starting with 27 puts it last. Ctrl
// folds a letter to its control character: 99 - 96 = 3 for c, 67 - 64 = 3 for C.
TEST(KeyDecoderKeys, KeysReportedByCodePoint) {
  ExpectTable({
      {"\033[13;5u", {K(10, kCtrl)}},  // Ctrl+Enter with modifyOtherKeys or kitty
      {"\033[27;5;13~", {K(10, kCtrl)}},
      {"\033[13;2u", {K(13, kShift)}},
      {"\033[9;2u", {K(-15, kShift)}},
      {"\033[9;5u", {K(9, kCtrl)}},
      {"\033[27u", {kEscKey}},
      {"\033[127u", {K(8)}},
      {"\033[99;5u", {K(3, kCtrl)}},
      {"\033[67;6u", {K(3, kShift | kCtrl)}},
      {"\033[97;3u", {K(-30, kAlt)}},
      {"\033[50;3u", {K(-121, kAlt)}},
      {"\033[97;2u", {K('A', kShift)}},
      {"\033[233u", {K(130)}},
      {"\033[8364u", {kRefused}},
      {"\033[57399u", {}},   // a kitty key with no character
      {"\033[97;5:3u", {}},  // a kitty key release
  });
}

// A report is button;column;row, so 0;40;3 is Press(3, 40). Adding 32 marks motion, and the
// modifier bits 4, 8 and 16 change nothing here. 35 is 32 + 3, motion with no button held. A
// missing row or a column of 0 drops the report, since positions count from 1.
TEST(KeyDecoderMouse, SgrReportsOfTheLeftButton) {
  ExpectTable({
      {"\033[<0;40;3M", {Press(3, 40)}},
      {"\033[<32;41;3M", {Drag(3, 41)}},
      {"\033[<0;41;3m", {Release(3, 41)}},
      {"\033[<4;10;5M\033[<8;10;5M\033[<16;10;5M", {Press(5, 10), Press(5, 10), Press(5, 10)}},
      {"\033[<0;300;200M", {Press(200, 300)}},
      // Right and middle button, wheel, motion without a button.
      {"\033[<2;10;5M\033[<34;11;5M\033[<2;11;5m", {}},
      {"\033[<1;10;5M\033[<1;10;5m", {}},
      {"\033[<64;10;5M\033[<65;10;5M", {}},
      {"\033[<35;10;5M", {}},
      {"\033[<0;10M\033[<0;0;5M", {}},
      {"\033[<2;10;5Mx", {K('x')}},
  });
}

// Each value is one byte, sent 32 higher: '@' is 64, so 32, a drag; 'H' is 72, column 40; '$' is
// 36, row 4. A release, '#', is button 3 and does not say which button it was.
TEST(KeyDecoderMouse, X10Reports) {
  ExpectTable({
      {"\033[M !!", {Press(1, 1)}},
      {"\033[M@H$", {Drag(4, 40)}},
      {"\033[M#H$", {Release(4, 40)}},
      {"\033[M\"H$", {}},  // right button
      {"\033[M`H$", {}},   // wheel
      {"\033[M\377\377\377", {}},
  });
}

// The x after each unknown sequence shows that no byte too many is swallowed with it. A new ESC
// inside a sequence drops the old one and starts its own, so ESC [ 1 ESC [ A is just Up.
TEST(KeyDecoderMalformed, UnknownSequencesAreDroppedAlone) {
  ExpectTable({
      {"\033[99~x", {K('x')}},
      {"\033[1;5Yx", {K('x')}},
      {"\033[?1;2cx", {K('x')}},  // a device attributes reply
      {"\033[24;80Rx", {K('x')}},  // a cursor position report
      {"\033[ qx", {K('x')}},
      {"\033[200~hi\033[201~", {K('h'), K('i')}},  // bracketed paste markers
      {"\033Ozx", {K('x')}},
      // Broken off by a byte that cannot belong to a sequence: that byte is kept.
      {"\033[1;2\001", {K(1, kCtrl)}},
      {"\033[1\033[A", {K(-72)}},
      {"\033[1;5\303\251", {K(130)}},
      {"\033[[Zx", {K('Z'), K('x')}},
      {"\033O1;\r", {K(13)}},
      // Unfinished at the end: dropped.
      {"\033[1;5", {}},
      {"\033[<0;40", {}},
      {"\033[M !", {}},
      {"\033[[", {}},
  });
}

TEST(KeyDecoderMalformed, OverlongSequenceDoesNotHoldInputBack) {
  KeyDecoder decoder;
  Inputs out;
  decoder.Feed("\033[" + std::string(100, '1'), 0, out);
  // Both feeds fall within 25 ms, so it is the length that ends the wait. An x could itself finish
  // a sequence; coming out as a key, it shows the long one was already given up.
  decoder.Feed("x", 1, out);
  EXPECT_EQ(out, Inputs{K('x')});
  EXPECT_EQ(decoder.PendingDeadline(), std::nullopt);
}

// Timed feeds on an injected clock.
struct Timed {
  std::int64_t atMs;
  std::string bytes;  // empty: Expire at that time
};

Inputs RunTimed(const std::vector<Timed>& steps) {
  KeyDecoder decoder;
  Inputs out;
  for (const Timed& step : steps) {
    if (step.bytes.empty()) {
      decoder.Expire(step.atMs, out);
    } else {
      decoder.Feed(step.bytes, step.atMs, out);
    }
  }
  return out;
}

TEST(KeyDecoderTiming, EscWaitsForTheDelay) {
  KeyDecoder decoder;
  Inputs out;
  decoder.Feed("\033", 100, out);
  EXPECT_EQ(decoder.PendingDeadline(), 100 + KeyDecoder::kEscDelayMs);
  decoder.Expire(124, out);
  EXPECT_TRUE(out.empty());
  decoder.Expire(125, out);
  EXPECT_EQ(out, Inputs{kEscKey});
  EXPECT_EQ(decoder.PendingDeadline(), std::nullopt);
}

// Feed settles overdue bytes before it takes new ones, so ESC at 0 and b at 40 come apart without
// an Expire. At exactly 25 ms the ESC already stands alone. The start of a broken-off sequence is
// dropped, and its late bytes count as typed characters.
TEST(KeyDecoderTiming, EscThenLetterDependsOnTheGap) {
  const struct {
    const char* name;
    std::vector<Timed> steps;
    Inputs expected;
  } cases[] = {
      {"one feed", {{0, "\033b"}}, {K(-48, kAlt)}},
      {"within the delay", {{0, "\033"}, {10, "b"}}, {K(-48, kAlt)}},
      {"expire too early", {{0, "\033"}, {20, ""}, {24, "b"}}, {K(-48, kAlt)}},
      {"after the delay, no expire", {{0, "\033"}, {40, "b"}}, {kEscKey, K('b')}},
      {"after the delay, expired", {{0, "\033"}, {30, ""}, {40, "b"}}, {kEscKey, K('b')}},
      {"exactly at the delay", {{0, "\033"}, {25, "b"}}, {kEscKey, K('b')}},
      {"sequence split in time", {{0, "\033[1"}, {10, ";5C"}}, {K(-116, kCtrl)}},
      {"sequence broken off", {{0, "\033[1"}, {30, ";5C"}}, {K(';'), K('5'), K('C')}},
      {"utf-8 split in time", {{0, "\303"}, {5, "\251"}}, {K(130)}},
      {"utf-8 broken off", {{0, "\303"}, {30, "\251"}}, {kRefused, kRefused}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunTimed(c.steps), c.expected) << c.name;
  }
}

TEST(KeyDecoderTiming, DeadlineCountsFromTheOldestPendingByte) {
  KeyDecoder decoder;
  Inputs out;
  decoder.Feed("\033[", 0, out);
  decoder.Feed("1", 20, out);
  // The 1 that came at 20 does not extend the wait: 0 + 25 = 25. ESC [ alone would settle as
  // Alt+[, but with the 1 it is an unfinished sequence and gives nothing.
  EXPECT_EQ(decoder.PendingDeadline(), 25);
  decoder.Expire(25, out);
  EXPECT_TRUE(out.empty());

  // What remains after finished inputs counts from its own arrival.
  decoder.Feed("\033[1", 100, out);
  decoder.Feed("5~\033", 110, out);
  EXPECT_EQ(out, Inputs{K(-63)});
  // The last ESC came with the feed at 110, so 110 + 25 = 135, although that feed also finished a
  // sequence begun at 100.
  EXPECT_EQ(decoder.PendingDeadline(), 135);
}

// A code such as -88 names its own modifier, so it is Shift+F5 with or without kShift, and mods
// adds the others. Characters go back from CP437 to UTF-8: 130 is shown as é.
TEST(KeyDecoderNames, DescribeKey) {
  const struct {
    int code;
    std::uint8_t mods;
    const char* name;
  } cases[] = {
      // The code's own modifier is not doubled.
      {-88, kShift, "Shift+F5"},
      {-88, 0, "Shift+F5"},
      {-107, kAlt, "Alt+F4"},
      {-94, kCtrl, "Ctrl+F1"},
      {-98, kShift | kCtrl, "Shift+Ctrl+F5"},
      {-59, 0, "F1"},
      {-68, 0, "F10"},
      {-134, 0, "F12"},
      {-140, kAlt, "Alt+F12"},
      {-48, kAlt, "Alt+B"},
      {-44, kAlt, "Alt+Z"},
      {-120, kAlt, "Alt+1"},
      {-129, kAlt, "Alt+0"},
      {-115, kCtrl, "Ctrl+Left"},
      {-132, 0, "Ctrl+PgUp"},
      {-163, kAlt, "Alt+Del"},
      // Shift on a navigation key comes only from mods.
      {-75, kShift, "Shift+Left"},
      {-79, kShift, "Shift+End"},
      {-82, 0, "Ins"},
      {-83, 0, "Del"},
      {-15, kShift, "Shift+Tab"},
      {8, 0, "Backspace"},
      {8, kAlt, "Alt+Backspace"},
      {13, 0, "Enter"},
      {27, 0, "Esc"},
      {9, 0, "Tab"},
      {10, kCtrl, "Ctrl+Enter"},
      {3, kCtrl, "Ctrl+C"},
      {28, kCtrl, "Ctrl+\\"},
      {32, 0, "Space"},
      {65, 0, "'A'"},
      {130, 0, "'\xc3\xa9'"},
      {176, 0, "'\xe2\x96\x91'"},
      {-200, 0, "Key -200"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribeKey(c.code, c.mods), c.name) << c.code << " mods " << int{c.mods};
  }
}

TEST(KeyDecoderNames, DescribeInputAndEvent) {
  EXPECT_EQ(DescribeInput(K(-88, kShift)), "Shift+F5");
  EXPECT_EQ(DescribeInput(kAltTap), "Alt tap (F10)");
  EXPECT_EQ(DescribeInput(Press(3, 40)), "Mouse press 3,40");
  EXPECT_EQ(DescribeInput(Drag(3, 41)), "Mouse drag 3,41");
  EXPECT_EQ(DescribeInput(Release(3, 41)), "Mouse release 3,41");
  EXPECT_EQ(DescribeInput(kRefused), "Refused");
  EXPECT_EQ(testing::PrintToString(K(-48, kAlt)), "Alt+B (code -48, mods 4)");

  // Event codes start at 256, above any one-byte character code, and keys without a character are
  // negative, so one int can carry all three without a clash.
  const std::pair<int, const char*> events[] = {
      {0, "None"},          {256, "MousePressed"}, {257, "MouseHeld"},
      {258, "MouseReleased"}, {259, "ModifierDown"}, {260, "MouseDoubleClick"},
      {261, "ModifierUp"},  {-72, "Up"},           {3, "Ctrl+C"},
  };
  for (const auto& [code, name] : events) EXPECT_EQ(DescribeEvent(code), name);
}

}  // namespace
}  // namespace vk
