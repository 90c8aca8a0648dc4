#pragma once

#include <termios.h>

#include <deque>
#include <optional>

#include "platform/key.h"
#include "platform/screen.h"

namespace krt {

// What a program passes to the one that replaces it, so that the operator notices no seam. It
// travels in an open descriptor: the programs take no arguments and no environment.
struct Baton {
  int folder_lock = -1;
  termios terminal_as_found{};
  Screen picture;
  std::deque<Key> typed_ahead;
};

// Nothing when this process did not come from a hand-over.
std::optional<Baton> TakeBaton();

// Leaves the baton, and the lock in it, open for the next program.
void PassBaton(const Baton& baton);

}  // namespace krt
