#pragma once

#include <optional>

#include "platform/machine.h"

namespace krt {

// Time counted in passes, each of them one look at the keyboard. Passes keep to an absolute
// schedule that starts with the object, so work done between them is made up for.
class TimingPasses {
 public:
  static constexpr Duration kPassLength = 200us;

  explicit TimingPasses(const Machine& machine);

  int count() const { return count_; }

  // Makes passes until `limit` of them have been counted, or a key comes first.
  std::optional<Key> RunTo(int limit);

  // Counts from 0 again where the last pass ended.
  void Restart();

 private:
  Clock& clock_;
  Keyboard& keyboard_;
  Instant start_;
  int count_ = 0;
};

// Throws away the keys of the next `passes` passes.
void DropKeys(const Machine& machine, int passes);

}  // namespace krt
