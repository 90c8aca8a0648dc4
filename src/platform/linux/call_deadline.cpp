#include "platform/linux/call_deadline.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>

namespace krt {
namespace {

// The sound thread blocks every signal, and nothing else in the suite takes this one.
constexpr int kDeadlineSignal = SIGALRM;

void Interrupt(int /*signal_number*/) {}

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
  const auto seconds = std::chrono::floor<std::chrono::seconds>(longest);
  const std::chrono::nanoseconds rest = longest - seconds;
  const itimerspec when{.it_value = {.tv_sec = seconds.count(), .tv_nsec = rest.count()}};
  timer_settime(timer_, 0, &when, nullptr);
}

CallDeadline::~CallDeadline() {
  if (is_armed_) timer_delete(timer_);
  // A signal that came after the call had ended was taken by Interrupt on the way back from
  // timer_delete, so the earlier action, by default the end of the program, is safe to restore.
  sigaction(kDeadlineSignal, &earlier_action_, nullptr);
}

}  // namespace krt
