#pragma once

#include <optional>
#include <string>

#include "platform/linux/descriptor.h"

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

  // Through ppdev, which sends no strobe, so the printer takes no byte for it. Bounded like any
  // claim of the port; nothing happens when ppdev is not there.
  void ClearDataLines() const;

  // Closing lp sleeps until the port is free when another program took it, so a child process
  // that nobody waits for does it then. The data lines are that program's, and are left alone.
  void Close(Descriptor& device) const;

 private:
  explicit PrinterPort(std::string name) : name_(std::move(name)) {}

  std::string name_;  // As the kernel names the port, "parport0"; empty when it does not say.
};

}  // namespace krt
