/*
 * Compresses list text and expands it again by running whole-text stages in a fixed order over one
 * string. Compressing gives accents low codes, shortens runs, escapes characters from 128 up and
 * only then writes dictionary codes, which use that same upper range. Expanding undoes the stages
 * in reverse, so each stage meets the text in the form its counterpart left.
 */
#include "literal_compression.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "files/compression_tables.h"

namespace vk::literal {
namespace {

using compression::kAccented;
using compression::kDictionary;
using compression::kEscapeMark;
using compression::kPairRunMark;
using compression::kRunMark;

// Both limits keep the stored count at 126 or less, so EscapeHighCharacters, which starts at 128,
// never alters a count byte.
constexpr std::size_t kLongestRun = 126;
constexpr std::size_t kLongestPairRun = 252;  // characters, so 126 pairs
constexpr int kFirstEscaped = 128;
constexpr int kLastEscaped = 255;

char Byte(std::size_t value) { return static_cast<char>(static_cast<unsigned char>(value)); }

// Positions count from 1 here, as in the description of the method.
unsigned char At(const std::string& t, std::size_t position) {
  return static_cast<unsigned char>(t[position - 1]);
}

std::array<unsigned char, 256> NormalisationTable() {
  std::array<unsigned char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<unsigned char>(c);
  // Low characters become blanks before the accents are entered, so a low code in the normalised
  // text can only stand for an accent.
  for (std::size_t c = 0; c <= 32; ++c) table[c] = 32;
  table[255] = 32;
  for (std::size_t code = 0; code < kAccented.size(); ++code) {
    table[kAccented[code]] = static_cast<unsigned char>(code);
  }
  return table;
}

void Normalise(std::string& t) {
  const auto table = NormalisationTable();
  for (char& c : t) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

// After a single-character step: a pair of two different characters at r that
// repeats at least three times becomes 31, n, a, b.
void ShortenPairRunAt(std::string& t, std::size_t& r) {
  if (r > t.size()) return;
  std::string p = t.substr(r - 1, 2);
  // At the last character a blank stands in for the missing half; the run cannot grow there, so
  // nothing is replaced.
  if (p.size() == 1) p += ' ';
  if (p[0] == p[1]) return;
  std::size_t s = 2;
  while (s < kLongestPairRun && r + s + 1 <= t.size() && t.compare(r - 1 + s, 2, p) == 0) {
    s += 2;
  }
  // s counts characters, so at least 6 are needed: "ababab" becomes the mark, 3, a, b. Two pairs
  // would take four bytes either way.
  if (s > 4) {
    t.replace(r - 1, s, {static_cast<char>(kPairRunMark), Byte(s / 2), p[0], p[1]});
    r += 4;
  }
}

void ShortenRuns(std::string& t) {
  std::size_t r = 1;
  // The size test keeps the unsigned subtraction from wrapping. At least five characters must
  // remain from r on, so a text of just "aaaa" stays as it is while "aaaaa" becomes the mark, 5,
  // a.
  while (t.size() >= 4 && r <= t.size() - 4) {
    const unsigned char c = At(t, r);
    std::size_t s = 0;
    while (s < kLongestRun && r + s <= t.size() && At(t, r + s) == c) ++s;
    if (s >= 4) {
      t.replace(r - 1, s, {static_cast<char>(kRunMark), Byte(s), Byte(c)});
      r += 3;
    } else {
      r += 1;
    }
    // Pairs are tried only after r has moved, so a pair run at the very start loses its first
    // character: "abababab" becomes a, the mark, 3, b, a, b.
    ShortenPairRunAt(t, r);
  }
}

void EscapeHighCharacters(std::string& t) {
  for (int q = kFirstEscaped; q <= kLastEscaped; ++q) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (static_cast<unsigned char>(t[i]) != q) continue;
      t.replace(i, 1, {static_cast<char>(kEscapeMark), Byte(static_cast<std::size_t>(q - 128))});
      // Steps over the byte just written. That byte is below 128, so later values of q cannot
      // match it: 130 becomes the mark and 2.
      ++i;
    }
  }
}

void ReplaceDictionaryStrings(std::string& t) {
  // Codes are tried in ascending order, so where two words overlap the lower code takes the text.
  for (int q = compression::kFirstCode; q <= compression::kLastWrittenCode; ++q) {
    const std::string_view word = kDictionary[static_cast<std::size_t>(q - 128)];
    for (auto at = t.find(word); at != std::string::npos; at = t.find(word)) {
      t.replace(at, word.size(), 1, Byte(static_cast<std::size_t>(q)));
    }
  }
}

void ExpandDictionaryCodes(std::string& t) {
  for (int q = compression::kFirstCode; q <= compression::kLastWrittenCode; ++q) {
    const std::string_view word = kDictionary[static_cast<std::size_t>(q - 128)];
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (static_cast<unsigned char>(t[i]) != q) continue;
      t.replace(i, 1, word);
      // Together with the loop step this passes the inserted word, so it is not searched for the
      // same code again.
      i += word.size() - 1;
    }
  }
}

// Has to follow the dictionary stage, because the characters it restores lie in the range of the
// dictionary codes.
void UnescapeHighCharacters(std::string& t) {
  for (int q = kFirstEscaped; q <= kLastEscaped; ++q) {
    const char x = Byte(static_cast<std::size_t>(q - 128));
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      if (static_cast<unsigned char>(t[i]) == kEscapeMark && t[i + 1] == x) {
        t.replace(i, 2, 1, Byte(static_cast<std::size_t>(q)));
      }
    }
  }
}

// One pass; the copies are not scanned again. A token cut off by the end of the
// body is dropped.
bool ExpandRuns(std::string& t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto mark = static_cast<unsigned char>(t[i]);
    if (mark == kRunMark) {
      if (i + 2 >= t.size()) {
        t.erase(i);
        return false;
      }
      const auto n = static_cast<std::size_t>(static_cast<unsigned char>(t[i + 1]));
      // Any count byte is accepted, also ones CompressText does not write: 0 removes the token and
      // 255 gives 255 copies.
      t.replace(i, 3, n, t[i + 2]);
      i += n;
    } else if (mark == kPairRunMark) {
      if (i + 3 >= t.size()) {
        t.erase(i);
        return false;
      }
      const auto n = static_cast<std::size_t>(static_cast<unsigned char>(t[i + 1]));
      std::string copies;
      for (std::size_t k = 0; k < n; ++k) copies += t.substr(i + 2, 2);
      t.replace(i, 4, copies);
      i += copies.size();
    } else {
      ++i;
    }
  }
  return true;
}

// Runs after ExpandRuns, since a small count byte inside a token would otherwise be taken for an
// accent code.
void RestoreAccents(std::string& t) {
  for (char& c : t) {
    const auto code = static_cast<unsigned char>(c);
    if (code < kAccented.size()) c = static_cast<char>(kAccented[code]);
  }
}

}  // namespace

std::string CompressText(std::string_view text) {
  std::string t(text);
  Normalise(t);
  ShortenRuns(t);
  EscapeHighCharacters(t);
  ReplaceDictionaryStrings(t);
  return t;
}

vk::Expanded ExpandText(std::string_view body, std::size_t maxLength) {
  std::string t(body);
  ExpandDictionaryCodes(t);
  UnescapeHighCharacters(t);
  const bool whole = ExpandRuns(t);
  RestoreAccents(t);
  vk::Expanded result;
  // Damage is judged on the whole body, so it is reported even when it lies beyond maxLength; both
  // flags can be set together.
  result.damaged = !whole;
  result.cut = t.size() > maxLength;
  if (result.cut) t.resize(maxLength);
  result.text = std::move(t);
  return result;
}

}  // namespace vk::literal
