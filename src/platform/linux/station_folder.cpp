#include "platform/linux/station_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/linux/linux_disk.h"
#include "platform/linux/linux_launcher.h"

namespace krt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstParallelPort = "/dev/parport0";

// A link counts even while its device is unplugged.
bool IsTaken(const fs::path& name) { return exists(symlink_status(name)); }

void AddDeliveredFiles() {
  const fs::path delivered = ExecutableFolder().parent_path() / "share" / "krtconcu";
  LinuxDisk disk;
  Files files(disk);
  for (const std::string& name : disk.List(delivered)) {
    if (!files.Find(name)) files.Replace(name, disk.Read(delivered / name));
  }
}

void AddDevices() {
  for (const char* drive : {kDriveAFolder, kDriveBFolder}) {
    if (!IsTaken(drive)) fs::create_directories(drive);
  }
  if (!IsTaken(kPortPath)) fs::create_symlink(kFirstParallelPort, kPortPath);
}

}  // namespace

fs::path DefaultStationFolder() {
  const char* const home = std::getenv("HOME");
  if (home == nullptr) throw std::runtime_error("indique la carpeta de la estación");
  return fs::path(home) / "KRTCONCU";
}

void EnterStationFolder(const fs::path& folder) {
  fs::create_directories(folder);
  fs::current_path(folder);
  AddDeliveredFiles();
  AddDevices();
}

}  // namespace krt
