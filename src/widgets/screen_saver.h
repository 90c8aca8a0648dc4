#pragma once

#include "widgets/slow_print.h"

namespace krt {

// The defaults are the menu's.
struct ScreenSaverStyle {
  Duration print_pause = kStartPrintPause;
  int wake_up_beeps = 1;
  int wake_up_seconds = 3;
  bool key_ends_wake_up = true;
  bool clock_while_awake = false;  // The time of day shows while the wake-up box waits.
};

// The idle screen. It returns when the operator is back, and the caller draws its screen again.
void ScreenSaver(Ui& ui, TextView first_name, const ScreenSaverStyle& style = {});

}  // namespace krt
