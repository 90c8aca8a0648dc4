#pragma once

#include <atomic>

#include "platform/linux/descriptor.h"
#include "platform/parallel_port.h"

namespace krt {

inline constexpr const char* kPortPath = "dev/lpt";

// A character device at kPortPath is driven through ppdev. A file or FIFO there gets a line for
// each write, "<monotonic microseconds> <register value>". It is opened at its first use; a port
// that another driver or program holds, or that cannot be claimed, then counts as absent until the
// program ends.
//
// Reads give what was last written, not what the port reads back: some ports read their pins, and
// a line that the rig's interface pulls would then be written out again.
class LinuxPort : public ParallelPort {
 public:
  ~LinuxPort() override;

  std::uint8_t Read() override;
  void Write(std::uint8_t value) override;

  // Safe in a signal handler, also one that interrupts a Write.
  void ReleaseKeyingLine();

 private:
  enum class Kind { kUnopened, kAbsent, kDevice, kTrace };

  void OpenOnce();
  void Send(std::uint8_t value);

  Descriptor port_;
  std::atomic<Kind> kind_ = Kind::kUnopened;
  std::atomic<std::uint8_t> value_ = 0;
};

}  // namespace krt
