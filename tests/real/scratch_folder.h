#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_devices.h"

namespace krt {

inline constexpr const char* kLauncher = KRT_BUILD_FOLDER "/bin/krtconcu";

// A folder on the real disk, under the build folder, that goes with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }

  // Empty when there is no such file.
  Bytes Get(const std::string& name) const;
  void Put(const std::string& name, BytesView bytes) const;

  // The station of StationMachine with the sound off, and a file in place of the parallel port.
  void SetUpStation() const;
  std::vector<RecordedPort::Entry> PortWrites() const;
  bool IsKeyed() const;

 private:
  std::filesystem::path path_;
};

// Looks again and again until the condition holds. False when that takes far too long.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::steady_clock::duration longest = std::chrono::seconds(40));

}  // namespace krt
