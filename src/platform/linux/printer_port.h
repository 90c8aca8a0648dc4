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

// The printer's lp device, while it is open, and the port under it. lp holds the port from its
// first write until it is closed, and leaves the data lines holding the last byte printed; so a
// fatal signal's way out closes lp, and then clears the lines.
class PrinterLines {
 public:
  void Opened(const KernelPort& port, int lp_fd);

  // Before the printer closes lp itself.
  void Closing() { is_open_ = false; }

  // Safe in a signal handler. It closes the printer, so it is for a way out only.
  void ClearOnTheWayOut();

 private:
  std::optional<KernelPort> port_;
  int lp_fd_ = -1;
  std::atomic<bool> is_open_ = false;
};

}  // namespace krt
