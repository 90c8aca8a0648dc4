#pragma once

#include "platform/machine.h"

namespace krt {

// The paper-sheet entry, krtplani: the logging core for typing in a contest that was worked on
// paper.
Program SheetEntryStartup(Machine& machine);

}  // namespace krt
