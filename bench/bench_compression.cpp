// Compressing and expanding word-file list texts: the fast codec against the
// stage-by-stage one, on a full list text and on a typical 500-line list.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "files/compression.h"
#include "literal_compression.h"

namespace {

// This is both the size at which the generated text stops growing and the limit handed to the
// expander, so the texts built here fit the limit they are expanded under.
constexpr std::size_t kListTextLimit = 32767;

// Words of 3 to 12 letters built from frequent Dutch and English syllables, now and
// then with an accent, so every stage has its usual share of work.
class TypicalText {
 public:
  // A given seed repeats the same text on every run of one build, so timings from separate runs
  // compare like with like.
  explicit TypicalText(std::uint32_t seed) : engine_(seed) {}

  // One to three words joined by blanks, since Below(3) adds 0, 1 or 2 to the first.
  std::string Cell() {
    std::string cell = Word();
    const std::size_t words = Below(3);
    for (std::size_t i = 0; i < words; ++i) cell += ' ' + Word();
    // The range test leaves an accented first byte alone, because the shift to upper case only
    // holds for a to z: 'h' - 'a' + 'A' is 'H'.
    if (Below(8) == 0 && cell[0] >= 'a' && cell[0] <= 'z') cell[0] = static_cast<char>(cell[0] - 'a' + 'A');
    return cell;
  }

  // Two blank-padded column names, then text1 "|" text2 "|" per line.
  std::string ListText(std::size_t lines, std::size_t limit) {
    std::string text = "Nederlands     English        ";
    for (std::size_t i = 0; i < lines; ++i) {
      const std::string line = Cell() + '|' + Cell() + '|';
      // Stops before a line that would pass the limit, so the text always ends on a whole line and
      // the line count is only a maximum. The shortest line is 8 bytes (two 3-letter words and two
      // bars), so 5000 lines would need at least 40000 bytes and the limit always ends the full
      // list.
      if (text.size() + line.size() > limit) break;
      text += line;
    }
    return text;
  }

 private:
  // Gives 0 to n - 1; n must not be zero, as it is the divisor.
  std::size_t Below(std::size_t n) { return engine_() % n; }

  std::string Word() {
    static constexpr std::string_view kSyllables[] = {
        "van", "de",  "het", "en", "ing", "ver", "ge", "be", "sch", "ij", "oe", "ou", "aa",
        "ee",  "th",  "er",  "an", "in",  "on",  "st", "tr", "ch",  "ie", "ui", "ar", "or",
        "al",  "el",  "ik",  "te", "re",  "la",  "me", "ne", "se",  "ka", "po", "wi", "lo",
        "mo",  "ght", "oo",  "ly", "ed",  "ns",  "ra", "ti", "ek",  "us", "pe", "ro", "di"};
    static constexpr char kAccents[] = {'\x82', '\x89', '\x94', '\x81', '\x8a', '\xa4'};
    const std::size_t length = 3 + Below(10);
    std::string word;
    while (word.size() < length) word += kSyllables[Below(std::size(kSyllables))];
    // The syllables may overshoot the drawn length, so the surplus is cut: for length 4, "van" and
    // "de" make "vande", which becomes "vand".
    word.resize(length);
    // About one word in twenty gets an accent, which replaces a letter and so leaves the length as
    // drawn.
    if (Below(20) == 0) word[Below(length)] = kAccents[Below(std::size(kAccents))];
    return word;
  }

  std::mt19937 engine_;
};

// The text is built on the first call and kept. The benchmarks take it as an argument, so building
// it falls outside their timed loops.
const std::string& FullListText() {
  static const std::string text = TypicalText(1).ListText(5000, kListTextLimit);
  return text;
}

const std::string& TypicalList() {
  static const std::string text = TypicalText(2).ListText(500, kListTextLimit);
  return text;
}

using Compressor = std::string (*)(std::string_view);
using Expander = vk::Expanded (*)(std::string_view, std::size_t);

// Bytes processed count the list text in both directions.
void Compress(benchmark::State& state, Compressor compress, const std::string& text) {
  // Declared outside the loop because each body is gone at the end of its iteration, while the
  // size is still needed for the counter.
  std::size_t bodySize = 0;
  for (auto _ : state) {
    const std::string body = compress(text);
    bodySize = body.size();
    // Makes the result count as used, so the compiler cannot drop the work being timed.
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.counters["text"] = static_cast<double>(text.size());
  state.counters["body"] = static_cast<double>(bodySize);
}

void Expand(benchmark::State& state, Expander expand, const std::string& text) {
  // One body, made before timing by the fast compressor, serves either expander, so both read the
  // same bytes.
  const std::string body = vk::CompressText(text);
  for (auto _ : state) {
    const vk::Expanded expanded = expand(body, kListTextLimit);
    benchmark::DoNotOptimize(expanded.text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.counters["text"] = static_cast<double>(text.size());
  state.counters["body"] = static_cast<double>(body.size());
}

// The second argument becomes part of the reported name, and each fast line is paired with a
// literal one on the same text.
BENCHMARK_CAPTURE(Compress, full_list_fast, &vk::CompressText, FullListText());
BENCHMARK_CAPTURE(Compress, full_list_literal, &vk::literal::CompressText, FullListText());
BENCHMARK_CAPTURE(Compress, lines500_fast, &vk::CompressText, TypicalList());
BENCHMARK_CAPTURE(Compress, lines500_literal, &vk::literal::CompressText, TypicalList());
BENCHMARK_CAPTURE(Expand, full_list_fast, &vk::ExpandText, FullListText());
BENCHMARK_CAPTURE(Expand, full_list_literal, &vk::literal::ExpandText, FullListText());
BENCHMARK_CAPTURE(Expand, lines500_fast, &vk::ExpandText, TypicalList());
BENCHMARK_CAPTURE(Expand, lines500_literal, &vk::literal::ExpandText, TypicalList());

}  // namespace

BENCHMARK_MAIN();
