#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/key.h"

namespace krt {

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // The next key, sleeping for it until the deadline at the latest. A key that is already waiting
  // is returned even when the deadline has passed.
  virtual std::optional<Key> Read(Instant deadline) = 0;

  std::optional<Key> Poll() { return Read(Instant{}); }
  Key Wait() { return Read(kNever).value(); }
};

}  // namespace krt
