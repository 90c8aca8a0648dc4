#pragma once

#include "widgets/ui.h"

namespace krt {

// Counts timing passes for five seconds, dropping any keys, and returns the LoopFactor.
double SpeedCalibration(const Machine& machine);

// The parts of the signal, in timing passes.
struct MorseTiming {
  int dash;
  int dot;
  int element_gap;
  int character_gap;  // On top of the last element's gap; a blank is one more.
};

class KeyerSpeed {
 public:
  KeyerSpeed(int words_per_minute, double loop_factor)
      : words_per_minute_(words_per_minute), loop_factor_(loop_factor) {}

  int words_per_minute() const { return words_per_minute_; }
  MorseTiming Timing() const;

  // On the bottom row, after the mode.
  void Show(Screen& screen) const;

  // Alt+F10 is one word a minute faster and Alt+F9 one slower; other keys do nothing.
  void SpeedKeys(Screen& screen, Key key);

 private:
  int words_per_minute_;
  double loop_factor_;
};

}  // namespace krt
