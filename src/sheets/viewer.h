#pragma once

#include "platform/machine.h"

namespace krt {

// The sheet viewer, krtvisua. It also keeps the name tables in the station data up to date.
Program ViewerStartup(Machine& machine);

}  // namespace krt
