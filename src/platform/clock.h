#pragma once

#include <chrono>

#include "text/text.h"

namespace krt {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;

// A moment on the monotonic clock. Every wait is measured on it, so neither midnight nor setting
// the time of day can stretch one.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;
inline constexpr Instant kNever = Instant::max();

// Short pauses are counted in steps of an empty loop.
inline constexpr Duration kLoopStep = 1us;

class TimeOfDay {
 public:
  // Wraps round at midnight, either way.
  explicit TimeOfDay(Duration since_midnight);

  Duration since_midnight() const { return since_midnight_; }

  // Minutes × 60 + seconds: the hour is not counted.
  int ClockSeconds() const;

  Text HoursMinutes() const;         // "20:57"
  Text HoursMinutesSeconds() const;  // "20:57:03"

 private:
  Duration since_midnight_;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant Now() = 0;

  // Keys pressed meanwhile are kept.
  virtual void SleepUntil(Instant deadline) = 0;

  // The suite's own time of day. Setting it leaves the host's clock alone; it may throw a Fault.
  virtual TimeOfDay Time() = 0;
  virtual void SetTime(TimeOfDay time) = 0;

  // The moment when the seconds reading of the time of day will have changed `count` times.
  Instant AfterSecondChanges(int count);
};

}  // namespace krt
