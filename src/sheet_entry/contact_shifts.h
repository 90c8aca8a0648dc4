#pragma once

#include "logging/logger.h"

namespace krt {

// For a contact that was typed twice or skipped. Both ask first, and any answer but yes leads back
// to the new contact. They return false, after the error tone, when there is nothing to ask.

bool AskAndDelete(Logger& logger);

// The log does not change until the inserted contact is committed.
bool AskAndInsert(Logger& logger);

}  // namespace krt
