#pragma once

#include "platform/clock.h"

namespace krt {

// Safe in a signal handler.
inline Instant MonotonicNow() {
  return std::chrono::floor<Duration>(std::chrono::steady_clock::now());
}

}  // namespace krt
