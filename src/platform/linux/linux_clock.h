#pragma once

#include "platform/files.h"
#include "platform/linux/monotonic_now.h"
#include "platform/linux/terminal.h"

namespace krt {

// The time of day is the host's local time plus an offset in seconds, kept as text in dev/clock.
class LinuxClock : public Clock {
 public:
  LinuxClock(Terminal& terminal, Files& files);

  Instant Now() override { return MonotonicNow(); }
  void SleepUntil(Instant deadline) override { terminal_.SleepUntil(deadline); }
  TimeOfDay Time() override;
  void SetTime(TimeOfDay time) override;

 private:
  Terminal& terminal_;
  Files& files_;
  std::chrono::seconds offset_;
};

}  // namespace krt
