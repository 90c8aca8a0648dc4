#pragma once

#include <string>
#include <vector>

#include "text/code_page.h"

namespace krt {

// Relative to the station folder, with "/" between folders.
using Path = std::string;

// The folder that holds a path; "" for the station folder.
inline Path FolderOf(const Path& path) {
  const std::size_t slash = path.rfind('/');
  return slash == Path::npos ? Path() : path.substr(0, slash);
}

enum class FileKind { kMissing, kFile, kReadOnlyFile, kOther };

// The file system's own steps, on exact names. Each throws a Fault when it fails. Programs use
// Files, which builds on these.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual FileKind KindOf(const Path& path) = 0;

  // The file that a link leads to; any other path as it is.
  virtual Path FollowLink(const Path& path) = 0;

  // The names in a folder, in no order. The station folder itself is "".
  virtual std::vector<std::string> List(const Path& folder) = 0;

  virtual Bytes Read(const Path& path) = 0;

  // Makes a new file, in place of any other of that name.
  virtual void Create(const Path& path, BytesView bytes) = 0;

  // Overwrites part of a file, making or lengthening it as needed.
  virtual void Patch(const Path& path, std::size_t offset, BytesView bytes) = 0;

  // Returns when a file's contents, or a folder's names, would survive a power cut.
  virtual void Sync(const Path& path) = 0;

  // In one step, replacing any file named `to`.
  virtual void Rename(const Path& from, const Path& to) = 0;

  virtual void Remove(const Path& path) = 0;
};

}  // namespace krt
