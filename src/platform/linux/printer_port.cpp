#include "platform/linux/printer_port.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

namespace krt {
namespace {

constexpr unsigned kLpMajor = 6;

// The driver's own name in the port's list of devices.
constexpr std::string_view kLpDevice = "lp";

// lp opens for one program at a time, so while the printer is open "lp" is this one. Safe in a
// signal handler.
bool IsTakenFromLp(const KernelPort& port) {
  const std::optional<KernelPort::Holder> holder = port.HeldBy();
  return holder && *holder != "none" && *holder != kLpDevice;
}

}  // namespace

std::optional<PrinterPort> PrinterPort::Of(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0 || !S_ISCHR(status.st_mode) || major(status.st_rdev) != kLpMajor) {
    return std::nullopt;
  }
  // The driver's device lp.N sits under the port that it prints on.
  std::error_code error;
  const std::filesystem::path device = std::filesystem::canonical(
      "/sys/bus/parport/devices/lp." + std::to_string(minor(status.st_rdev)), error);
  if (error) return PrinterPort(std::nullopt);
  return PrinterPort(KernelPort::Named(device.parent_path().filename().string()));
}

bool PrinterPort::IsHeldByAnother() const { return port_ && IsTakenFromLp(*port_); }

void PrinterLines::Opened(const KernelPort& port, int lp_fd) {
  is_open_ = false;
  port_ = port;
  lp_fd_ = lp_fd;
  is_open_ = true;
}

// Where another program has taken the port, its lines are its own. Where the kernel does not say,
// the close is what the end of the program would do anyway.
void PrinterLines::ClearOnTheWayOut() {
  if (!is_open_.exchange(false)) return;
  if (IsTakenFromLp(*port_)) return;
  close(lp_fd_);
  port_->ClearDataLines();
}

}  // namespace krt
