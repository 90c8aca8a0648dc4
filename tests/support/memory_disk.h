#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/disk.h"
#include "platform/fault.h"

namespace krt {

// A disk in memory whose operations can be made to fail and whose power can be cut.
class MemoryDisk : public Disk {
 public:
  // For the test's own use: these never fail, are not counted, and are durable at once.
  void Put(const Path& path, BytesView bytes);
  std::optional<Bytes> Get(const Path& path) const;
  std::map<Path, Bytes> Everything() const;
  void Erase(const Path& path);  // A file or a folder.
  void MakeReadOnly(const Path& path) { read_only_.insert(path); }

  // Every operation but KindOf and List is shown to this first, which may throw a Fault. A Create
  // that fails leaves half of its file behind, as a full disk does.
  std::function<void(std::string_view operation, const Path& path)> before_operation;

  // Lets `count` operations succeed and fails the next one, or all that follow.
  enum class Failing { kOnce, kFromThenOn };
  void FailAfter(int count, Failing failing, FaultCode code = FaultCode::kDiskFull);
  bool has_failed() const { return has_failed_; }
  void StopFailing() { before_operation = nullptr; }

  // Loses the contents that were not synced. Names that were not synced may survive or not.
  enum class UnsyncedNames { kLost, kKept };
  void CutPower(UnsyncedNames names);

  FileKind KindOf(const Path& path) override;
  Path FollowLink(const Path& path) override { return path; }
  std::vector<std::string> List(const Path& folder) override;
  Bytes Read(const Path& path) override;
  void Create(const Path& path, BytesView bytes) override;
  void Patch(const Path& path, std::size_t offset, BytesView bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 private:
  struct File {
    Bytes bytes;
    Bytes synced_bytes;
  };
  using Names = std::map<Path, std::shared_ptr<File>>;

  void Announce(std::string_view operation, const Path& path) const;
  File& Existing(const Path& path);

  Names files_;
  Names synced_files_;
  std::set<Path> folders_{"", "dev", "dev/a", "dev/b"};
  std::set<Path> read_only_;
  bool has_failed_ = false;
};

}  // namespace krt
