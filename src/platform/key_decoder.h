#pragma once

#include <deque>

#include "platform/clock.h"
#include "platform/key.h"

namespace krt {

// Turns what terminals send into keys. It does no I/O: it is given the bytes and the time.
class KeyDecoder {
 public:
  // Appends to `keys` every key that is complete. Feeding no bytes only tells the time.
  void Feed(BytesView bytes, Instant now, std::deque<Key>& keys);

  // When to stop waiting for the rest of a key that has begun; kNever when none has. ESC is both a
  // key and the start of most others, and only the silence after it tells which.
  Instant deadline() const { return deadline_; }

 private:
  Bytes pending_;
  Instant deadline_ = kNever;
};

}  // namespace krt
