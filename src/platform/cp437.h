// Code page 437 at the program's two borders: the terminal and file names on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vk {

// The glyph a CP437 byte shows on screen. Byte 0 shows as a blank; 1..31 and 127
// are the PC's pictures (smiley, arrows, house), not control characters.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte that shows this character, if there is one. Control characters
// have none: bytes 1..31 and 127 answer only to their pictures (U+263A for 1).
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// One character read from the front of a UTF-8 text.
struct Utf8Char {
  enum class Status : std::uint8_t {
    Ok,          // ch holds the character, length its bytes
    Malformed,   // length bytes form no character and are to be skipped
    Incomplete,  // the text ends inside a character that may still be valid
  };
  Status status = Status::Incomplete;
  char32_t ch = 0;
  std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t ch);

// A CP437 text as UTF-8, for the screen or a file name.
std::string Cp437ToUtf8(std::string_view cp437);

// A UTF-8 text as CP437; characters without a CP437 form, and malformed bytes,
// become `replacement`. ASCII bytes, control characters included, stay as they are.
std::string Utf8ToCp437(std::string_view utf8, char replacement = '?');

}  // namespace vk
