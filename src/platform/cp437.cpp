/*
 * Converts between CP437 bytes, code points and UTF-8. Two glyph tables lead from byte to code
 * point; a sorted table built from them at compile time leads back by binary search. Whole texts
 * pass through one character at a time: outwards by glyph lookup and AppendUtf8, inwards by
 * DecodeUtf8 and the reverse search. Printable ASCII is the same on both sides and bypasses the
 * tables.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>

namespace vk {
namespace {

// Bytes 0..31: blank, then the PC's pictures for the control codes.
constexpr char32_t kLowGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

constexpr char32_t kHouse = 0x2302;  // byte 127

// Bytes 128..255.
constexpr char32_t kHighGlyphs[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

struct Reverse {
  char32_t ch;
  std::uint8_t byte;
};

// Characters people type for a glyph whose CP437 form is a look-alike.
constexpr Reverse kAliases[] = {
    {0x03B2, 225},  // Greek beta for sharp s
    {0x03BC, 230},  // Greek mu for the micro sign
    {0x2126, 234},  // ohm sign for omega
    {0x2211, 228},  // n-ary sum for sigma
};

// Every non-ASCII glyph with its byte, sorted by code point for binary search.
constexpr auto kReverse = [] {
  // 31 control pictures, the house, 128 high glyphs and the aliases; the size must match what the
  // loops below fill in.
  std::array<Reverse, 31 + 1 + 128 + std::size(kAliases)> table{};
  std::size_t n = 0;
  // Starts at 1 because byte 0 shows as a blank, and a blank must turn into byte 32.
  for (int b = 1; b < 32; ++b) table[n++] = {kLowGlyphs[b], static_cast<std::uint8_t>(b)};
  table[n++] = {kHouse, 127};
  for (int b = 0; b < 128; ++b) table[n++] = {kHighGlyphs[b], static_cast<std::uint8_t>(128 + b)};
  for (const Reverse& alias : kAliases) table[n++] = alias;
  std::sort(table.begin(), table.end(), [](Reverse a, Reverse b) { return a.ch < b.ch; });
  return table;
}();

// Equal characters are neighbours after the sort, so this catches an alias that repeats a glyph;
// the search would otherwise return either byte.
static_assert(std::adjacent_find(kReverse.begin(), kReverse.end(), [](Reverse a, Reverse b) {
                return a.ch == b.ch;
              }) == kReverse.end(),
              "each character has one CP437 byte");

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  if (byte < 32) return kLowGlyphs[byte];
  if (byte < 127) return byte;
  if (byte == 127) return kHouse;
  return kHighGlyphs[byte - 128];
}

// U+00E9 is found in the table and gives 130. A control character such as 7 is neither printable
// ASCII nor in the table, so it gives nothing.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<std::uint8_t>(ch);
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), ch,
                             [](Reverse entry, char32_t key) { return entry.ch < key; });
  if (it == kReverse.end() || it->ch != ch) return std::nullopt;
  return it->byte;
}

// Malformed input is skipped by its longest prefix that could have started a valid
// character, so a stray lead byte never swallows the ASCII byte after it.
Utf8Char DecodeUtf8(std::string_view utf8) {
  using Status = Utf8Char::Status;
  // The default Utf8Char is Incomplete with length 0, here and when the text runs out below.
  if (utf8.empty()) return {};
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return {Status::Ok, lead, 1};

  std::size_t length = 0;
  char32_t ch = 0;
  // Tighter bounds on the second byte exclude overlong forms, surrogates and
  // code points beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 could only begin overlong forms of ASCII, so they fall through to Malformed, as do
  // stray continuation bytes and leads above F4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
    // E0 80 would encode a value below U+0800, which fits in two bytes; ED A0 would begin a
    // surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Status::Malformed, 0, 1};
  }

  for (std::size_t i = 1; i < length; ++i) {
    if (i == utf8.size()) return {};
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const bool fits = i == 1 ? byte >= low && byte <= high : IsContinuation(byte);
    // The i bytes before the misfit are skipped, not the misfit itself: E2 82 41 gives length 2,
    // and the next call reads "A".
    if (!fits) return {Status::Malformed, 0, i};
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
    ch = (ch << 6) | (byte & 0x3F);
  }
  return {Status::Ok, ch, length};
}

void AppendUtf8(std::string& out, char32_t ch) {
  // Surrogates and values past the Unicode range have no UTF-8 form and become the replacement
  // character.
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = 0xFFFD;
  auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (ch < 0x80) {
    put(ch);
  } else if (ch < 0x800) {
    put(0xC0 | (ch >> 6));
    put(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // U+2302 becomes E2 8C 82: the top four bits, then two groups of six.
    put(0xE0 | (ch >> 12));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  } else {
    put(0xF0 | (ch >> 18));
    put(0x80 | ((ch >> 12) & 0x3F));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  // The cast matters where char is signed: a byte above 127 would otherwise be negative.
  for (char byte : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char next = DecodeUtf8(utf8);
    // An unfinished end gives one replacement. The loop must stop here, since length is 0 and
    // nothing would be removed.
    if (next.status == Utf8Char::Status::Incomplete) {
      out.push_back(replacement);
      break;
    }
    // ASCII is copied directly because UnicodeToCp437 has no byte for control characters, which
    // are to be kept.
    if (next.status == Utf8Char::Status::Ok && next.ch < 0x80) {
      out.push_back(static_cast<char>(next.ch));
    } else {
      const bool ok = next.status == Utf8Char::Status::Ok;
      const auto byte = ok ? UnicodeToCp437(next.ch) : std::nullopt;
      out.push_back(byte ? static_cast<char>(*byte) : replacement);
    }
    // Ok and Malformed both have a length of at least 1, so the loop ends.
    utf8.remove_prefix(next.length);
  }
  return out;
}

}  // namespace vk
