// Turns the bytes a terminal sends into keys and mouse reports. Pure: time comes in
// as an argument, so the Esc time-out is testable.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// Modifier bits as the decoder and the input queue carry them.
enum ModifierBits : std::uint8_t { kShift = 1, kCtrl = 2, kAlt = 4 };

struct DecodedInput {
  enum class Kind : std::uint8_t {
    Key,           // code and mods are set
    AltTap,        // F10: stands for pressing and releasing a bare Alt key
    MousePress,    // left button went down at row, col
    MouseDrag,     // pointer moved with the left button held
    MouseRelease,  // left button went up
    Refused,       // a typed character with no CP437 form, or malformed bytes
  };
  Kind kind = Kind::Key;
  // Key: 1..255 a CP437 character, negative: minus the PC keyboard's scan code.
  int code = 0;
  std::uint8_t mods = 0;
  int row = 0;  // mouse: cell counted from 1
  int col = 0;
  bool operator==(const DecodedInput&) const = default;
};

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of a sequence (Alt+letter is ESC, letter).
  static constexpr std::int64_t kEscDelayMs = 25;

  // Decodes bytes that arrived at nowMs; finished inputs are appended to out. An
  // incomplete sequence at the end is kept for the next call.
  void Feed(std::string_view bytes, std::int64_t nowMs, std::vector<DecodedInput>& out);

  // Settles what is pending once its delay has passed: a lone Esc becomes the Esc
  // key; an unfinished sequence is dropped.
  void Expire(std::int64_t nowMs, std::vector<DecodedInput>& out);

  // The time by which Expire should be called, when bytes are pending.
  std::optional<std::int64_t> PendingDeadline() const;

 private:
  std::string pending_;
  std::int64_t pendingSince_ = 0;
};

// Readable names for failure messages and the key display: "Shift+F5", "Alt+B",
// "Ctrl+Left", "'é'", "Mouse press 3,40".
std::string DescribeKey(int code, std::uint8_t mods);
std::string DescribeInput(const DecodedInput& input);
// Names of the codes GetEvent returns, including 256..261.
std::string DescribeEvent(int code);

// GoogleTest's printer: the readable name with the raw code and modifier bits.
void PrintTo(const DecodedInput& input, std::ostream* os);

}  // namespace vk
