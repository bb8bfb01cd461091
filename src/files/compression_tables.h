// The tables of the word files' compression.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vk::compression {

constexpr std::uint8_t kRunMark = 30;      // 30, n, c: n times c
constexpr std::uint8_t kPairRunMark = 31;  // 31, n, a, b: n times a, b
constexpr std::uint8_t kEscapeMark = 127;  // 127, x: the character 128 + x

// The 30 accented letters that become the codes 0..29, in that order.
constexpr std::array<std::uint8_t, 30> kAccented = {
    128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
    144, 147, 148, 149, 150, 151, 152, 153, 154, 160, 161, 162, 163, 164, 165,
};

// The dictionary: code 128 + i stands for kDictionary[i].
extern const std::array<std::string_view, 128> kDictionary;

// Codes written by the compressor: 128..254 (255 is neither written nor expanded).
constexpr int kFirstCode = 128;
constexpr int kLastWrittenCode = 254;

}  // namespace vk::compression
