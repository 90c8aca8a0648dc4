#include "platform/linux/linux_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>

#include "platform/linux/kernel_port.h"
#include "platform/linux/monotonic_now.h"

namespace krt {
namespace {

// Allocates nothing, since a signal handler may be the caller.
void WriteTraceLine(int fd, int value) {
  constexpr int kNumberRoom = 20;
  std::array<char, 2 * (kNumberRoom + 1)> line;
  char* end = line.data();
  end = std::to_chars(end, end + kNumberRoom, MonotonicNow().time_since_epoch().count()).ptr;
  *end++ = ' ';
  end = std::to_chars(end, end + kNumberRoom, value).ptr;
  *end++ = '\n';
  // A trace that nobody reads must not hold up the keying.
  [[maybe_unused]] const ssize_t written = write(fd, line.data(), end - line.data());
}

// A port that another driver or program holds is never claimed: lp, which holds it from its first
// write until it is closed, would hand it over and then sleep for it without a limit, to go on
// printing once the keyer has gone. Where the kernel does not say, the claim's own patience is what
// bounds the wait.
bool IsHeld(dev_t device) {
  const std::optional<KernelPort> port = KernelPort::OfPpdev(device);
  const std::optional<KernelPort::Holder> holder = port ? port->HeldBy() : std::nullopt;
  return holder && *holder != "none";
}

}  // namespace

LinuxPort::~LinuxPort() {
  if ((value_ & kKeyingLine) != 0) ReleaseKeyingLine();
}

std::uint8_t LinuxPort::Read() {
  OpenOnce();
  return value_;
}

void LinuxPort::Write(std::uint8_t value) {
  OpenOnce();
  Send(value);
}

void LinuxPort::ReleaseKeyingLine() { Send(value_ & ~kKeyingLine); }

void LinuxPort::OpenOnce() {
  if (kind_ != Kind::kUnopened) return;
  kind_ = Kind::kAbsent;
  // For reading too, so that a FIFO opens before its reader has come.
  port_ = Descriptor(open(kPortPath, O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!port_ || fstat(port_.get(), &status) != 0) return;

  if (!S_ISCHR(status.st_mode)) {
    kind_ = Kind::kTrace;
  } else if (!IsHeld(status.st_rdev) && ClaimParallelPort(port_.get())) {
    int reversed = 0;
    ioctl(port_.get(), PPDATADIR, &reversed);
    // What the lines held before the program came, which it clears before it keys.
    if (std::uint8_t data = 0; ioctl(port_.get(), PPRDATA, &data) == 0) value_ = data;
    kind_ = Kind::kDevice;
  } else {
    port_.Close();  // Which also takes it off the port's waiting list.
  }
}

void LinuxPort::Send(std::uint8_t value) {
  value_ = value;
  if (kind_ == Kind::kDevice) ioctl(port_.get(), PPWDATA, &value);
  if (kind_ == Kind::kTrace) WriteTraceLine(port_.get(), value);
}

}  // namespace krt
