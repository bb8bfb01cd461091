/*
 * Packs text into fewer bytes and unpacks it. Packing has a fixed order of stages: normalise each
 * byte, shorten runs, escape the bytes from 128 up, then replace dictionary strings by one-byte
 * codes. Unpacking goes through them backwards, and the stages depend on the byte ranges that the
 * ones before them leave. Both directions share one set of lookup tables, built on first use.
 * Normalising is not reversible for control characters, which come back as blanks.
 */
#include "files/compression.h"

#include <array>
#include <cstdint>
#include <vector>

#include "files/compression_tables.h"

namespace vk {

namespace {

using namespace compression;

// The count is written as a single byte; at 126 or less it stays below 128, so the escape stage
// leaves it alone. The pair limit of 252 characters is likewise 126 pairs.
constexpr std::size_t kMaxRun = 126;
constexpr std::size_t kMaxPairRunChars = 252;

struct Tables {
  std::array<std::uint8_t, 256> normalise{};
  std::array<std::uint8_t, 30> accentOf{};
  // Lowest dictionary code of each two-character string (0: none), and of each
  // three-character string by its first two characters (their prefixes differ).
  std::array<std::uint8_t, 128 * 128> pairCode{};
  std::array<std::uint8_t, 128 * 128> tripleCode{};
};

const Tables& GetTables() {
  static const Tables tables = [] {
    Tables t;
    // Turning control characters into blanks frees the low byte values, which the loop below gives
    // to the accented letters. That loop must come second, or this one would overwrite its
    // entries.
    for (int c = 0; c < 256; ++c) t.normalise[c] = static_cast<std::uint8_t>(c <= 32 ? 32 : c);
    t.normalise[255] = 32;
    for (std::size_t k = 0; k < kAccented.size(); ++k) {
      t.normalise[kAccented[k]] = static_cast<std::uint8_t>(k);
      t.accentOf[k] = kAccented[k];
    }
    // Runs downwards so that, where two codes have the same key, the lower one is stored last and
    // stays.
    for (int code = kLastWrittenCode; code >= kFirstCode; --code) {
      const std::string_view s = kDictionary[code - kFirstCode];
      const std::size_t key = static_cast<std::size_t>(s[0]) * 128 + static_cast<std::size_t>(s[1]);
      (s.size() == 2 ? t.pairCode : t.tripleCode)[key] = static_cast<std::uint8_t>(code);
    }
    return t;
  }();
  return tables;
}

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

// Runs of 4..126 equal characters, and after a single-character step runs of 3..126
// equal pairs. The last four characters never start a run.
std::string ShortenRuns(const std::string& t) {
  std::string out;
  out.reserve(t.size());
  const std::size_t n = t.size();
  std::size_t i = 0;
  while (n - i >= 5) {
    const char c = t[i];
    std::size_t s = 1;
    while (s < kMaxRun && i + s < n && t[i + s] == c) ++s;
    // A run takes three bytes, so four equal characters are the fewest that gain anything.
    if (s >= 4) {
      out += static_cast<char>(kRunMark);
      out += static_cast<char>(s);
      out += c;
      i += s;
    } else {
      out += c;
      ++i;
    }
    // Looked at after either step above, from the new position. In "abababab" the first a is
    // copied, then "bababa" becomes the mark, 3, b, a, and the last b is appended after the loop:
    // 6 bytes for 8.
    if (i + 1 < n && t[i] != t[i + 1]) {
      std::size_t pairs = 2;
      while (pairs < kMaxPairRunChars && i + pairs + 1 < n && t[i + pairs] == t[i] &&
             t[i + pairs + 1] == t[i + 1]) {
        pairs += 2;
      }
      // Two pairs would take four bytes for four characters, so at least three are needed.
      if (pairs > 4) {
        out += static_cast<char>(kPairRunMark);
        out += static_cast<char>(pairs / 2);
        out += t[i];
        out += t[i + 1];
        i += pairs;
      }
    }
  }
  out.append(t, i, std::string::npos);
  return out;
}

// The dictionary, code by code in ascending order, each replacing its leftmost
// occurrences first. A replaced string becomes a byte no string contains, so an
// occurrence can only lie in characters no lower code took: collect the
// candidates per code, then let the codes claim them in order.
std::string ApplyDictionary(const std::string& t, const Tables& tables) {
  // Each byte of t must be below 128, or the key would run past the tables; the escape stage in
  // CompressText sees to that.
  const std::size_t n = t.size();
  std::vector<std::uint32_t> firstOfCode(257, 0);
  std::vector<std::uint8_t> pairAt(n, 0), tripleAt(n, 0);
  for (std::size_t p = 0; p + 1 < n; ++p) {
    const std::size_t key = static_cast<std::size_t>(Byte(t[p])) * 128 + Byte(t[p + 1]);
    pairAt[p] = tables.pairCode[key];
    if (p + 2 < n) {
      const std::uint8_t code = tables.tripleCode[key];
      // The key covers only the first two characters, so the third still has to be compared.
      if (code != 0 && kDictionary[code - kFirstCode][2] == t[p + 2]) tripleAt[p] = code;
    }
    ++firstOfCode[pairAt[p] + 1u];
    ++firstOfCode[tripleAt[p] + 1u];
  }
  // Turns the counts into offsets: the candidates of a code lie in starts from firstOfCode[code]
  // up to firstOfCode[code + 1]. Bucket 0 collects the positions without a candidate and is not
  // read again.
  for (std::size_t code = 1; code < firstOfCode.size(); ++code) firstOfCode[code] += firstOfCode[code - 1];
  std::vector<std::uint32_t> starts(firstOfCode[256]);
  std::vector<std::uint32_t> fill(firstOfCode.begin(), firstOfCode.end() - 1);
  // Filling by ascending position keeps each bucket sorted, which is what lets the leftmost
  // occurrence claim first.
  for (std::size_t p = 0; p + 1 < n; ++p) {
    starts[fill[pairAt[p]]++] = static_cast<std::uint32_t>(p);
    starts[fill[tripleAt[p]]++] = static_cast<std::uint32_t>(p);
  }

  std::vector<std::uint8_t> claimedBy(n, 0);  // code whose string starts here
  std::vector<bool> taken(n, false);
  for (int code = kFirstCode; code <= kLastWrittenCode; ++code) {
    const std::size_t length = kDictionary[code - kFirstCode].size();
    for (std::uint32_t k = firstOfCode[code]; k < firstOfCode[code + 1]; ++k) {
      const std::uint32_t p = starts[k];
      bool free = true;
      for (std::size_t j = 0; j < length; ++j) free = free && !taken[p + j];
      // If AB had a lower code than BC, the text ABC would become the code for AB followed by C,
      // because B is already taken.
      if (!free) continue;
      claimedBy[p] = static_cast<std::uint8_t>(code);
      for (std::size_t j = 0; j < length; ++j) taken[p + j] = true;
    }
  }

  std::string out;
  out.reserve(n);
  for (std::size_t p = 0; p < n;) {
    if (claimedBy[p] != 0) {
      out += static_cast<char>(claimedBy[p]);
      p += kDictionary[claimedBy[p] - kFirstCode].size();
    } else {
      out += t[p++];
    }
  }
  return out;
}

// Undoes the escapes as the stage does it: every code 128..254 first (a 127 just
// before a character below 127), then pairs of 127 left to right for code 255.
std::string UndoEscapes(const std::string& b) {
  std::string out;
  out.reserve(b.size());
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < n;) {
    if (Byte(b[i]) != kEscapeMark) {
      out += b[i++];
      continue;
    }
    std::size_t j = i;
    while (j < n && Byte(b[j]) == kEscapeMark) ++j;
    // The last mark of a group belongs to a following byte below 127. The group 127 127 127 5 has
    // three marks, one of them bound: the other two give 255, and the bound one gives 128 + 5 =
    // 133.
    const bool boundToNext = j < n && Byte(b[j]) < kEscapeMark;
    const std::size_t unbound = (j - i) - (boundToNext ? 1 : 0);
    out.append(unbound / 2, static_cast<char>(255));
    // A mark left without a partner stands for itself.
    if (unbound % 2 == 1) out += static_cast<char>(kEscapeMark);
    if (boundToNext) {
      out += static_cast<char>(128 + Byte(b[j]));
      ++j;
    }
    i = j;
  }
  return out;
}

}  // namespace

std::string CompressText(std::string_view text) {
  const Tables& tables = GetTables();
  std::string t(text);
  for (char& c : t) c = static_cast<char>(tables.normalise[Byte(c)]);
  const std::string runs = ShortenRuns(t);
  std::string escaped;
  escaped.reserve(runs.size() + runs.size() / 8);
  // A byte of 200 becomes the escape mark and 72. This has to precede the dictionary stage, whose
  // codes would otherwise be mixed with text bytes of the same value.
  for (char c : runs) {
    if (Byte(c) >= 128) {
      escaped += static_cast<char>(kEscapeMark);
      escaped += static_cast<char>(Byte(c) - 128);
    } else {
      escaped += c;
    }
  }
  return ApplyDictionary(escaped, tables);
}

Expanded ExpandText(std::string_view body, std::size_t maxLength) {
  const Tables& tables = GetTables();
  std::string words;
  words.reserve(body.size() * 2);
  for (char c : body) {
    const int code = Byte(c);
    // One pass is enough: the strings put in are not searched for codes again.
    if (code >= kFirstCode && code <= kLastWrittenCode) {
      words += kDictionary[code - kFirstCode];
    } else {
      words += c;
    }
  }
  const std::string b = UndoEscapes(words);

  Expanded result;
  std::string& out = result.text;
  auto emit = [&](std::size_t count, const char* chars, std::size_t width) {
    for (std::size_t k = 0; k < count; ++k) {
      for (std::size_t w = 0; w < width; ++w) {
        // Tested before each character, so a text of exactly maxLength is not reported as cut, and
        // a pair may be split at the limit.
        if (out.size() >= maxLength) {
          result.cut = true;
          return;
        }
        out += chars[w];
      }
    }
  };
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < n;) {
    const std::uint8_t mark = Byte(b[i]);
    if (mark == kRunMark || mark == kPairRunMark) {
      const std::size_t width = mark == kRunMark ? 1 : 2;
      // A run needs its count and its one or two characters. If they are not all there, the text
      // so far is kept and the result is marked as damaged.
      if (i + 1 + width >= n) {  // the body ends inside the run
        result.damaged = true;
        break;
      }
      emit(Byte(b[i + 1]), &b[i + 2], width);
      i += 2 + width;
    } else {
      emit(1, &b[i], 1);
      ++i;
    }
  }
  // Accents come last because a run's count may have the same value as an accent's code: replaced
  // any earlier, a count of 4 would be lost.
  for (char& c : out) {
    if (Byte(c) < tables.accentOf.size()) c = static_cast<char>(tables.accentOf[Byte(c)]);
  }
  return result;
}

}  // namespace vk
