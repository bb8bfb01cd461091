// Readable names of keys and inputs, for failure messages and the key display.
#include <ostream>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/key_decoder.h"

namespace vk {
namespace {

// A key's name, and the modifiers that its code already stands for (-88 is F5 with
// Shift, 3 is C with Ctrl).
struct KeyName {
  std::string base;
  // DescribeKey merges these bits with the caller's; 0 means the code itself says nothing about
  // modifiers.
  std::uint8_t implied = 0;
};

// Expects 1..255, which DescribeKey checks. The named keys must be picked out first, since 8, 9,
// 10 and 13 would otherwise read as Ctrl+H, I, J and M.
std::optional<KeyName> CharacterName(int code) {
  switch (code) {
    case 8:
      return KeyName{"Backspace"};
    case 9:
      return KeyName{"Tab"};
    case 10:
      return KeyName{"Enter", kCtrl};
    case 13:
      return KeyName{"Enter"};
    case 27:
      return KeyName{"Esc"};
    case 32:
      return KeyName{"Space"};
    default:
      break;
  }
  if (code < 27) return KeyName{std::string(1, static_cast<char>('A' + code - 1)), kCtrl};
  // 27 has already returned as Esc, so the index runs from 0 to 3: 28 gives a backslash, 31 an
  // underscore.
  if (code < 32) return KeyName{std::string(1, "\\]^_"[code - 28]), kCtrl};
  std::string quoted = "'";
  AppendUtf8(quoted, Cp437ToUnicode(static_cast<std::uint8_t>(code)));
  return KeyName{quoted + "'"};
}

// The plain code must be tested first: navigation keys use the same code for plain and Shift, so
// -71 is named Home with no implied Shift.
std::optional<KeyName> ModifiedName(int code, const std::string& name,
                                    const keycodes::ModifiedCodes& codes) {
  if (code == codes.plain) return KeyName{name};
  if (code == codes.shift) return KeyName{name, kShift};
  if (code == codes.ctrl) return KeyName{name, kCtrl};
  if (code == codes.alt) return KeyName{name, kAlt};
  return std::nullopt;
}

// Searches the tables the decoder takes its codes from, in reverse. For -88 the loop reaches
// number 5, where the Shift code is -83 - 5, and returns F5 with Shift. A code in none of the
// tables gives nullopt.
std::optional<KeyName> ExtendedName(int code) {
  if (code == keycodes::kShiftTab) return KeyName{"Tab", kShift};
  for (int number = 1; number <= 12; ++number) {
    const std::string name = "F" + std::to_string(number);
    if (auto found = ModifiedName(code, name, keycodes::FunctionKey(number))) return found;
  }
  for (const keycodes::NavigationKey& key : keycodes::kNavigation) {
    if (auto found = ModifiedName(code, key.name, key.codes)) return found;
  }
  for (std::size_t letter = 0; letter < keycodes::kLetterScan.size(); ++letter) {
    // The table holds positive scan codes in alphabetical order, so the index gives the letter:
    // -48 matches index 1, which is B.
    if (code == -keycodes::kLetterScan[letter]) {
      return KeyName{std::string(1, static_cast<char>('A' + letter)), kAlt};
    }
  }
  if (code == keycodes::kAltDigitZero) return KeyName{"0", kAlt};
  // Alt+1 to Alt+9 count downwards from -120 to -128, hence the reversed comparison and
  // subtraction: -122 gives '1' + 2, which is 3.
  if (code <= keycodes::kAltDigitOne && code > keycodes::kAltDigitZero) {
    return KeyName{std::string(1, static_cast<char>('1' + keycodes::kAltDigitOne - code)), kAlt};
  }
  return std::nullopt;
}

std::string Position(const DecodedInput& input) {
  return std::to_string(input.row) + "," + std::to_string(input.col);
}

}  // namespace

std::string DescribeKey(int code, std::uint8_t mods) {
  std::optional<KeyName> name;
  if (code > 0 && code <= 255) name = CharacterName(code);
  if (code < 0) name = ExtendedName(code);
  // Zero, codes above 255 and unlisted negative codes have no name and show their number, as in
  // "Key 300".
  const KeyName key = name.value_or(KeyName{"Key " + std::to_string(code)});

  // A modifier known from both the code and mods is printed once: code 3 with or without kCtrl
  // reads "Ctrl+C". Shift+Home gets its prefix from mods alone, because its code is that of Home.
  const std::uint8_t all = mods | key.implied;
  std::string text;
  if (all & kShift) text += "Shift+";
  if (all & kCtrl) text += "Ctrl+";
  if (all & kAlt) text += "Alt+";
  return text + key.base;
}

std::string DescribeInput(const DecodedInput& input) {
  switch (input.kind) {
    case DecodedInput::Kind::Key:
      return DescribeKey(input.code, input.mods);
    case DecodedInput::Kind::AltTap:
      return "Alt tap (F10)";
    case DecodedInput::Kind::MousePress:
      return "Mouse press " + Position(input);
    case DecodedInput::Kind::MouseDrag:
      return "Mouse drag " + Position(input);
    case DecodedInput::Kind::MouseRelease:
      return "Mouse release " + Position(input);
    case DecodedInput::Kind::Refused:
      return "Refused";
  }
  // Reached only if kind holds a value outside the enumeration.
  return "Unknown input";
}

std::string DescribeEvent(int code) {
  switch (code) {
    case 0:
      return "None";
    case 256:
      return "MousePressed";
    case 257:
      return "MouseHeld";
    case 258:
      return "MouseReleased";
    case 259:
      return "ModifierDown";
    case 260:
      return "MouseDoubleClick";
    case 261:
      return "ModifierUp";
    default:
      // An event code comes without modifier bits, so only those the code implies are shown: -88
      // reads "Shift+F5", but -71 is just "Home".
      return DescribeKey(code, 0);
  }
}

void PrintTo(const DecodedInput& input, std::ostream* os) {
  *os << DescribeInput(input);
  // Other kinds leave code and mods at their defaults. The cast makes mods print as a number,
  // since a stream writes a uint8_t as a character.
  if (input.kind == DecodedInput::Kind::Key) {
    *os << " (code " << input.code << ", mods " << static_cast<int>(input.mods) << ")";
  }
}

}  // namespace vk
