#include "platform/linux/kernel_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/linux/call_deadline.h"

namespace krt {
namespace {

constexpr unsigned kPpdevMajor = 99;
constexpr std::string_view kDevices = "/dev/";
constexpr std::string_view kPortName = "parport";

}  // namespace

bool ClaimParallelPort(int fd) {
  // PPCLAIM sleeps for as long as another program holds the port, and meanwhile keeps ppdev's one
  // lock, so that the holder could not even let go. A signal ends the sleep cleanly.
  constexpr Duration kClaimPatience = 1s;
  const CallDeadline deadline(kClaimPatience);
  return ioctl(fd, PPCLAIM) == 0;
}

// ppdev numbers its devices as the kernel numbers its ports.
std::optional<KernelPort> KernelPort::OfPpdev(dev_t device) {
  if (major(device) != kPpdevMajor) return std::nullopt;
  return Named(std::string(kPortName) + std::to_string(minor(device)));
}

std::optional<KernelPort> KernelPort::Named(std::string_view name) {
  const bool is_port_name = name.starts_with(kPortName) && name.size() > kPortName.size() &&
                            std::all_of(name.begin() + kPortName.size(), name.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
  KernelPort port;
  if (!is_port_name || kDevices.size() + name.size() >= port.ppdev_path_.size()) {
    return std::nullopt;
  }
  std::copy(name.begin(), name.end(),
            std::copy(kDevices.begin(), kDevices.end(), port.ppdev_path_.begin()));
  return port;
}

std::optional<std::string> KernelPort::Holder() const {
  const std::string name(ppdev_path_.data() + kDevices.size());
  std::ifstream active("/proc/sys/dev/parport/" + name + "/devices/active");
  std::string holder;
  if (!std::getline(active, holder)) return std::nullopt;
  return holder;
}

// Allocates nothing: open, the bounded claim and the ioctls are all plain system calls.
void KernelPort::ClearDataLines() const {
  const int port = open(ppdev_path_.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (port < 0) return;
  if (ClaimParallelPort(port)) {
    unsigned char zero = 0;
    ioctl(port, PPWDATA, &zero);
    ioctl(port, PPRELEASE);
  }
  close(port);
}

}  // namespace krt
