// Reading and writing word files (.WRD): the 11-byte header "VOKATRIX", 0, "1",
// 26, the line count as a 16-bit little-endian number, and the compressed list text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "wordlist/word_list.h"

namespace vk {

constexpr std::string_view kWordFileHeader{"VOKATRIX\0" "1\x1a", 11};

// What was wrong with the contents of a word file that could still be read, as
// bits: the lines that fitted were read, the rest is reported here.
enum WordFileProblem : unsigned {
  kWordFileFine = 0,
  kWordFileNegativeCount = 1,    // read as an empty list
  kWordFileTooManyLines = 2,     // more lines than the list holds: the first ones read
  kWordFileTextTooLong = 4,      // the text went past 32,767 characters: cut there
  kWordFileDamagedBody = 8,      // the body ended inside a run, or before the line count
};

struct WordFileResult {
  int error = 0;          // run-time error number (platform/error_codes.h); 0 when it worked
  unsigned problems = 0;  // WordFileProblem bits (reading)
  int linesInFile = 0;    // the count the file states
};

// Writes the list safely: to a temporary file beside it, flushed, then renamed
// over the old file, so a failing write never destroys the old list. A list whose
// text is too long to store gives kErrStringTooLong and writes nothing.
WordFileResult WriteWordFile(const std::string& path, const WordList& list);

// Fills count, names and cells from the file; does not look at the header, and
// leaves the list's file name and modified flag alone.
WordFileResult ReadWordFile(const std::string& path, WordList& list);

// The file's bytes in memory, as ReadWordFile takes them apart.
unsigned ParseWordFile(std::string_view bytes, WordList& list, int* linesInFile = nullptr);
std::string WordFileBytes(const WordList& list);

}  // namespace vk
