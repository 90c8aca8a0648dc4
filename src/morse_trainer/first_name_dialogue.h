#pragma once

#include "morse_trainer/trainer.h"

namespace krt {

// Asks for the first name and for CapsLock, and leaves the name in capitals that can be sounded.
void GreetOperator(Trainer& trainer);

}  // namespace krt
