#include "platform/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace vk {
namespace {

using Kind = DecodedInput::Kind;
using keycodes::Navigation;

constexpr char kEsc = '\x1b';

// An escape sequence still unfinished at this length is noise, not a key.
constexpr std::size_t kMaxSequence = 32;

DecodedInput Key(int code, std::uint8_t mods = 0) {
  DecodedInput input;
  input.code = code;
  input.mods = mods;
  return input;
}

DecodedInput OfKind(Kind kind) {
  DecodedInput input;
  input.kind = kind;
  return input;
}

DecodedInput Mouse(Kind kind, int row, int col) {
  DecodedInput input = OfKind(kind);
  input.row = row;
  input.col = col;
  return input;
}

// What the front of the pending bytes decodes to.
struct Step {
  std::size_t length = 0;  // 0: the bytes so far cannot be decided yet
  std::optional<DecodedInput> input;
};

constexpr Step kNeedMore{};

Step Finish(std::size_t length, std::optional<DecodedInput> input) { return {length, input}; }
Step Drop(std::size_t length) { return {length, std::nullopt}; }

bool InRange(char byte, int low, int high) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= low && value <= high;
}

bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4).
std::uint8_t ModifiersFromParameter(int value) {
  if (value < 2) return 0;
  const int bits = value - 1;
  std::uint8_t mods = 0;
  if (bits & 1) mods |= kShift;
  if (bits & 2) mods |= kAlt;
  if (bits & 4) mods |= kCtrl;
  return mods;
}

// One code per key; with several modifiers the PC's priority Alt, Ctrl, Shift picks it.
int PickCode(const keycodes::ModifiedCodes& codes, std::uint8_t mods) {
  if (mods & kAlt) return codes.alt;
  if (mods & kCtrl) return codes.ctrl;
  if (mods & kShift) return codes.shift;
  return codes.plain;
}

DecodedInput FunctionKey(int number, std::uint8_t mods) {
  // A terminal cannot report a bare Alt press; plain F10 stands in for it.
  if (number == 10 && mods == 0) return OfKind(Kind::AltTap);
  return Key(PickCode(keycodes::FunctionKey(number), mods), mods);
}

DecodedInput NavigationKey(Navigation key, std::uint8_t mods) {
  return Key(PickCode(keycodes::NavigationCodes(key).codes, mods), mods);
}

DecodedInput EnterKey(std::uint8_t mods) { return Key(mods & kCtrl ? 10 : 13, mods); }

// Alt with a letter or a digit gives the PC's extended code of that key.
std::optional<int> AltCode(int ch) {
  if (ch >= 'a' && ch <= 'z') return -keycodes::kLetterScan[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return -keycodes::kLetterScan[ch - 'A'];
  if (ch == '0') return keycodes::kAltDigitZero;
  if (ch >= '1' && ch <= '9') return keycodes::kAltDigitOne - (ch - '1');
  return std::nullopt;
}

std::optional<int> CtrlCode(int ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return ch & 0x1F;
  if (ch >= '[' && ch <= '_') return ch - '@';  // Ctrl+[ \ ] ^ _ are 27..31
  return std::nullopt;
}

// The code of a typed character. Non-ASCII characters whose CP437 byte is below 128
// (the pictures for 1..31 and the house) are refused: as key codes they would read
// as Ctrl keys and Backspace.
std::optional<int> CharacterCode(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<int>(ch);
  if (ch < 0x80) return std::nullopt;
  const auto byte = UnicodeToCp437(ch);
  if (!byte || *byte < 128) return std::nullopt;
  return *byte;
}

// A byte below 128 outside an escape sequence. The terminal's Backspace key sends
// 127 or 8; Ctrl+J (10) is what the PC calls Ctrl+Enter.
std::optional<DecodedInput> SingleByte(unsigned char byte) {
  switch (byte) {
    case 0:
      return std::nullopt;
    case 8:
    case 127:
      return Key(8);
    case 9:
    case 13:
    case 27:
      return Key(byte);
    case 10:
      return Key(10, kCtrl);
    default:
      return byte < 32 ? Key(byte, kCtrl) : Key(byte);
  }
}

Step ParseUtf8(std::string_view bytes, bool settle) {
  const Utf8Char next = DecodeUtf8(bytes);
  switch (next.status) {
    case Utf8Char::Status::Incomplete:
      return settle ? Finish(bytes.size(), OfKind(Kind::Refused)) : kNeedMore;
    case Utf8Char::Status::Malformed:
      return Finish(next.length, OfKind(Kind::Refused));
    case Utf8Char::Status::Ok:
      break;
  }
  const auto code = CharacterCode(next.ch);
  return Finish(next.length, code ? Key(*code) : OfKind(Kind::Refused));
}

// Any input that does not start with ESC.
Step ParseCharacter(std::string_view bytes, bool settle) {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte >= 0x80) return ParseUtf8(bytes, settle);
  return Finish(1, SingleByte(byte));
}

// Numbers of a control sequence: "1;5", or kitty's "97;5:3" whose sub-field after
// ':' is the event type. A missing number is -1.
struct Parameters {
  static constexpr std::size_t kMax = 4;
  std::array<int, kMax> value{-1, -1, -1, -1};
  std::array<int, kMax> sub{-1, -1, -1, -1};
  std::size_t count = 0;  // numbers given, counting no further than kMax
};

void AddDigit(int& number, char digit) {
  number = std::min(std::max(number, 0) * 10 + (digit - '0'), 1'000'000);
}

std::optional<Parameters> ParseParameters(std::string_view text) {
  Parameters params;
  params.count = text.empty() ? 0 : 1;
  std::size_t field = 0;
  int subField = 0;
  int ignored = -1;
  for (char c : text) {
    if (IsDigit(c)) {
      int* number = &ignored;
      if (field < Parameters::kMax && subField == 0) number = &params.value[field];
      if (field < Parameters::kMax && subField == 1) number = &params.sub[field];
      AddDigit(*number, c);
    } else if (c == ';') {
      ++field;
      subField = 0;
      params.count = std::min(field + 1, Parameters::kMax);
    } else if (c == ':') {
      ++subField;
    } else {
      return std::nullopt;
    }
  }
  return params;
}

// A key reported by its code point with modifiers (kitty keys, xterm modifyOtherKeys).
std::optional<DecodedInput> ReportedKey(int codepoint, std::uint8_t mods) {
  switch (codepoint) {
    case 13:
      return EnterKey(mods);
    case 9:
      return Key(mods & kShift ? keycodes::kShiftTab : 9, mods);
    case 27:
      return Key(27, mods);
    case 8:
    case 127:
      return Key(8, mods);
    default:
      break;
  }
  // Kitty reports keys that have no character in the private-use area.
  const bool privateUse = codepoint >= 0xE000 && codepoint <= 0xF8FF;
  if (codepoint < 32 || codepoint > 0x10FFFF || privateUse) return std::nullopt;
  if (mods & kAlt) {
    if (const auto code = AltCode(codepoint)) return Key(*code, mods);
  }
  if (mods & kCtrl) {
    if (const auto code = CtrlCode(codepoint)) return Key(*code, mods);
  }
  if ((mods & kShift) && codepoint >= 'a' && codepoint <= 'z') codepoint -= 'a' - 'A';
  const auto code = CharacterCode(static_cast<char32_t>(codepoint));
  return code ? Key(*code, mods) : OfKind(Kind::Refused);
}

// ESC [ n ~ and ESC [ n ; m ~.
std::optional<DecodedInput> TildeKey(const Parameters& params, std::uint8_t mods) {
  const int number = params.value[0];
  switch (number) {
    case 1:
    case 7:
      return NavigationKey(Navigation::Home, mods);
    case 2:
      return NavigationKey(Navigation::Ins, mods);
    case 3:
      return NavigationKey(Navigation::Del, mods);
    case 4:
    case 8:
      return NavigationKey(Navigation::End, mods);
    case 5:
      return NavigationKey(Navigation::PgUp, mods);
    case 6:
      return NavigationKey(Navigation::PgDn, mods);
    case 23:
    case 24:
      return FunctionKey(number - 12, mods);
    case 27:  // xterm modifyOtherKeys: ESC [ 27 ; m ; code ~
      return ReportedKey(params.value[2], mods);
    default:
      break;
  }
  if (number >= 11 && number <= 15) return FunctionKey(number - 10, mods);
  if (number >= 17 && number <= 21) return FunctionKey(number - 11, mods);
  return std::nullopt;
}

// Keys named by the final letter of ESC [ or ESC O.
std::optional<DecodedInput> LetterKey(char final, std::uint8_t mods) {
  switch (final) {
    case 'A':
      return NavigationKey(Navigation::Up, mods);
    case 'B':
      return NavigationKey(Navigation::Down, mods);
    case 'C':
      return NavigationKey(Navigation::Right, mods);
    case 'D':
      return NavigationKey(Navigation::Left, mods);
    case 'H':
      return NavigationKey(Navigation::Home, mods);
    case 'F':
      return NavigationKey(Navigation::End, mods);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(final - 'P' + 1, mods);
    case 'Z':
      return Key(keycodes::kShiftTab, mods | kShift);
    default:
      return std::nullopt;
  }
}

// ESC O also carries the keypad in application mode: Enter, and j..y, X for
// * + , - . / 0..9 =.
std::optional<DecodedInput> KeypadKey(char final, std::uint8_t mods) {
  constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (final == 'M') return EnterKey(mods);
  if (final == 'X') return Key('=', mods);
  if (final >= 'j' && final <= 'y') {
    return Key(kKeypad[static_cast<std::size_t>(final - 'j')], mods);
  }
  return LetterKey(final, mods);
}

// SGR report ESC [ < b ; x ; y M (press, or drag with b + 32) or ... m (release).
std::optional<DecodedInput> SgrMouse(const Parameters& params, bool released) {
  const int button = params.value[0];
  const int col = params.value[1];
  const int row = params.value[2];
  if (params.count != 3 || button < 0 || col < 1 || row < 1) return std::nullopt;
  // Bits 4, 8 and 16 are Shift, Alt and Ctrl; 64 and 128 the wheel and extra buttons.
  if ((button & 3) != 0 || (button & (64 | 128)) != 0) return std::nullopt;
  if (released) return Mouse(Kind::MouseRelease, row, col);
  return Mouse(button & 32 ? Kind::MouseDrag : Kind::MousePress, row, col);
}

// X10 report ESC [ M b x y, each byte the value plus 32. A release (button 3) does
// not say which button went up.
std::optional<DecodedInput> X10Mouse(std::string_view report) {
  const int button = static_cast<unsigned char>(report[0]) - 32;
  const int col = static_cast<unsigned char>(report[1]) - 32;
  const int row = static_cast<unsigned char>(report[2]) - 32;
  if (button < 0 || col < 1 || row < 1 || (button & (64 | 128)) != 0) return std::nullopt;
  if (button & 32) {
    if ((button & 3) != 0) return std::nullopt;
    return Mouse(Kind::MouseDrag, row, col);
  }
  if ((button & 3) == 0) return Mouse(Kind::MousePress, row, col);
  if ((button & 3) == 3) return Mouse(Kind::MouseRelease, row, col);
  return std::nullopt;
}

DecodedInput AltLetter(char letter, std::uint8_t extra) {
  return Key(*AltCode(letter), kAlt | extra);
}

// ESC [ ...: a control sequence or an X10 mouse report. `extra` holds modifiers
// announced before it (Alt, for ESC ESC [ ...).
Step ParseCsi(std::string_view bytes, bool settle, std::uint8_t extra) {
  // Alone after the delay, ESC [ was Alt+[.
  if (bytes.size() == 2) return settle ? Finish(2, Key('[', kAlt | extra)) : kNeedMore;

  // The Linux console sends F1..F5 as ESC [ [ A .. ESC [ [ E.
  if (bytes[2] == '[') {
    if (bytes.size() == 3) return settle ? Drop(3) : kNeedMore;
    if (InRange(bytes[3], 'A', 'E')) return Finish(4, FunctionKey(bytes[3] - 'A' + 1, extra));
    return Drop(3);
  }

  // Parameter bytes, then intermediate bytes, then one final byte.
  std::size_t end = 2;
  while (end < bytes.size() && InRange(bytes[end], 0x30, 0x3F)) ++end;
  const std::size_t paramsEnd = end;
  while (end < bytes.size() && InRange(bytes[end], 0x20, 0x2F)) ++end;
  if (end == bytes.size()) return settle || end >= kMaxSequence ? Drop(end) : kNeedMore;
  const char final = bytes[end];
  // Not a sequence after all: drop what was read and keep the stray byte.
  if (!InRange(final, 0x40, 0x7E)) return Drop(end);
  const std::size_t length = end + 1;
  const std::string_view paramText = bytes.substr(2, paramsEnd - 2);

  if (final == 'M' && length == 3) {
    constexpr std::size_t kX10Length = 6;
    if (bytes.size() < kX10Length) return settle ? Drop(bytes.size()) : kNeedMore;
    return Finish(kX10Length, X10Mouse(bytes.substr(3, 3)));
  }
  if (paramsEnd != end) return Drop(length);  // no key uses intermediate bytes

  const bool sgrMouse = !paramText.empty() && paramText[0] == '<';
  // Other private markers (? > =) start answers to queries; they fail to parse here.
  const auto params = ParseParameters(sgrMouse ? paramText.substr(1) : paramText);
  if (!params) return Drop(length);
  if (sgrMouse) {
    if (final != 'M' && final != 'm') return Drop(length);
    return Finish(length, SgrMouse(*params, final == 'm'));
  }

  constexpr int kKittyRelease = 3;
  if (params->sub[1] == kKittyRelease) return Drop(length);
  const std::uint8_t mods = extra | ModifiersFromParameter(params->value[1]);
  if (final == '~') return Finish(length, TildeKey(*params, mods));
  if (final == 'u') return Finish(length, ReportedKey(params->value[0], mods));
  // A modified letter key has 1 as its first number; other numbers mean a report,
  // such as the cursor position, which ends in R like F3.
  if (params->value[0] > 1) return Drop(length);
  return Finish(length, LetterKey(final, mods));
}

// ESC O ...: cursor and function keys in keypad-transmit mode, optionally with a
// modifier number (ESC O 5 C, ESC O 1;5C).
Step ParseSs3(std::string_view bytes, bool settle, std::uint8_t extra) {
  std::size_t end = 2;
  int modifier = -1;
  while (end < bytes.size() && end < kMaxSequence && (IsDigit(bytes[end]) || bytes[end] == ';')) {
    if (bytes[end] == ';') {
      modifier = -1;
    } else {
      AddDigit(modifier, bytes[end]);
    }
    ++end;
  }
  // ESC O with no sequence after it was Alt+Shift+O.
  if (end == bytes.size() && !settle) return kNeedMore;
  if (end == bytes.size() || !InRange(bytes[end], 0x40, 0x7E)) {
    return end == 2 ? Finish(2, AltLetter('O', extra)) : Drop(end);
  }
  return Finish(end + 1, KeypadKey(bytes[end], extra | ModifiersFromParameter(modifier)));
}

// ESC ESC [ ...: some terminals send Alt with a sequence key as ESC and the sequence.
Step ParseDoubleEscape(std::string_view bytes, bool settle) {
  if (bytes.size() == 2) return settle ? Finish(1, Key(27)) : kNeedMore;
  Step inner;
  if (bytes[2] == '[') {
    inner = ParseCsi(bytes.substr(1), settle, kAlt);
  } else if (bytes[2] == 'O') {
    inner = ParseSs3(bytes.substr(1), settle, kAlt);
  } else {
    return Finish(1, Key(27));  // Esc; the second ESC starts afresh
  }
  if (inner.length == 0) return kNeedMore;
  ++inner.length;
  return inner;
}

// ESC and a character within the delay: Alt with that key.
Step ParseAltKey(std::string_view bytes, bool settle) {
  Step inner = ParseCharacter(bytes.substr(1), settle);
  if (inner.length == 0) return kNeedMore;
  ++inner.length;
  if (inner.input && inner.input->kind == Kind::Key) {
    DecodedInput& key = *inner.input;
    if (key.mods == 0) key.code = AltCode(key.code).value_or(key.code);
    key.mods |= kAlt;
  }
  return inner;
}

Step ParseEscape(std::string_view bytes, bool settle) {
  if (bytes.size() == 1) return settle ? Finish(1, Key(27)) : kNeedMore;
  switch (bytes[1]) {
    case '[':
      return ParseCsi(bytes, settle, 0);
    case 'O':
      return ParseSs3(bytes, settle, 0);
    case kEsc:
      return ParseDoubleEscape(bytes, settle);
    default:
      return ParseAltKey(bytes, settle);
  }
}

// Decodes inputs from the front of bytes and returns how many bytes they used.
// When settling, no more bytes will come, so every byte is decided.
std::size_t DecodeBytes(std::string_view bytes, bool settle, std::vector<DecodedInput>& out) {
  std::size_t used = 0;
  while (used < bytes.size()) {
    const std::string_view rest = bytes.substr(used);
    const Step step = rest[0] == kEsc ? ParseEscape(rest, settle) : ParseCharacter(rest, settle);
    if (step.length == 0) break;
    if (step.input) out.push_back(*step.input);
    used += step.length;
  }
  return used;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs, std::vector<DecodedInput>& out) {
  // Bytes older than the delay stand alone (ESC was Esc, not Alt with these bytes),
  // even when Expire was not called in time.
  Expire(nowMs, out);
  const std::size_t older = pending_.size();
  pending_.append(bytes);
  const std::size_t used = DecodeBytes(pending_, false, out);
  pending_.erase(0, used);
  if (used >= older) pendingSince_ = nowMs;  // what is left arrived now
}

void KeyDecoder::Expire(std::int64_t nowMs, std::vector<DecodedInput>& out) {
  if (pending_.empty() || nowMs < pendingSince_ + kEscDelayMs) return;
  DecodeBytes(pending_, true, out);
  pending_.clear();
}

std::optional<std::int64_t> KeyDecoder::PendingDeadline() const {
  if (pending_.empty()) return std::nullopt;
  return pendingSince_ + kEscDelayMs;
}

}  // namespace vk
