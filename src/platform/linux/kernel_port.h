#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string_view>

namespace krt {

// Claims a ppdev port, or gives up after about a second, since another program may hold it for
// hours. False when it gave up or the device is no ppdev port.
bool ClaimParallelPort(int fd);

// A parallel port as the kernel names it, "parport0". What it needs is kept in the object itself,
// so that a signal handler may use it.
class KernelPort {
 public:
  // The port that a ppdev device drives, by the device's number.
  static std::optional<KernelPort> OfPpdev(dev_t device);
  static std::optional<KernelPort> Named(std::string_view name);

  // The name of the driver or program that holds the port now, as it registered: "lp", "ppdev0",
  // and "none" when the port is free. None when the kernel does not say. Safe in a signal handler.
  class Holder {
   public:
    bool operator==(std::string_view name) const {
      return std::string_view(name_.data(), size_) == name;
    }

   private:
    friend class KernelPort;
    std::array<char, 32> name_{};
    std::size_t size_ = 0;
  };
  std::optional<Holder> HeldBy() const;

  // Every data line to 0, through ppdev, which sends no strobe: a printer takes no byte for it.
  // Bounded like any claim; nothing happens where ppdev is not there. Safe in a signal handler.
  void ClearDataLines() const;

 private:
  KernelPort() = default;

  using Path = std::array<char, 64>;  // Ended by a zero.
  Path ppdev_path_{};                 // "/dev/parport0"
  Path holder_path_{};                // "/proc/sys/dev/parport/parport0/devices/active"
};

}  // namespace krt
