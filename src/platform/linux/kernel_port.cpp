#include "platform/linux/kernel_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>

#include "platform/linux/call_deadline.h"

namespace krt {
namespace {

constexpr unsigned kPpdevMajor = 99;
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
  const auto put = [](Path& path, std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) {
      if (size + part.size() >= path.size()) return false;
      size = std::copy(part.begin(), part.end(), path.begin() + size) - path.begin();
    }
    return true;
  };
  if (!is_port_name || !put(port.ppdev_path_, {"/dev/", name}) ||
      !put(port.holder_path_, {"/proc/sys/dev/parport/", name, "/devices/active"})) {
    return std::nullopt;
  }
  return port;
}

std::optional<KernelPort::Holder> KernelPort::HeldBy() const {
  const int file = open(holder_path_.data(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  Holder holder;
  const ssize_t count = read(file, holder.name_.data(), holder.name_.size());
  close(file);
  const auto line = std::string_view(holder.name_.data(), std::max<ssize_t>(count, 0));
  if (count <= 0 || !line.ends_with('\n')) return std::nullopt;
  holder.size_ = line.size() - 1;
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
