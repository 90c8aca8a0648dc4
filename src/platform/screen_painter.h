#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace krt {

// Works out the ANSI sequences that turn what a terminal shows into the next picture.
class ScreenPainter {
 public:
  // `shown` is what the terminal holds now, when that is known.
  explicit ScreenPainter(const std::optional<Screen>& shown = std::nullopt) : shown_(shown) {}

  // Only the cells that changed; nothing at all for a still screen.
  std::string Paint(const Screen& screen);

 private:
  void MoveTo(Position at, std::string& output);
  void PaintCell(Position at, Cell cell, std::string& output);

  std::optional<Screen> shown_;
  std::optional<Position> pen_place_;
  std::optional<Colour> pen_colour_;
};

}  // namespace krt
