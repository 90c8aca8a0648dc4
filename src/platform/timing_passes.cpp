#include "platform/timing_passes.h"

#include <algorithm>
#include <cstdint>

namespace krt {
namespace {

// Making up for a longer stop (the program was suspended) would rush what follows into a blur.
constexpr Duration kLongestDebt = 10ms;

}  // namespace

TimingPasses::TimingPasses(const Machine& machine)
    : clock_(machine.clock), keyboard_(machine.keyboard), start_(clock_.Now()) {}

std::optional<Key> TimingPasses::RunTo(int limit) {
  if (count_ >= limit) return std::nullopt;
  const std::optional<Key> key = keyboard_.Read(start_ + limit * kPassLength);
  count_ = static_cast<int>(std::min<std::int64_t>((clock_.Now() - start_) / kPassLength, limit));
  return key;
}

void TimingPasses::Restart() {
  start_ += count_ * kPassLength;
  count_ = 0;
  if (const Instant now = clock_.Now(); now - start_ > kLongestDebt) start_ = now;
}

void DropKeys(const Machine& machine, int passes) {
  TimingPasses timing(machine);
  while (timing.count() < passes) timing.RunTo(passes);
}

}  // namespace krt
