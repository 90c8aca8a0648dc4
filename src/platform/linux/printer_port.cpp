#include "platform/linux/printer_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/linux_port.h"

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
  return PrinterPort(error ? std::string() : device.parent_path().filename().string());
}

bool PrinterPort::IsHeldByAnother() const {
  if (name_.empty()) return false;
  std::ifstream active("/proc/sys/dev/parport/" + name_ + "/devices/active");
  std::string holder;
  // lp opens for one program at a time, so while the printer is open "lp" is this one.
  return std::getline(active, holder) && holder != "none" && holder != kLpDevice;
}

void PrinterPort::ClearDataLines() const {
  if (name_.empty()) return;
  const Descriptor port(open(("/dev/" + name_).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!port || !ClaimParallelPort(port.get())) return;
  unsigned char zero = 0;
  ioctl(port.get(), PPWDATA, &zero);
  ioctl(port.get(), PPRELEASE);
}

void PrinterPort::Close(Descriptor& device) const {
  if (!device) return;
  if (IsHeldByAnother()) return device.CloseInTheBackground();
  device.Close();
  ClearDataLines();
}

}  // namespace krt
