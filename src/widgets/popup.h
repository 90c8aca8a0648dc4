#pragma once

#include <array>

#include "widgets/frame.h"
#include "widgets/slow_print.h"

namespace krt {

// A framed box of four lines. It is drawn and left there: waiting and clearing are the caller's.
struct PopupPlace {
  int top;
  int left;
  int right;

  constexpr Box Outline() const { return {top, top + 5, left, right}; }
};

using PopupLines = std::array<TextView, 4>;

void PopupBox(const Ui& ui, const FrameStyle& style, PopupPlace place, Colour colour,
              const PopupLines& lines);

// With the menu's frame, and each line typed in from either end.
void StartPopupBox(Ui& ui, PopupPlace place, Colour colour, const PopupLines& lines,
                   Duration pause = kStartPrintPause);

}  // namespace krt
