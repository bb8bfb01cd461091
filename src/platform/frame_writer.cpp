#include "platform/frame_writer.h"

#include <string>

#include "platform/cp437.h"

namespace vk {

namespace {

// PC colour numbers to the terminal's: blue and red, cyan and brown swap places.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Csi(const std::string& body) { return "\x1b[" + body; }

}  // namespace

std::string FrameWriter::SgrParameters(std::uint8_t attr) const {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x0F;
  if (depth_ == ColourDepth::Monochrome) {
    // As a monochrome adapter: a lit background is reverse video, a bright
    // foreground is bold, foreground 1 on black is underlined.
    std::string p = "0";
    if (fg & 8) p += ";1";
    if ((bg & 7) != 0) {
      p += ";7";
    } else if ((fg & 7) == 1) {
      p += ";4";
    }
    return p;
  }
  const int fgAnsi = kAnsiOfPc[fg & 7];
  const int bgAnsi = kAnsiOfPc[bg & 7];
  if (depth_ == ColourDepth::Eight) {
    std::string p = (fg & 8) ? "0;1;" : "0;";
    return p + std::to_string(30 + fgAnsi) + ";" + std::to_string(40 + bgAnsi);
  }
  const int fgCode = (fg & 8) ? 90 + fgAnsi : 30 + fgAnsi;
  const int bgCode = (bg & 8) ? 100 + bgAnsi : 40 + bgAnsi;
  return std::to_string(fgCode) + ";" + std::to_string(bgCode);
}

void FrameWriter::MoveTo(std::string& out, int row, int col) {
  if (row == curRow_ && col == curCol_) return;
  if (row == curRow_ && curCol_ > 0 && col > curCol_ && col - curCol_ <= 4) {
    out += Csi(std::to_string(col - curCol_) + "C");
  } else if (col == 1) {
    out += Csi(std::to_string(row) + "H");
  } else {
    out += Csi(std::to_string(row) + ";" + std::to_string(col) + "H");
  }
  curRow_ = row;
  curCol_ = col;
}

void FrameWriter::SetAttribute(std::string& out, std::uint8_t attr) {
  if (attr == curAttr_) return;
  if (depth_ == ColourDepth::Sixteen && curAttr_ >= 0) {
    // Send only the half that changed.
    const int oldFg = curAttr_ & 0x0F, oldBg = curAttr_ >> 4;
    const int fg = attr & 0x0F, bg = attr >> 4;
    const std::string both = SgrParameters(attr);
    const std::size_t semi = both.find(';');
    if (fg != oldFg && bg == oldBg) {
      out += Csi(both.substr(0, semi) + "m");
    } else if (fg == oldFg && bg != oldBg) {
      out += Csi(both.substr(semi + 1) + "m");
    } else {
      out += Csi(both + "m");
    }
  } else {
    out += Csi(SgrParameters(attr) + "m");
  }
  curAttr_ = attr;
}

void FrameWriter::PutCursor(std::string& out, const TextCursor& cursor, int rows) {
  const bool show = cursor.shown && cursor.row >= 1 && cursor.row <= rows && cursor.col >= 1 &&
                    cursor.col <= kScreenColumns;
  if (show) {
    MoveTo(out, cursor.row, cursor.col);
    const bool block = cursor.IsBlock();
    if (!shapeKnown_ || block != cursorBlock_) {
      out += Csi(block ? "2 q" : "4 q");  // DECSCUSR: steady block / steady underline
      cursorBlock_ = block;
      shapeKnown_ = true;
    }
  }
  if (show != cursorShown_) {
    out += Csi(show ? "?25h" : "?25l");
    cursorShown_ = show;
  }
}

std::string FrameWriter::Frame(const VideoBuffer& wanted, int terminalRows, int terminalCols) {
  std::string out;
  const int rows = wanted.Rows();
  if (!valid_ || rows != rows_) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    curAttr_ = -1;
    curRow_ = curCol_ = 1;
    shown_.assign(static_cast<std::size_t>(rows) * kScreenColumns, ScreenCell{' ', 0x07});
    // The cleared terminal shows blanks in its default colours, which need not be
    // attribute 7: draw every cell once.
    for (auto& cell : shown_) cell.attr = 0xFF, cell.ch = 0;
    rows_ = rows;
    valid_ = true;
  }
  const int drawRows = std::min(rows, terminalRows);
  const int drawCols = std::min(kScreenColumns, terminalCols);
  for (int r = 1; r <= drawRows; ++r) {
    for (int c = 1; c <= drawCols; ++c) {
      const ScreenCell& cell = wanted.At(r, c);
      ScreenCell& old = shown_[static_cast<std::size_t>(r - 1) * kScreenColumns + (c - 1)];
      if (cell == old) continue;
      MoveTo(out, r, c);
      SetAttribute(out, cell.attr);
      AppendUtf8(out, Cp437ToUnicode(cell.ch));
      old = cell;
      // After the last column the terminal's cursor position is uncertain (pending wrap).
      if (c == kScreenColumns) {
        curRow_ = curCol_ = -1;
      } else {
        ++curCol_;
      }
    }
  }
  PutCursor(out, wanted.cursor, drawRows);
  return out;
}

}  // namespace vk
