// Builds the bytes that bring a terminal from what it shows to what the program
// wants shown: only changed cells, cursor moves only where the next cell is not
// adjacent, only the colour parameters that change, all in one string.
#pragma once

#include <string>
#include <vector>

#include "platform/video_buffer.h"

namespace vk {

enum class ColourDepth { Monochrome, Eight, Sixteen };

class FrameWriter {
 public:
  explicit FrameWriter(ColourDepth depth) : depth_(depth) {}

  // Forgets what the terminal shows: the next frame clears it and draws everything.
  void Invalidate() { valid_ = false; }

  // The bytes for the next frame. `terminalRows`/`terminalCols` say how large the
  // terminal is; cells beyond the screen stay blank.
  std::string Frame(const VideoBuffer& wanted, int terminalRows, int terminalCols);

  // The terminal's own text attributes for a PC attribute, as an SGR parameter list
  // without the leading ESC [ and the final m (for tests and the too-small notice).
  std::string SgrParameters(std::uint8_t attr) const;

 private:
  void MoveTo(std::string& out, int row, int col);
  void SetAttribute(std::string& out, std::uint8_t attr);
  void PutCursor(std::string& out, const TextCursor& cursor, int rows);

  ColourDepth depth_;
  bool valid_ = false;
  int rows_ = 0;
  std::vector<ScreenCell> shown_;
  int curRow_ = -1;  // where the terminal's cursor stands; -1 unknown
  int curCol_ = -1;
  int curAttr_ = -1;  // attribute last set; -1 unknown
  bool cursorShown_ = true;
  bool cursorBlock_ = false;
  bool shapeKnown_ = false;
};

}  // namespace vk
