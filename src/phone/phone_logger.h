#pragma once

#include "platform/machine.h"

namespace krt {

// The phone logger, krtconfo: the logging core with the call-area panel and the memory aid's notes.
Program PhoneLoggerStartup(Machine& machine);

}  // namespace krt
