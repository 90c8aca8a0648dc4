#pragma once

#include <cstddef>

#include "text/code_page.h"

namespace krt {

class Printer {
 public:
  virtual ~Printer() = default;

  // Returns how many of the bytes the printer took: at least one. When it takes none it throws a
  // Fault, kDeviceFault or kOutOfPaper, so the caller always knows what is still to be sent.
  virtual std::size_t Write(BytesView bytes) = 0;

  // Nothing more comes until the operator has answered, or the printout is over. A printer that
  // cannot be let go at once throws a Fault, kDeviceFault, and is tried again at the next Idle.
  virtual void Idle() {}
};

}  // namespace krt
