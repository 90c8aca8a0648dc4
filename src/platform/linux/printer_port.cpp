#include "platform/linux/printer_port.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

namespace krt {
namespace {

constexpr unsigned kLpMajor = 6;

// The driver's own name in the port's list of devices.
constexpr std::string_view kLpDevice = "lp";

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

bool PrinterPort::IsHeldByAnother() const {
  const std::optional<std::string> holder = port_ ? port_->Holder() : std::nullopt;
  // lp opens for one program at a time, so while the printer is open "lp" is this one.
  return holder && *holder != "none" && *holder != kLpDevice;
}

void PrinterLines::Dirty(const KernelPort& port) {
  is_dirty_ = false;
  port_ = port;
  is_dirty_ = true;
}

void PrinterLines::Clear() {
  if (is_dirty_.exchange(false)) port_->ClearDataLines();
}

}  // namespace krt
