#pragma once

#include "text/code_page.h"

namespace krt {

// The ESC/P codes of the printer.
namespace printer_code {
using std::string_view_literals::operator""sv;

// Proportional spacing off, 70 lines to the page, the character table with the accents.
inline constexpr BytesView kPageSetUp =
    "\x1Bp\x00"
    "\x1B"
    "C\x46"
    "\x1Bt\x01\x00"sv;
inline constexpr BytesView kDoubleWidthOn = "\x1BW\x01"sv;
inline constexpr BytesView kDoubleWidthOff = "\x1BW\x00"sv;
inline constexpr BytesView kDoubleStrikeOn = "\x1BG"sv;
inline constexpr BytesView kDoubleStrikeOff = "\x1BH"sv;
inline constexpr BytesView kScriptTypeface = "\x1Bk\x04"sv;
inline constexpr BytesView kRomanTypeface = "\x1Bk\x00"sv;
inline constexpr BytesView kFormFeed = "\f"sv;
}  // namespace printer_code

// Lays out the bytes of a printout. Columns count from 1, and codes take none.
class Paper {
 public:
  const Bytes& bytes() const { return bytes_; }

  // Blanks, so that the next text starts in this column. Nothing when the line is already past it.
  Paper& At(int column);

  // A control character would be a command to the printer: it is printed as a blank.
  Paper& Write(TextView text);

  Paper& Code(BytesView code);

  // The first ends the line in hand, and any more are empty lines.
  Paper& EndLines(int count = 1);

  Paper& Line(int column, TextView text) { return At(column).Write(text).EndLines(); }

 private:
  Bytes bytes_;
  int column_ = 1;
};

}  // namespace krt
