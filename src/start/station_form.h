#pragma once

#include "start/start_ui.h"

namespace krt {

// The station's own data. Each change is on the disk the moment it is accepted.
void StationForm(StartUi& ui);

}  // namespace krt
