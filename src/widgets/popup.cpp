/*
 * Draws a framed box and prints four lines in it one after another, with either the caller's frame
 * or the menu's.
 */
#include "widgets/popup.h"

namespace krt {
namespace {

// A box at top 10, left 5 has its text on rows 11 to 14 from column 7, inside a bottom edge on row
// 15.
Position FirstLine(PopupPlace place) { return {place.top + 1, place.left + 2}; }

}  // namespace

void PopupBox(const Ui& ui, const FrameStyle& style, PopupPlace place, Colour colour,
              const PopupLines& lines) {
  BoxDraw(ui, style, place.Outline(), colour);
  for (int i = 0; const TextView line : lines)
    SlowPrint(ui, FirstLine(place).Down(i++), colour, line);
}

void StartPopupBox(Ui& ui, PopupPlace place, Colour colour, const PopupLines& lines,
                   Duration pause) {
  BoxDraw(ui, kStartFrame, place.Outline(), colour);
  for (int i = 0; const TextView line : lines) {
    StartSlowPrint(ui, FirstLine(place).Down(i++), colour, line, pause);
  }
}

}  // namespace krt
