/*
 * Turns a picture into terminal output by comparing it cell by cell with the copy kept from the
 * call before. The pen's place and colour also carry over from call to call, so every returned
 * string must reach the terminal complete and in order, or later pictures build on a wrong state.
 */
#include "platform/screen_painter.h"

#include "text/code_page.h"

namespace krt {
namespace {

constexpr std::string_view kClear = "\033[0;37;40m\033[2J";
constexpr std::string_view kHideCursor = "\033[?25l";
constexpr std::string_view kShowCursor = "\033[?25h";

// The text colours count blue, green, red; ANSI counts red, green, blue.
constexpr char kAnsiHues[] = "04261537";

std::string ColourSequence(Colour colour) {
  // Bit 8 of the foreground picks the bright codes and the low three bits pick the hue: 14 is
  // bright with index 6, which gives "93".
  const bool bright = (colour.foreground & 8) != 0;
  const bool blinks = (colour.foreground & Colour::kBlink) != 0;
  return std::string("\033[0;") + (bright ? '9' : '3') + kAnsiHues[colour.foreground % 8] + ";4" +
         kAnsiHues[colour.background % 8] + (blinks ? ";5m" : "m");
}

}  // namespace

std::string ScreenPainter::Paint(const Screen& screen) {
  std::string output;
  if (!shown_) output += kClear;
  if (!shown_ || (shown_->cursor() && !screen.cursor())) output += kHideCursor;

  for (int row = 1; row <= Screen::kRows; ++row) {
    if (shown_ && shown_->HasSameRow(screen, row)) continue;
    for (Position at{row, 1}; at.column <= Screen::kColumns; ++at.column) {
      if (!shown_ || shown_->At(at) != screen.At(at)) PaintCell(at, screen.At(at), output);
    }
  }

  if (screen.cursor()) {
    MoveTo(*screen.cursor(), output);
    if (!shown_ || !shown_->cursor()) output += kShowCursor;
  }
  if (!output.empty()) shown_ = screen;
  return output;
}

void ScreenPainter::MoveTo(Position at, std::string& output) {
  if (pen_place_ == at) return;
  output += "\033[" + std::to_string(at.row) + ';' + std::to_string(at.column) + 'H';
  pen_place_ = at;
}

void ScreenPainter::PaintCell(Position at, Cell cell, std::string& output) {
  MoveTo(at, output);
  if (pen_colour_ != cell.colour) output += ColourSequence(cell.colour);
  output += ToUtf8({&cell.character, 1});
  pen_colour_ = cell.colour;
  // The terminal's cursor moves on by itself after a character, so a run of changed cells needs
  // only one move.
  pen_place_ = at.Right(1);
}

}  // namespace krt
