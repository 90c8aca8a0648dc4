#pragma once

#include "platform/machine.h"

namespace krt {

// Runs a program on the real machine, in the current directory, and hands over to the one it names.
// When there is none, or something is in the way (which is said in one line), the process ends.
[[noreturn]] void RunOnLinux(ProgramEntry entry);

}  // namespace krt
