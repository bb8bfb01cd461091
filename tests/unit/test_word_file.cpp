/*
 * Checks the word file format from the compressed text up to files on disk. CompressText and
 * ExpandText handle the body; WordFileBytes puts the header and a two-byte line count before it,
 * and ParseWordFile reads such bytes back into a list. WriteWordFile and ReadWordFile add the file
 * handling and report failures as error numbers, while faults in the contents come back as
 * separate problem flags. A list keeps its own capacity when it is read into, so a file's count
 * can be larger than what fits.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "files/compression.h"
#include "files/list_text.h"
#include "files/word_file.h"
#include "temp_dir.h"

namespace vk {
namespace {

using testing::TempDir;

// Builds strings from numeric codes, including 0, which a plain literal would treat as its end.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

std::string Repeat(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next call opens it.
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Code 30 is followed by a count and a character, and code 31 by a count and a pair. A count goes
// no higher than 126, so the 127th 'q' is written as itself. Code 127 precedes a high character
// stored less 128: 0xB0 is 176 and becomes 48.
TEST(CompressText, EdgeCasesByteForByte) {
  const std::string q126(126, 'q');
  struct Case {
    const char* what;
    std::string text;
    std::string compressed;
  } cases[] = {
      {"an empty list text: 30 blanks", std::string(30, '\0'), Bytes({30, 30, 32})},
      {"126 equal characters after another", "#" + q126 + "1234", "#" + Bytes({30, 126, 'q'}) + "1234"},
      {"127 equal characters after another", "#" + q126 + "q1234",
       "#" + Bytes({30, 126, 'q'}) + "q1234"},
      {"three repetitions of a pair after another character", "#121212" "5678",
       "#" + Bytes({31, 3, '1', '2'}) + "5678"},
      {"two repetitions stay", "#1212" "5678", "#12125678"},
      {"a pair repeated from the first character", "121212" "5678", "1212125678"},
      {"thirty repetitions of a pair", "#" + Repeat("12", 30) + "5678",
       "#" + Bytes({31, 30, '1', '2'}) + "5678"},
      {"the last four characters never start a run", "12qqqq", "12qqqq"},
      {"th is 147, never 178", "qthq", Bytes({'q', 147, 'q'})},
      {"accents become 0..29", "\x82\x94\xa4", Bytes({2, 17, 28})},
      {"other high characters are escaped", "\xb0\xdb", Bytes({127, 48, 127, 91})},
      {"control characters and 255 become blanks", "\t\xff", "  "},
      {"lower codes win: 'het' before 'he'", "qhetq", Bytes({'q', 131, 'q'})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompressText(c.text), c.compressed) << c.what;
    const Expanded back = ExpandText(c.compressed, kMaxListTextLength);
    EXPECT_FALSE(back.damaged) << c.what;
    // Control characters and 255 are stored as blanks and cannot come back, so the original gets
    // the same replacement before it is compared. Without the unsigned cast, accents such as 0x82
    // could be negative and be taken for control characters.
    std::string normalised = c.text;
    for (char& ch : normalised) {
      if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) == 255) ch = ' ';
    }
    EXPECT_EQ(back.text, normalised) << c.what;
  }
}

// The reader accepts more than the writer produces: 178 is a second code for "th", and 255 stands
// for itself.
TEST(ExpandText, CodesTheCompressorNeverWrites) {
  EXPECT_EQ(ExpandText(Bytes({'q', 178, 'q'}), 100).text, "qthq");
  EXPECT_EQ(ExpandText(Bytes({'q', 255, 'q'}), 100).text, Bytes({'q', 255, 'q'}));
  // A count byte of 30 is a count, not the start of another run.
  EXPECT_EQ(ExpandText(Bytes({30, 30, 32, 'x'}), 100).text, std::string(30, ' ') + "x");
}

// cut means that the limit removed characters; damaged means that the body ended inside a run.
// With a limit of 200, two runs of 126 give 126 a's and only 74 b's. An escape mark at the very
// end is kept as a character and counts as neither.
TEST(ExpandText, MalformedBodiesStaySafe) {
  struct Case {
    const char* what;
    std::string body;
    std::size_t max;
    std::string text;
    bool cut;
    bool damaged;
  } cases[] = {
      {"empty", "", 100, "", false, false},
      {"ends after a run mark", "ab" + Bytes({30}), 100, "ab", false, true},
      {"ends inside a run", "ab" + Bytes({30, 5}), 100, "ab", false, true},
      {"ends inside a pair run", "ab" + Bytes({31, 5, 'x'}), 100, "ab", false, true},
      {"ends on an escape mark", "ab" + Bytes({127}), 100, "ab" + Bytes({127}), false, false},
      {"runs past the limit", Bytes({30, 126, 'a', 30, 126, 'b'}), 200,
       std::string(126, 'a') + std::string(74, 'b'), true, false},
      {"an empty run past the limit cuts nothing", Bytes({'a', 'b', 30, 0, 'x'}), 2, "ab", false,
       false},
  };
  for (const Case& c : cases) {
    const Expanded e = ExpandText(c.body, c.max);
    EXPECT_EQ(e.text, c.text) << c.what;
    EXPECT_EQ(e.cut, c.cut) << c.what;
    EXPECT_EQ(e.damaged, c.damaged) << c.what;
  }
}

WordList SampleList(int lines, int capacity = 500) {
  WordList list(capacity);
  list.SetColumnName(1, "Nederlands");
  list.SetColumnName(2, "Engels");
  for (int i = 1; i <= lines; ++i) {
    list.SetCell(i, 1, "woord " + std::to_string(i));
    list.SetCell(i, 2, "word " + std::to_string(i));
  }
  // SetCell does not raise count, so it is set here once the lines are filled.
  list.count = lines;
  return list;
}

TEST(WordFile, EmptyListIsHeaderCountAndThreeBytes) {
  WordList list(500);
  // The two names of 15 characters were never set and are written as 30 blanks, which is one run:
  // 30, 30, 32. The two zeros before it are the line count.
  EXPECT_EQ(WordFileBytes(list), std::string(kWordFileHeader) + Bytes({0, 0, 30, 30, 32}));
}

TEST(WordFile, RoundTripKeepsEveryLineInPlace) {
  TempDir dir;
  WordList list = SampleList(200);
  list.SetCell(7, 1, "caf\x82 sch\x94n ni\xa4o");  // é ö ñ
  list.SetCell(8, 2, "met\ttab");
  list.SetCell(9, 1, "  twee spaties voor");
  ASSERT_EQ(WriteWordFile(dir.File("lijst.wrd"), list).error, 0);

  WordList back(500);
  // The name is not part of the file, so reading must leave it alone.
  back.listFileName = "blijft";
  const WordFileResult result = ReadWordFile(dir.File("lijst.wrd"), back);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(result.problems, 0u);
  ASSERT_EQ(back.count, 200);
  EXPECT_EQ(back.ColumnNameText(1), "Nederlands");
  EXPECT_EQ(back.ColumnNameText(2), "Engels");
  for (int i = 1; i <= 200; ++i) {
    if (i < 7 || i > 9) {
      ASSERT_EQ(back.CellText(i, 1), "woord " + std::to_string(i));
      ASSERT_EQ(back.CellText(i, 2), "word " + std::to_string(i));
    }
  }
  EXPECT_EQ(back.CellText(7, 1), "caf\x82 sch\x94n ni\xa4o");
  EXPECT_EQ(back.CellText(8, 2), "met tab");
  EXPECT_EQ(back.CellText(9, 1), "  twee spaties voor");
  EXPECT_EQ(back.listFileName, "blijft");
  EXPECT_FALSE(back.modified);
}

TEST(WordFile, NamesNeverSetReadBackEmpty) {
  TempDir dir;
  WordList list(10);
  list.SetCell(1, 1, "a");
  list.count = 1;
  ASSERT_EQ(WriteWordFile(dir.File("x.wrd"), list).error, 0);
  WordList back(10);
  ReadWordFile(dir.File("x.wrd"), back);
  EXPECT_EQ(back.ColumnNameText(1), "");
  EXPECT_EQ(back.CellText(1, 1), "a");
  EXPECT_EQ(back.CellText(1, 2), "");
}

TEST(WordFile, SavingOverALongerFileLeavesExactlyTheNewContents) {
  TempDir dir;
  const std::string path = dir.File("lijst.wrd");
  // The old file is longer than the new contents, so leftover bytes at the end would show in the
  // comparison. Its permissions are set to an unusual value because saving must keep those too.
  WriteRaw(path, std::string(5000, 'x'));
  chmod(path.c_str(), 0640);
  ASSERT_EQ(WriteWordFile(path, SampleList(2)).error, 0);
  EXPECT_EQ(ReadAll(path), WordFileBytes(SampleList(2)));
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(WordFile, SavingThroughALinkReplacesItsTarget) {
  TempDir dir;
  WriteRaw(dir.File("echt.wrd"), "old");
  ASSERT_EQ(symlink(dir.File("echt.wrd").c_str(), dir.File("link.wrd").c_str()), 0);
  ASSERT_EQ(WriteWordFile(dir.File("link.wrd"), SampleList(1)).error, 0);
  EXPECT_EQ(ReadAll(dir.File("echt.wrd")), WordFileBytes(SampleList(1)));
  struct stat st {};
  // lstat looks at the link itself. stat would follow it and report the target, even if the link
  // were still intact.
  lstat(dir.File("link.wrd").c_str(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(WordFile, TooLongListIsRefusedAndTheOldFileKept) {
  TempDir dir;
  const std::string path = dir.File("lijst.wrd");
  WriteRaw(path, "oud");
  WordList list(500);
  for (int i = 1; i <= 482; ++i) {
    // Each line counts 34 + 32 + 2 = 68 characters, which takes the text past the limit of 32,767.
    // The refusal, error 16, has to come before the old file is touched.
    list.SetCell(i, 1, std::string(34, 'a'));
    list.SetCell(i, 2, std::string(32, 'b'));
  }
  list.count = 482;  // 30 + 482 * 68 = 32,806 characters
  ASSERT_FALSE(list.FitsInWordFile());
  EXPECT_EQ(WriteWordFile(path, list).error, 16);
  EXPECT_EQ(ReadAll(path), "oud");
}

// 53 stands for a missing file, 76 for a missing directory in the path and 75 for a path that is
// itself a directory.
TEST(WordFile, FileErrorsBecomeErrorNumbers) {
  TempDir dir;
  WordList list(10);
  EXPECT_EQ(ReadWordFile(dir.File("bestaat-niet.wrd"), list).error, 53);
  EXPECT_EQ(WriteWordFile(dir.File("geen-map/x.wrd"), list).error, 76);
  EXPECT_EQ(ReadWordFile(dir.Path(), list).error, 75);  // a directory
}

std::string FileWith(int count, const std::string& body) {
  // The count is stored low byte first in 16 bits, so -3 becomes 0xFD 0xFF.
  return std::string(kWordFileHeader) + Bytes({count & 0xFF, (count >> 8) & 0xFF}) + body;
}

TEST(WordFile, ContentsThisProgramDidNotWrite) {
  const std::string names = Bytes({30, 30, 32});
  std::string longRuns = names;
  // Four body bytes become 127 characters of text, so 400 rounds give 50,800, well past the limit,
  // from a small file.
  for (int i = 0; i < 400; ++i) longRuns += Bytes({30, 126, 'a'}) + "|";
  struct Case {
    const char* what;
    std::string file;
    int count;
    unsigned problems;
  } cases[] = {
      {"negative count", FileWith(-3, names + "a|b|"), 0, kWordFileNegativeCount},
      {"more lines than the list holds", FileWith(12, names + "a|b|c|d|"), 10,
       kWordFileTooManyLines},
      {"body ends after a run mark", FileWith(1, names + "a|b" + Bytes({30})), 1,
       kWordFileDamagedBody},
      {"body ends inside a pair run", FileWith(1, names + "a|b" + Bytes({31, 9})), 1,
       kWordFileDamagedBody},
      {"body ends on an escape mark", FileWith(1, names + "a|b" + Bytes({127})), 1, 0},
      {"runs beyond 32,767 characters", FileWith(400, longRuns), 10, kWordFileTooManyLines | kWordFileTextTooLong},
      {"empty body", FileWith(2, ""), 2, 0},
      {"no line count", std::string(kWordFileHeader), 0, kWordFileDamagedBody},
  };
  // The list holds 10 lines, so larger counts must come back as 10. A problem does not empty the
  // list: a damaged body still leaves the count from the file in place.
  for (const Case& c : cases) {
    WordList list(10);
    EXPECT_EQ(ParseWordFile(c.file, list), c.problems) << c.what;
    EXPECT_EQ(list.count, c.count) << c.what;
    for (int i = 1; i <= list.count; ++i) {
      // The runs of 126 characters are wider than a cell and must have been cut to 68.
      EXPECT_LE(list.CellText(i, 1).size(), 68u) << c.what;
      EXPECT_EQ(list.CellText(i, 1).find('\x7f'), std::string::npos) << c.what;
    }
  }
}

TEST(WordFile, RandomBodiesNeverBreakTheList) {
  // The fixed seed gives the same bodies on each run, so a failure can be repeated.
  std::mt19937 random(20261222);
  for (int round = 0; round < 300; ++round) {
    std::string body(random() % 400, '\0');
    for (char& c : body) c = static_cast<char>(random() % 256);
    WordList list(20);
    // Counts run from -35,000 to 34,999, slightly beyond 16 signed bits at both ends. The cast
    // comes before the subtraction, which would otherwise be done on unsigned values.
    ParseWordFile(FileWith(static_cast<int>(random() % 70000) - 35000, body), list);
    ASSERT_GE(list.count, 0);
    ASSERT_LE(list.count, 20);
  }
}

}  // namespace
}  // namespace vk
