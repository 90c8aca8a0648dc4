#pragma once

#include "platform/machine.h"

namespace krt {

// The Morse trainer, krtmorse.
Program MorseStartup(Machine& machine);

}  // namespace krt
