#include "platform/screen.h"

#include <cstring>
#include <type_traits>

namespace krt {
namespace {

bool IsOnScreen(Position at) {
  return at.row >= 1 && at.row <= Screen::kRows && at.column >= 1 && at.column <= Screen::kColumns;
}

}  // namespace

Position Screen::Print(Position at, Colour colour, TextView text) {
  for (const Character c : text) at = Print(at, colour, c);
  return at;
}

Position Screen::Print(Position at, Colour colour, Character c) {
  if (IsControl(c)) c = u' ';
  // A blank shows only its background. All of them being alike spares the terminal rewriting them.
  if (c == u' ') colour.foreground = kWhite.foreground;
  if (IsOnScreen(at)) cells_[at.row - 1][at.column - 1] = {c, colour};
  return at.Right(1);
}

void Screen::Blank(Position at, int columns) {
  for (int i = 0; i < columns; ++i) Print(at.Right(i), kWhite, u' ');
}

void Screen::Blank(Box box) {
  for (int row = box.top; row <= box.bottom; ++row) {
    Blank({row, box.left}, box.right - box.left + 1);
  }
}

Cell Screen::At(Position at) const {
  return IsOnScreen(at) ? cells_[at.row - 1][at.column - 1] : Cell{};
}

bool Screen::HasSameRow(const Screen& other, int row) const {
  // Every key's echo waits for this, and comparing bytes is many times faster than comparing cells.
  static_assert(std::has_unique_object_representations_v<Cell>);
  return std::memcmp(&cells_[row - 1], &other.cells_[row - 1], sizeof cells_[0]) == 0;
}

}  // namespace krt
