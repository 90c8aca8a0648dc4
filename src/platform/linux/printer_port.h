#pragma once

#include <atomic>
#include <optional>

#include "platform/linux/kernel_port.h"

namespace krt {

// The parallel port under a printer that the kernel's lp driver serves. lp sleeps without a limit
// for a port that another program holds, and, interrupted, goes on as if it held it; so the printer
// asks here first. The port's data lines also keep the last byte printed, and one of them may key a
// transmitter.
class PrinterPort {
 public:
  // None unless the device at the path is an lp printer.
  static std::optional<PrinterPort> Of(const char* path);

  // False also when the kernel does not say.
  bool IsHeldByAnother() const;

  const std::optional<KernelPort>& port() const { return port_; }

 private:
  explicit PrinterPort(std::optional<KernelPort> port) : port_(port) {}

  std::optional<KernelPort> port_;  // None when the kernel does not say.
};

// The data lines of the port that the printer prints on, which every way out of the program sets
// to 0, from a signal handler too.
class PrinterLines {
 public:
  // Before lp prints on the port.
  void Dirty(const KernelPort& port);

  // Safe in a signal handler, and harmless when repeated.
  void Clear();

  // Another program has taken the port, and its lines are that program's.
  void Forget() { is_dirty_ = false; }

 private:
  std::optional<KernelPort> port_;
  std::atomic<bool> is_dirty_ = false;
};

}  // namespace krt
