/*
 * Finds station files in any letter case and replaces their contents without ever leaving a
 * half-written file under the real name. Names are first turned into the disk's spelling, and a
 * target to be overwritten or removed must not be read-only. Whole-file writes go through a Draft,
 * which writes and syncs a temporary file and then renames it over the target; Patch is the
 * exception and writes in place.
 */
#include "platform/files.h"

#include <algorithm>
#include <list>

namespace krt {
namespace {

Path InFolder(const Path& folder, const std::string& name) {
  return folder.empty() ? name : folder + '/' + name;
}

Text Folded(BytesView name) { return ToUpper(Decode(name)); }

// The next contents of a file, kept under another name until they are whole.
class Draft {
 public:
  // Links are followed here because a rename onto a link would replace the link and leave the file
  // behind it unchanged.
  Draft(Disk& disk, const Path& target) : disk_(disk), target_(disk.FollowLink(target)) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  ~Draft() {
    if (published_) return;
    try {
      disk_.Remove(path_);
    } catch (const Fault&) {
      // The fault that stopped the draft is the one to report; a leftover is replaced next time.
    }
  }

  void Write(BytesView bytes) {
    disk_.Create(path_, bytes);
    // The contents must reach the disk before the rename does, or a power cut could leave the real
    // name on an incomplete file.
    disk_.Sync(path_);
  }

  void Verify(BytesView bytes) {
    if (disk_.Read(path_) != bytes) throw Fault(FaultCode::kDiskError, target_);
  }

  void Publish() {
    disk_.Rename(path_, target_);
    // Set before the sync, since the temporary name is already gone: if the sync throws, the
    // destructor has nothing to remove.
    published_ = true;
    disk_.Sync(FolderOf(target_));
  }

 private:
  Disk& disk_;
  Path target_;
  Path path_ = target_ + ".tmp";
  bool published_ = false;
};

}  // namespace

std::optional<Path> Files::Find(const Path& path) {
  if (disk_.KindOf(path) != FileKind::kMissing) return path;

  const Path folder = FolderOf(path);
  if (!folder.empty() && disk_.KindOf(folder) == FileKind::kMissing) return std::nullopt;
  std::vector<std::string> names = disk_.List(folder);
  // Sorting makes the choice the same each time when several names differ only in case.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (Folded(InFolder(folder, name)) == Folded(path)) return InFolder(folder, name);
  }
  return std::nullopt;
}

std::vector<std::string> Files::List(const std::string& extension) {
  std::vector<std::string> names = disk_.List("");
  std::erase_if(names, [&](const std::string& name) {
    if (!Folded(name).ends_with(Folded(extension))) return true;
    const FileKind kind = disk_.KindOf(name);
    return kind != FileKind::kFile && kind != FileKind::kReadOnlyFile;
  });
  return names;
}

std::optional<Bytes> Files::Read(const Path& path) {
  const std::optional<Path> found = Find(path);
  if (!found) return std::nullopt;
  return disk_.Read(*found);
}

void Files::Replace(const Path& path, BytesView bytes) {
  Draft draft(disk_, Writable(path));
  draft.Write(bytes);
  draft.Publish();
}

void Files::Update(const Path& path, BytesView bytes) {
  // A missing file reads as nothing, which differs even from empty bytes, so it is created.
  if (Read(path) != bytes) Replace(path, bytes);
}

void Files::ReplaceVerified(std::span<const FileContents> files) {
  // A list builds each Draft in place, as a Draft cannot be copied or moved. If a write or check
  // throws, the destructors remove the temporary files and no target has changed.
  std::list<Draft> drafts;
  for (const FileContents& file : files) {
    Draft& draft = drafts.emplace_back(disk_, Writable(file.path));
    draft.Write(file.bytes);
    draft.Verify(file.bytes);
  }
  for (Draft& draft : drafts) draft.Publish();
}

void Files::Patch(const Path& path, std::size_t offset, BytesView bytes) {
  disk_.Patch(Writable(path), offset, bytes);
}

void Files::Rename(const Path& from, const Path& to) {
  const Path source = Existing(from);
  // Find ignores case, so a new name that differs from the old only in case is refused too.
  if (Find(to)) throw Fault(FaultCode::kFileExists, to);
  disk_.Rename(source, to);
  disk_.Sync(FolderOf(to));
}

void Files::Remove(std::vector<Path> paths) {
  for (Path& path : paths) path = Writable(Existing(path));
  for (const Path& path : paths) {
    disk_.Remove(path);
    disk_.Sync(FolderOf(path));
  }
}

Path Files::Existing(const Path& path) {
  const std::optional<Path> found = Find(path);
  if (!found) throw Fault(FaultCode::kFileNotFound, path);
  return *found;
}

// The system lets a read-only file be renamed over or removed; whoever protected it meant
// otherwise.
Path Files::Writable(const Path& path) {
  // A name not found keeps the caller's spelling, which a new file will then have.
  Path target = Find(path).value_or(path);
  const FileKind kind = disk_.KindOf(target);
  if (kind != FileKind::kFile && kind != FileKind::kMissing) {
    throw Fault(FaultCode::kPermissionDenied, target);
  }
  return target;
}

}  // namespace krt
