#pragma once

#include "logging/logger.h"

namespace krt {

// The entry line of the paper sheet: the time field, and after it the shared ones. Returns when the
// operator has left the contest.
void TypeSheet(Logger& logger);

}  // namespace krt
