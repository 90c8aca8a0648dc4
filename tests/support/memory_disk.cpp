/*
 * Holds file names apart from file contents, each in a current and a synced state. The two maps
 * share their File objects, so a name can be lost while its contents are durable, and the reverse.
 * Most operations announce themselves to the hook before they change anything; Sync carries one
 * side of the state over, and CutPower falls back to it.
 */
#include "support/memory_disk.h"

#include <algorithm>

namespace krt {

void MemoryDisk::Put(const Path& path, BytesView bytes) {
  files_[path] = synced_files_[path] = std::make_shared<File>(File{Bytes(bytes), Bytes(bytes)});
}

std::optional<Bytes> MemoryDisk::Get(const Path& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second->bytes;
}

std::map<Path, Bytes> MemoryDisk::Everything() const {
  std::map<Path, Bytes> everything;
  for (const auto& [path, file] : files_) everything[path] = file->bytes;
  return everything;
}

void MemoryDisk::Erase(const Path& path) {
  files_.erase(path);
  synced_files_.erase(path);
  folders_.erase(path);
}

void MemoryDisk::FailAfter(int count, Failing failing, FaultCode code) {
  has_failed_ = false;
  before_operation = [this, count, failing, code](std::string_view, const Path& path) mutable {
    // With a count of 2, left is 2 and 1 for the calls that pass and 0 for the one that fails.
    // Below 0, kOnce lets everything pass again.
    const int left = count--;
    if (left > 0 || (left < 0 && failing == Failing::kOnce)) return;
    has_failed_ = true;
    throw Fault(code, path);
  };
}

void MemoryDisk::CutPower(UnsyncedNames names) {
  // The older map still holds the File that a Create or Rename has replaced, so the former
  // contents come back with the name.
  if (names == UnsyncedNames::kLost) files_ = synced_files_;
  for (const auto& [path, file] : files_) file->bytes = file->synced_bytes;
  synced_files_ = files_;
}

FileKind MemoryDisk::KindOf(const Path& path) {
  if (folders_.contains(path)) return FileKind::kOther;
  if (!files_.contains(path)) return FileKind::kMissing;
  return read_only_.contains(path) ? FileKind::kReadOnlyFile : FileKind::kFile;
}

std::vector<std::string> MemoryDisk::List(const Path& folder) {
  if (!folders_.contains(folder)) throw Fault(FaultCode::kPathNotFound, folder);
  std::vector<std::string> names;
  for (const auto& [path, file] : files_) {
    // In the root folder rfind finds no slash and returns npos, which plus 1 is 0, so the whole
    // path is the name.
    if (FolderOf(path) == folder) names.push_back(path.substr(path.rfind('/') + 1));
  }
  std::reverse(names.begin(), names.end());  // A real folder is not sorted either.
  return names;
}

Bytes MemoryDisk::Read(const Path& path) {
  Announce("read", path);
  return Existing(path).bytes;
}

void MemoryDisk::Create(const Path& path, BytesView bytes) {
  if (!folders_.contains(FolderOf(path))) throw Fault(FaultCode::kPathNotFound, path);
  // Stored before the announcement, so that a throw there leaves the half behind. It is a new
  // File, so the synced one of this name stays untouched.
  files_[path] = std::make_shared<File>(File{Bytes(bytes.substr(0, bytes.size() / 2))});
  Announce("create", path);
  files_[path]->bytes = bytes;
}

void MemoryDisk::Patch(const Path& path, std::size_t offset, BytesView bytes) {
  Announce("patch", path);
  if (!files_.contains(path)) files_[path] = std::make_shared<File>();
  Bytes& stored = files_[path]->bytes;
  // Never shortens: 2 bytes at offset 5 of a 3-byte file make 7 bytes, with NULs at 3 and 4.
  stored.resize(std::max(stored.size(), offset + bytes.size()), '\0');
  stored.replace(offset, bytes.size(), bytes);
}

void MemoryDisk::Sync(const Path& path) {
  Announce("sync", path);
  if (folders_.contains(path)) {
    // Syncing any folder makes the names in all of them durable, but no contents.
    synced_files_ = files_;
  } else {
    Existing(path).synced_bytes = Existing(path).bytes;
  }
}

void MemoryDisk::Rename(const Path& from, const Path& to) {
  Announce("rename", from);
  // Throws for a missing file before the lookup below could add an empty entry for it.
  Existing(from);
  files_[to] = files_[from];
  files_.erase(from);
}

void MemoryDisk::Remove(const Path& path) {
  Announce("remove", path);
  Existing(path);
  files_.erase(path);
}

void MemoryDisk::Announce(std::string_view operation, const Path& path) const {
  if (before_operation) before_operation(operation, path);
}

MemoryDisk::File& MemoryDisk::Existing(const Path& path) {
  const auto found = files_.find(path);
  if (found == files_.end()) throw Fault(FaultCode::kFileNotFound, path);
  return *found->second;
}

}  // namespace krt
