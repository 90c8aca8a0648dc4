#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace krt {

// Claims a ppdev port, or gives up after about a second, since another program may hold it for
// hours. False when it gave up or the device is no ppdev port.
bool ClaimParallelPort(int fd);

// A parallel port as the kernel names it, "parport0". The name is kept in the object itself, so
// that a signal handler may use it.
class KernelPort {
 public:
  // The port that a ppdev device drives, by the device's number.
  static std::optional<KernelPort> OfPpdev(dev_t device);
  static std::optional<KernelPort> Named(std::string_view name);

  // The driver or program that holds the port now, by the name it registered: "lp", "ppdev0",
  // and "none" when the port is free. None when the kernel does not say.
  std::optional<std::string> Holder() const;

  // Every data line to 0, through ppdev, which sends no strobe: a printer takes no byte for it.
  // Bounded like any claim; nothing happens where ppdev is not there. Safe in a signal handler.
  void ClearDataLines() const;

 private:
  KernelPort() = default;

  std::array<char, 32> ppdev_path_{};  // "/dev/parport0", ended by a zero.
};

}  // namespace krt
