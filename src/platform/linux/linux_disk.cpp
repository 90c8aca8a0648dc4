#include "platform/linux/linux_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/fault.h"
#include "platform/linux/descriptor.h"

namespace krt {
namespace {

// Far beyond any file of the suite: something else has taken its name.
constexpr std::size_t kLargestFile = 64 << 20;

FaultCode CodeOf(int error) {
  switch (error) {
    case ENOENT:
      return FaultCode::kFileNotFound;
    case ENOTDIR:
      return FaultCode::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FaultCode::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return FaultCode::kPermissionDenied;
    default:
      return FaultCode::kDiskError;
  }
}

void Require(bool succeeded, const Path& path) {
  if (!succeeded) throw Fault(CodeOf(errno), path);
}

const char* SystemName(const Path& path) { return path.empty() ? "." : path.c_str(); }

// Never blocking, in case a FIFO stands where a file should.
Descriptor Open(const Path& path, int flags) {
  Descriptor file(open(SystemName(path), flags | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!file && errno == ENOENT && (flags & O_CREAT) != 0)
    throw Fault(FaultCode::kPathNotFound, path);
  Require(static_cast<bool>(file), path);
  return file;
}

void WriteAndClose(Descriptor file, const Path& path, std::size_t offset, BytesView bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        pwrite(file.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    Require(count > 0, path);
    bytes.remove_prefix(count);
    offset += count;
  }
  Require(file.Close(), path);
}

}  // namespace

FileKind LinuxDisk::KindOf(const Path& path) {
  struct stat status {};
  if (stat(SystemName(path), &status) != 0) {
    Require(errno == ENOENT || errno == ENOTDIR, path);
    return FileKind::kMissing;
  }
  if (!S_ISREG(status.st_mode)) return FileKind::kOther;
  // The mode counts too, since access() grants root everything.
  const bool writable = (status.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
  return writable ? FileKind::kFile : FileKind::kReadOnlyFile;
}

Path LinuxDisk::FollowLink(const Path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  Path target = std::filesystem::canonical(path, error);
  if (error) throw Fault(FaultCode::kPathNotFound, path);
  return target;
}

std::vector<std::string> LinuxDisk::List(const Path& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(SystemName(folder)), closedir);
  Require(listing != nullptr, folder);
  std::vector<std::string> names;
  while (true) {
    errno = 0;
    const dirent* const entry = readdir(listing.get());
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  Require(errno == 0, folder);
  return names;
}

Bytes LinuxDisk::Read(const Path& path) {
  if (KindOf(path) == FileKind::kOther) throw Fault(FaultCode::kPermissionDenied, path);
  const Descriptor file = Open(path, O_RDONLY);
  Bytes bytes;
  std::array<char, 16 << 10> block;
  while (const ssize_t count = read(file.get(), block.data(), block.size())) {
    Require(count > 0, path);
    bytes.append(block.data(), count);
    if (bytes.size() > kLargestFile) throw Fault(FaultCode::kDiskError, path);
  }
  return bytes;
}

void LinuxDisk::Create(const Path& path, BytesView bytes) {
  unlink(path.c_str());  // A link left under this name must not be written through.
  WriteAndClose(Open(path, O_WRONLY | O_CREAT | O_EXCL), path, 0, bytes);
}

void LinuxDisk::Patch(const Path& path, std::size_t offset, BytesView bytes) {
  WriteAndClose(Open(path, O_WRONLY | O_CREAT), path, offset, bytes);
}

void LinuxDisk::Sync(const Path& path) {
  const Descriptor file = Open(path, O_RDONLY);
  // Some file systems cannot sync a folder, and say so with EINVAL.
  Require(fsync(file.get()) == 0 || errno == EINVAL, path);
  // Reading the file back should now ask the medium, not the cache.
  posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
}

void LinuxDisk::Rename(const Path& from, const Path& to) {
  // A file that is replaced keeps its permissions, where the file system has any.
  if (struct stat old{}; stat(to.c_str(), &old) == 0) chmod(from.c_str(), old.st_mode & 0777);
  Require(std::rename(from.c_str(), to.c_str()) == 0, to);
}

void LinuxDisk::Remove(const Path& path) { Require(unlink(path.c_str()) == 0, path); }

}  // namespace krt
