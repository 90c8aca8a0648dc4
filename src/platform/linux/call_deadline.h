#pragma once

#include <csignal>
#include <ctime>

#include "platform/clock.h"

namespace krt {

// While it lives, a system call of the thread that made it which is still asleep when the time is
// up, or that begins to sleep after it, returns EINTR. It is for the kernel's waits that know no
// time limit of their own and that a signal ends cleanly. It does not nest; what the signal did
// before comes back with its end. Safe in a signal handler: with a signal to one thread, making and
// deleting the timer are plain system calls.
class CallDeadline {
 public:
  explicit CallDeadline(Duration longest);
  CallDeadline(const CallDeadline&) = delete;
  CallDeadline& operator=(const CallDeadline&) = delete;
  ~CallDeadline();

 private:
  struct sigaction earlier_action_ {};
  timer_t timer_{};
  bool is_armed_ = false;
};

}  // namespace krt
