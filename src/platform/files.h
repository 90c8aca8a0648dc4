#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/fault.h"

namespace krt {

// Drives A: and B:.
inline constexpr const char* kDriveAFolder = "dev/a";
inline constexpr const char* kDriveBFolder = "dev/b";

struct FileContents {
  Path path;
  Bytes bytes;
};

// The files of the station folder. A file's name matches in any letter case, so a folder copied
// from a diskette works. Every failure is thrown as a Fault.
class Files {
 public:
  explicit Files(Disk& disk) : disk_(disk) {}

  // The path as the disk spells it; nothing when no such name exists.
  std::optional<Path> Find(const Path& path);

  // The names of the station folder's regular files that end in `extension`, as the disk spells
  // them.
  std::vector<std::string> List(const std::string& extension);

  // Nothing when the file does not exist. A file that exists but cannot be read is a Fault.
  std::optional<Bytes> Read(const Path& path);

  // For a file that has to be there.
  Bytes ReadExisting(const Path& path) { return disk_.Read(Existing(path)); }

  // All or nothing, and on the disk when it returns.
  void Replace(const Path& path, BytesView bytes);

  // Replace, unless the file already holds these bytes.
  void Update(const Path& path, BytesView bytes);

  // Replace for copies on a drive that is not to be trusted: all of them are written, synced and
  // read back before the first takes the place of an older file.
  void ReplaceVerified(std::span<const FileContents> files);

  // Overwrites a few bytes in place and does not wait for the disk: for what a power cut may lose.
  void Patch(const Path& path, std::size_t offset, BytesView bytes);

  // Never replaces another file.
  void Rename(const Path& from, const Path& to);

  // Removes none of them when one is missing or read-only.
  void Remove(std::vector<Path> paths);

 private:
  Path Existing(const Path& path);
  Path Writable(const Path& path);

  Disk& disk_;
};

}  // namespace krt
