/*
 * Loads and saves a word list as one block of bytes. Reading collects the file in memory first and
 * then parses it, so a failed open or read leaves the list untouched. Parsing reports odd contents
 * as problem bits and still fills the list. Saving runs the other way: list text, compression, a
 * temporary file, and last a rename over the target.
 */
#include "files/word_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/compression.h"
#include "files/list_text.h"
#include "platform/error_codes.h"

namespace vk {

namespace {

constexpr std::size_t kHeaderSize = 11;
// The 11 header bytes and the two bytes of the line count.
constexpr std::size_t kBodyOffset = 13;
// A body can hold at most twice the longest list text (every character escaped);
// reading stops well beyond that, whatever the file's size.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// write may take only part of the data, so the loop goes on with the rest. On false, errno still
// holds the reason.
bool WriteAllTo(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A link is followed, so that saving through it replaces the file it points to.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    // A link whose target is missing does not resolve; the path itself is then used.
    if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

mode_t NewFileMode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a new
  // file mode 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string WordFileBytes(const WordList& list) {
  std::string bytes(kWordFileHeader);
  const auto count = static_cast<std::uint16_t>(list.count);
  bytes += static_cast<char>(count & 0xFF);
  bytes += static_cast<char>(count >> 8);
  bytes += CompressText(BuildListText(list));
  return bytes;
}

unsigned ParseWordFile(std::string_view bytes, WordList& list, int* linesInFile) {
  unsigned problems = kWordFileFine;
  int count = 0;
  if (bytes.size() < kBodyOffset) {
    problems |= kWordFileDamagedBody;  // not even the line count is there
  } else {
    // The bytes 2C 01 give 300; FF FF gives -1 through the signed 16-bit cast. Going through
    // uint8_t keeps a char above 127 from extending its sign.
    count = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[kHeaderSize]) |
                                      static_cast<std::uint8_t>(bytes[kHeaderSize + 1]) << 8);
  }
  if (linesInFile != nullptr) *linesInFile = count;
  int lines = count;
  if (count < 0) {
    problems |= kWordFileNegativeCount;
    lines = 0;
  } else if (count > list.capacity) {
    problems |= kWordFileTooManyLines;
    // Only the lines read are limited; linesInFile already holds the count as the file states it.
    lines = list.capacity;
  }
  const std::string_view body = bytes.size() > kBodyOffset ? bytes.substr(kBodyOffset) : "";
  Expanded expanded = ExpandText(body, kMaxListTextLength);
  if (expanded.cut) problems |= kWordFileTextTooLong;
  if (expanded.damaged) problems |= kWordFileDamagedBody;
  // 127 marks an escape in a saved file; left in a text, it would damage the next save.
  for (char& c : expanded.text) {
    if (c == '\x7f') c = ' ';
  }
  ParseListText(expanded.text, lines, list);
  return problems;
}

WordFileResult ReadWordFile(const std::string& path, WordList& list) {
  WordFileResult result;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = ErrorFromErrno(errno);
    return result;
  }
  std::string bytes;
  char chunk[65536];
  bool tooBig = false;
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The errno is taken before close, which may change it.
      result.error = ErrorFromErrno(errno);
      close(fd);
      return result;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxFileBytes) {
      bytes.resize(kMaxFileBytes);
      tooBig = true;
      break;
    }
  }
  close(fd);
  result.problems = ParseWordFile(bytes, list, &result.linesInFile);
  if (tooBig) result.problems |= kWordFileTextTooLong;
  return result;
}

WordFileResult WriteWordFile(const std::string& path, const WordList& list) {
  WordFileResult result;
  if (!list.FitsInWordFile()) {
    result.error = kErrStringTooLong;
    return result;
  }
  const std::string bytes = WordFileBytes(list);
  const std::string target = ResolveTarget(path);
  const std::size_t slash = target.rfind('/');
  // The temporary file goes in the target's own directory, since rename cannot cross file systems.
  // "/tmp/a.wrd" gives "/tmp/.a.wrd.XXXXXX", and plain "a.wrd" gives "./.a.wrd.XXXXXX".
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + (dir.back() == '/' ? "" : "/") + "." + base + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    // The file is being created here, so ENOENT means that its directory is missing.
    result.error = ErrorFromErrno(errno, true);
    return result;
  }
  const mode_t mode = NewFileMode(target);
  // mkstemp makes the file private to its owner, hence the fchmod. The data must be flushed before
  // the rename makes it the list.
  bool ok = WriteAllTo(fd, bytes) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
  int err = ok ? 0 : errno;
  // close can still report a failed write; an earlier error takes precedence.
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    result.error = ErrorFromErrno(err);
  }
  return result;
}

}  // namespace vk
