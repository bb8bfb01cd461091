// Small text and array helpers shared across the program. Texts are CP437 byte
// strings; positions count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

struct FieldSpan {
  int start;   // 1-based position of the field's first character
  int length;  // 0 for an empty or missing field; -1 for an empty separator
};

// Field n of text split at the first character of separator. A missing field has
// start = length of text + 1 and length 0; an empty text gives start 1, length 0.
FieldSpan FieldOf(std::string_view text, std::string_view separator, int n);
// The field's characters themselves (empty when missing).
std::string FieldText(std::string_view text, std::string_view separator, int n);

// The characters before the first character 0, without trailing blanks.
std::string TextBeforeNul(std::string_view text);

// 1-based position of the last occurrence of part in text; 0 when absent.
int LastPosition(std::string_view text, std::string_view part);

void ReverseText(std::string& text);

// Every character replaced by the table's character at its code; the table holds 256.
void TranslateText(std::string& text, std::string_view table);

// Arrays of `count` elements of `size` bytes, numbered from 1. Up: elements
// index..count-1 move to index+1..count. Down: index+1..count move to index..count-1.
void ShiftElementsUp(void* array, int index, int size, int count);
void ShiftElementsDown(void* array, int index, int size, int count);

// word OR 2^n, for n 0..15.
std::uint16_t SetFlagBit(std::uint16_t word, int n);

}  // namespace vk
