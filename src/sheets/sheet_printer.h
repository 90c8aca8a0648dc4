#pragma once

#include "platform/machine.h"

namespace krt {

// The sheet printer, krtprint: shows a contest and prints the sheet that goes to the radio club.
Program PrinterStartup(Machine& machine);

}  // namespace krt
