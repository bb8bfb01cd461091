// The editor's status line: file name, modified mark, line count, current line.
#include <string>

#include "wordlist/editor.h"

namespace vk {

namespace {

constexpr std::size_t kStatusWidth = 80;

std::string Number(int value) { return " " + std::to_string(value); }

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string EditorStatusLine(const WordList& list, int currentLine) {
  std::string right;
  if (currentLine > list.count) {
    right = "Regel: EOF";
  } else {
    const std::string line = Number(currentLine);
    right = "Regel:" + line + std::string(line.size() < 5 ? 5 - line.size() : 0, ' ');
  }
  const std::string head = " Alt=Menu activeren \xB3 ";
  const std::string tail = std::string(list.modified ? " (gewijzigd)" : "") + " \xB3 Lengte:" +
                           Number(list.count) + " regel(s) ";
  std::string name = BaseName(list.listFileName);
  // A name too long for the row loses its beginning, so the line part stays whole.
  const std::size_t room = kStatusWidth - head.size() - tail.size() - right.size();
  if (name.size() > room) name = "..." + name.substr(name.size() - (room - 3));
  const std::string left = head + name + tail;
  return left + std::string(kStatusWidth - left.size() - right.size(), ' ') + right;
}

}  // namespace vk
