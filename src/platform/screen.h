#pragma once

#include <array>
#include <optional>

#include "platform/colour.h"
#include "text/text.h"

namespace krt {

// Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  constexpr Position Down(int rows) const { return {row + rows, column}; }
  constexpr Position Right(int columns) const { return {row, column + columns}; }
  bool operator==(const Position&) const = default;
};

// A rectangle, its edges included.
struct Box {
  int top;
  int bottom;
  int left;
  int right;

  constexpr Box Inside() const { return {top + 1, bottom - 1, left + 1, right - 1}; }
};

struct Cell {
  Character character = u' ';
  Colour colour;

  bool operator==(const Cell&) const = default;
};

// The picture that the programs draw. The operator sees it whenever the program next waits: for a
// key, a pause or a tone. Nothing scrolls or wraps; what falls outside the screen is dropped.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr Box kWhole{1, kRows, 1, kColumns};

  // Returns the position after the text. Control characters show as blanks.
  Position Print(Position at, Colour colour, TextView text);
  Position Print(Position at, Colour colour, Character c);

  void Blank(Position at, int columns);
  void Blank(Box box);
  void Clear() { Blank(kWhole); }

  // A blank for a position outside the screen.
  Cell At(Position at) const;

  bool HasSameRow(const Screen& other, int row) const;

  // The terminal's own cursor shows only where a line is being typed.
  std::optional<Position> cursor() const { return cursor_; }
  void set_cursor(std::optional<Position> cursor) { cursor_ = cursor; }

 private:
  std::array<std::array<Cell, kColumns>, kRows> cells_;
  std::optional<Position> cursor_;
};

}  // namespace krt
