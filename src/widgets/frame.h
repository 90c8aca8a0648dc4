#pragma once

#include "widgets/ui.h"

namespace krt {

// An interface tone whose pitch may rise with the frame's top row.
struct FrameTone {
  double hertz = 0;
  double hertz_per_row = 0;
  double lengths = 0;
};

// All frames are the same double line; the programs differ in what is heard and what is blanked.
struct FrameStyle {
  FrameTone before;
  FrameTone after_top_edge;
  FrameTone after;
  bool blanks_inside = true;

  constexpr FrameStyle KeepingInside() const { return {before, after_top_edge, after, false}; }
};

// The live loggers.
inline constexpr FrameStyle kLoggerFrame{.before = {.hertz = 100, .lengths = 0.5},
                                         .after = {.hertz = 150, .lengths = 0.5}};

// The menu, the trainer, the help and the memory aid.
inline constexpr FrameStyle kStartFrame{.before = {.hertz_per_row = 150, .lengths = 1},
                                        .after = {.hertz_per_row = 200, .lengths = 1}};
inline constexpr FrameStyle kStartOutline = kStartFrame.KeepingInside();

// The viewer and the paper-sheet entry.
inline constexpr FrameTone kSheetTone{.hertz_per_row = 100, .lengths = 1};
inline constexpr FrameStyle kSheetFrame{kSheetTone, kSheetTone, kSheetTone};
inline constexpr FrameStyle kSheetPopupFrame{.before = kSheetTone, .after = kSheetTone};

// The sheet printer. Its title boxes sound its one short tone three times.
inline constexpr FrameStyle kPrinterFrame{.before = {.hertz_per_row = 100, .lengths = 0.5}};
inline constexpr FrameStyle kPrinterTitleOutline{.before = kPrinterFrame.before,
                                                 .after_top_edge = kPrinterFrame.before,
                                                 .after = kPrinterFrame.before,
                                                 .blanks_inside = false};

void BoxDraw(const Ui& ui, const FrameStyle& style, Box box, Colour colour);

// BoxDraw that never waits for its tones, for the keyer, whose timing must not be held up.
void BoxDrawAtOnce(const Ui& ui, const FrameStyle& style, Box box, Colour colour);

}  // namespace krt
