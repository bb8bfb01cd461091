// Random bytes in random chunks at random times: the decoder must never crash, must
// give only valid inputs, and must hold nothing once the delay has passed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckInput(const vk::DecodedInput& input) {
  using Kind = vk::DecodedInput::Kind;
  Check(input.mods <= (vk::kShift | vk::kCtrl | vk::kAlt));
  switch (input.kind) {
    case Kind::Key:
      Check(input.code != 0 && input.code >= -255 && input.code <= 255);
      break;
    case Kind::MousePress:
    case Kind::MouseDrag:
    case Kind::MouseRelease:
      Check(input.row >= 1 && input.col >= 1);
      break;
    case Kind::AltTap:
    case Kind::Refused:
      break;
  }
  Check(!vk::DescribeInput(input).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::KeyDecoder decoder;
  std::vector<vk::DecodedInput> out;
  std::int64_t now = 0;
  std::size_t pos = 0;
  // Each chunk starts with a control byte: the low four bits advance the clock by
  // 0..60 ms (around the Esc delay; 60 also calls Expire), the high four give the
  // chunk's length 1..16.
  while (pos < size) {
    const std::uint8_t control = data[pos++];
    now += (control & 0x0F) * 4;
    if ((control & 0x0F) == 0x0F) decoder.Expire(now, out);
    const std::size_t length = std::min<std::size_t>(size - pos, (control >> 4) + 1u);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + pos), length), now, out);
    pos += length;
    if (const auto deadline = decoder.PendingDeadline()) {
      // Feed settles bytes older than the delay, so what is left is due later.
      Check(*deadline > now && *deadline <= now + vk::KeyDecoder::kEscDelayMs);
    }
  }
  decoder.Expire(now + vk::KeyDecoder::kEscDelayMs, out);
  Check(!decoder.PendingDeadline().has_value());
  for (const vk::DecodedInput& input : out) CheckInput(input);
  return 0;
}
