#include "platform/speaker.h"

#include <algorithm>

namespace krt {

Duration Tone::Length() const {
  return std::chrono::round<Duration>(std::chrono::duration<double>(ticks / kClockTicksPerSecond));
}

void Speaker::Play(Tone tone) {
  if (tone.ticks <= 0) return;
  const Instant previous_end = free_at_;
  // Queued before the wait, so that the device has it in hand when the previous tone runs out.
  Queue(tone);
  clock_.SleepUntil(previous_end);
}

void Speaker::Queue(Tone tone) {
  if (tone.ticks <= 0) return;
  const Instant start = std::max(clock_.Now(), free_at_);
  device_.Sound(tone, start);
  free_at_ = start + tone.Length();
}

void Speaker::WaitUntilHeard() { clock_.SleepUntil(free_at_); }

}  // namespace krt
