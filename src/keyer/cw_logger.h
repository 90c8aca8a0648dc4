#pragma once

#include "platform/machine.h"

namespace krt {

// The CW logger, krtconcw: the logging core with a keyer.
Program CwLoggerStartup(Machine& machine);

}  // namespace krt
