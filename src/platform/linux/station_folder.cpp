#include "platform/linux/station_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/linux/linux_disk.h"
#include "platform/linux/linux_launcher.h"

namespace krt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstParallelPort = "/dev/parport0";

void AddDeliveredFiles() {
  const fs::path delivered = ExecutableFolder().parent_path() / "share" / "krtconcu";
  LinuxDisk disk;
  Files files(disk);
  for (const std::string& name : disk.List(delivered)) {
    if (!files.Find(name)) files.Replace(name, disk.Read(delivered / name));
  }
}

// The suite runs without them: a name may be taken by a link to something unplugged, and a USB
// stick's file system may have no links at all.
void AddDevices() {
  std::error_code ignored;
  for (const char* drive : {kDriveAFolder, kDriveBFolder}) fs::create_directories(drive, ignored);
  fs::create_symlink(kFirstParallelPort, kPortPath, ignored);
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
