/*
 * Gives the suite's file operations on Linux, with paths taken relative to the current directory.
 */
#pragma once

#include "platform/disk.h"

namespace krt {

// The current directory is the station folder.
class LinuxDisk : public Disk {
 public:
  FileKind KindOf(const Path& path) override;
  Path FollowLink(const Path& path) override;
  std::vector<std::string> List(const Path& folder) override;
  Bytes Read(const Path& path) override;
  void Create(const Path& path, BytesView bytes) override;
  // Overwrites in place from the offset and keeps the bytes beyond, where Create starts a new
  // file.
  void Patch(const Path& path, std::size_t offset, BytesView bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;
};

}  // namespace krt
