/*
 * Sizes and blanks the cell grid, clamping rows to 1..50, so 25 rows hold 2,000 cells.
 */
#include "platform/video_buffer.h"

#include <algorithm>

namespace vk {

void VideoBuffer::SetRows(int rows) {
  rows_ = std::clamp(rows, 1, kMaxScreenRows);
  cells_.assign(static_cast<std::size_t>(rows_) * kScreenColumns, ScreenCell{});
}

void VideoBuffer::Clear() { std::fill(cells_.begin(), cells_.end(), ScreenCell{}); }

}  // namespace vk
