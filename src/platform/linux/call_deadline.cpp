#include "platform/linux/call_deadline.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>

namespace krt {
namespace {

// The sound thread blocks every signal, and nothing else in the suite takes this one.
constexpr int kDeadlineSignal = SIGALRM;

void Interrupt(int /*signal_number*/) {}

// A signal that came before the call had begun to sleep, because the thread was held up, was spent
// on nothing; so they keep coming until the deadline ends.
constexpr Duration kAgainEvery = 10ms;

timespec Timespec(Duration length) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(length);
  const std::chrono::nanoseconds rest = length - seconds;
  return {.tv_sec = seconds.count(), .tv_nsec = rest.count()};
}

}  // namespace

CallDeadline::CallDeadline(Duration longest) {
  // Without SA_RESTART, so that the call ends instead of sleeping again.
  struct sigaction action {};
  action.sa_handler = Interrupt;
  sigaction(kDeadlineSignal, &action, &earlier_action_);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, kDeadlineSignal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);

  sigevent event{};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = kDeadlineSignal;
  event._sigev_un._tid = gettid();
  if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
  is_armed_ = true;
  const itimerspec when{.it_interval = Timespec(kAgainEvery), .it_value = Timespec(longest)};
  timer_settime(timer_, 0, &when, nullptr);
}

CallDeadline::~CallDeadline() {
  if (is_armed_) timer_delete(timer_);
  // A signal that came after the call had ended was taken by Interrupt on the way back from
  // timer_delete, so the earlier action, by default the end of the program, is safe to restore.
  sigaction(kDeadlineSignal, &earlier_action_, nullptr);
}

}  // namespace krt
