#pragma once

#include "platform/machine.h"

namespace krt {

// The memory aid, krtmemo: edits the fifteen notes that the phone logger shows.
Program MemoEditor(Machine& machine);

}  // namespace krt
