#pragma once

#include "widgets/ui.h"

namespace krt {

// The small box that sets the hour and the minutes by which contacts are stamped.
void ClockSetting(const Ui& ui);

}  // namespace krt
