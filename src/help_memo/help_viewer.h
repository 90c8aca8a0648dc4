#pragma once

#include "platform/machine.h"

namespace krt {

// The help program, krthelp: the description of the suite, page by page and on paper.
Program HelpStartup(Machine& machine);

}  // namespace krt
