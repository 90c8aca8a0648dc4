#pragma once

#include "platform/machine.h"

namespace krt {

// The start program, krtmenu: every other program is started from it and hands back to it.
Program MenuStartup(Machine& machine);

}  // namespace krt
