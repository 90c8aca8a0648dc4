/*
 * Draws a double-line box and sounds the style's tones before it, after its top edge and at its
 * end. Both public functions share DrawFrame and differ only in the Speaker method they hand it,
 * Play or Queue.
 */
#include "widgets/frame.h"

namespace krt {
namespace {

using SoundStep = void (Speaker::*)(Tone);

void DrawFrame(const Ui& ui, const FrameStyle& style, Box box, Colour colour, SoundStep step) {
  const auto sound = [&](const FrameTone& tone) {
    (ui.speaker.*step)(ui.InterfaceTone(tone.hertz + tone.hertz_per_row * box.top, tone.lengths));
  };
  const int inner_width = box.right - box.left - 1;
  const Text edge = Repeat(u'═', inner_width);

  sound(style.before);
  ui.screen.Print({box.top, box.left}, colour, Concat(u'╔', edge, u'╗'));
  sound(style.after_top_edge);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    const Position inside = ui.screen.Print({row, box.left}, colour, u'║');
    // When this is skipped, whatever the box encloses stays on screen; the right side has its own
    // position and does not depend on it.
    if (style.blanks_inside) ui.screen.Print(inside, colour, Blanks(inner_width));
    ui.screen.Print({row, box.right}, colour, u'║');
  }
  ui.screen.Print({box.bottom, box.left}, colour, Concat(u'╚', edge, u'╝'));
  sound(style.after);
}

}  // namespace

void BoxDraw(const Ui& ui, const FrameStyle& style, Box box, Colour colour) {
  DrawFrame(ui, style, box, colour, &Speaker::Play);
}

void BoxDrawAtOnce(const Ui& ui, const FrameStyle& style, Box box, Colour colour) {
  DrawFrame(ui, style, box, colour, &Speaker::Queue);
}

}  // namespace krt
